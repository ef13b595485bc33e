// orvanta-demo: one calendar control on a form, with its statistics, its
// events and a property editor.
#include "demo_app.h"

int main(int argc, char** argv) {
  return orvanta::demo::RunDemo(argc, argv);
}
