#include "console_about.h"

#include <utility>

#include "apps/common/json_writer.h"

namespace orvanta::cli::host {
namespace {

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
  common::JsonWriter json;
  json.BeginObject();
  json.Key("Caption").String(form.Caption());
  const toolkit::Rect place = form.Bounds();
  json.Key("Left").Double(place.left);
  json.Key("Top").Double(place.top);
  json.Key("Width").Double(place.width);
  json.Key("Height").Double(place.height);
  json.Key("ScreenWidth").Double(backend.ScreenSize().width);
  json.Key("ScreenHeight").Double(backend.ScreenSize().height);
  for (const std::string_view name :
       {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
    const auto* label = backend.FindLabel(name);
    json.Key(name).String(label != nullptr ? label->Caption() : std::string());
  }
  const auto* ok = backend.FindCommandButton("cmdOK");
  json.Key("cmdOK").String(ok != nullptr ? ok->Caption() : std::string());
  json.EndObject();
  return std::string(json.Text());
}

void RunAboutCommand(toolkit::headless::HeadlessBackend& backend, control::MirtCtl& control,
                     const std::function<void(std::string_view)>& print) {
  const ModalHandlerScope scope(backend, [&](toolkit::headless::HeadlessForm& form) {
    print(AboutJson(backend, form));
    if (auto* ok = backend.FindCommandButton("cmdOK")) ok->UserClick();
  });
  control.ShowAboutBox();
}

}  // namespace orvanta::cli::host
