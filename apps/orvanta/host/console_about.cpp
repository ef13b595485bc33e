#include "apps/orvanta/host/console_about.h"

#include <utility>

#include "apps/common/json_text.h"
#include "apps/orvanta/host/console_values.h"

namespace orvanta::cli {
namespace {

void AppendTwipsField(std::string& out, std::string_view name, toolkit::Twips value) {
  out += ", ";
  host::AppendJsonString(out, name);
  out += ": ";
  AppendTwips(out, value);
}

void AppendTextField(std::string& out, std::string_view name, const std::string& text) {
  out += ", ";
  host::AppendJsonString(out, name);
  out += ": ";
  host::AppendJsonString(out, text);
}

// Puts the host's modal-show handler back however the call ends.
class ModalHandlerScope {
 public:
  ModalHandlerScope(toolkit::headless::HeadlessBackend& backend,
                    std::function<void(toolkit::headless::HeadlessForm&)> handler)
      : backend_(backend), saved_(std::exchange(backend.onShowModal, std::move(handler))) {}
  ~ModalHandlerScope() { backend_.onShowModal = std::move(saved_); }
  ModalHandlerScope(const ModalHandlerScope&) = delete;
  ModalHandlerScope& operator=(const ModalHandlerScope&) = delete;

 private:
  toolkit::headless::HeadlessBackend& backend_;
  std::function<void(toolkit::headless::HeadlessForm&)> saved_;
};

}  // namespace

std::string AboutJson(const toolkit::headless::HeadlessBackend& backend,
                      const toolkit::Form& form) {
  std::string json = "{\"Caption\": ";
  host::AppendJsonString(json, form.Caption());
  const toolkit::Rect place = form.Bounds();
  AppendTwipsField(json, "Left", place.left);
  AppendTwipsField(json, "Top", place.top);
  AppendTwipsField(json, "Width", place.width);
  AppendTwipsField(json, "Height", place.height);
  AppendTwipsField(json, "ScreenWidth", backend.ScreenSize().width);
  AppendTwipsField(json, "ScreenHeight", backend.ScreenSize().height);
  for (const std::string_view name :
       {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
    const auto* label = backend.FindLabel(name);
    AppendTextField(json, name, label != nullptr ? label->Caption() : std::string());
  }
  const auto* ok = backend.FindCommandButton("cmdOK");
  AppendTextField(json, "cmdOK", ok != nullptr ? ok->Caption() : std::string());
  json += '}';
  return json;
}

void RunAboutCommand(toolkit::headless::HeadlessBackend& backend, control::MirtCtl& control,
                     const std::function<void(std::string_view)>& print) {
  const ModalHandlerScope scope(backend, [&](toolkit::headless::HeadlessForm& form) {
    print(AboutJson(backend, form));
    if (auto* ok = backend.FindCommandButton("cmdOK")) ok->UserClick();
  });
  control.ShowAboutBox();
}

}  // namespace orvanta::cli
