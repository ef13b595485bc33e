# Every target of ours compiles warning-free under both compilers; the
# warnings are errors where this is the project being built (ORVANTA_WERROR),
# never in a host's build that takes it in.
function(orvanta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                           $<$<BOOL:${ORVANTA_WERROR}>:-Werror>)
endfunction()
