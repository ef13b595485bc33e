#include "assembly/qt/qt_placed_control.h"

#include <QLocale>
#include <string>
#include <utility>
#include <vector>

#include "control/dispatch_table.h"
#include "pages/options_page.h"
#include "pages/standard_color_page.h"
#include "toolkit/qt/property_sheet.h"
#include "toolkit/qt/qt_language.h"
#include "toolkit/qt/standard_color_page.h"

namespace orvanta::assembly::qt {

// The surface's notifications, told apart by their owner: a control placed
// on the same surface later replaces them, and an older one must not clear
// the newer one's when it goes.
struct QtPlacedControl::SurfaceNotice {
  QtPlacedControl* owner;
  void (control::MirtCtl::*notify)();
  void operator()() const {
    if (owner->placed_) (owner->Control().*notify)();
  }
};

struct QtPlacedControl::FontNotice {
  QtPlacedControl* owner;
  void operator()() const {
    if (!owner->placed_) return;
    owner->backend_->FollowSurfaceFont();
    owner->Control().Resize();
  }
};

struct QtPlacedControl::LocaleNotice {
  QtPlacedControl* owner;
  void operator()() const {
    if (!owner->placed_) return;
    owner->Control().SetAmbientLocale(owner->surface_.locale().name().toStdString());
  }
};

QtPlacedControl::QtPlacedControl(toolkit::qt::ControlSurface& surface, const Clock& clock,
                                 const toolkit::PropertyBag* saved, Hooks hooks)
    : surface_(surface) {
  backend_ = std::make_unique<toolkit::qt::QtBackend>(surface);
  backend_->onPropertyChanged = std::move(hooks.propertyChanged);
  surface_.onResize = SurfaceNotice{this, &control::MirtCtl::Resize};
  surface_.onShow = SurfaceNotice{this, &control::MirtCtl::Show};
  // A new font resizes the children, so the face is laid out again.
  surface_.onFontChange = FontNotice{this};
  // The host's locale, which the control follows while its Locale is empty.
  surface_.onLocaleChange = LocaleNotice{this};
  try {
    static const toolkit::qt::QtLanguageSource languages;
    Placement placement(saved, hooks.events);
    placement.languages = &languages;
    placement.ambientLocale = surface_.locale().name().toStdString();
    placed_ = std::make_unique<PlacedControl>(*backend_, *backend_, *backend_, clock, placement);
    if (surface_.isVisible()) placed_->Control().Show();
  } catch (...) {
    ForgetSurfaceNotices();
    throw;
  }
}

QtPlacedControl::~QtPlacedControl() {
  ForgetSurfaceNotices();
}

void QtPlacedControl::ForgetSurfaceNotices() {
  for (std::function<void()>* notice : {&surface_.onResize, &surface_.onShow}) {
    const auto* mine = notice->target<SurfaceNotice>();
    if (mine != nullptr && mine->owner == this) *notice = nullptr;
  }
  const auto* font = surface_.onFontChange.target<FontNotice>();
  if (font != nullptr && font->owner == this) surface_.onFontChange = nullptr;
  const auto* locale = surface_.onLocaleChange.target<LocaleNotice>();
  if (locale != nullptr && locale->owner == this) surface_.onLocaleChange = nullptr;
}

void QtPlacedControl::ShowPropertyPages(const std::function<void()>& applied) {
  // The pages speak the control's language as it is when they open.
  const toolkit::Language& language = Control().Language();
  std::unique_ptr<pages::OptionsPage> options;
  std::unique_ptr<pages::StandardColorPage> colours;
  // The colour page as Qt draws it; it goes before the page it draws.
  std::unique_ptr<toolkit::qt::StandardColorPage> colourFace;
  std::vector<toolkit::qt::PropertySheetPage> sheetPages;
  for (const std::string_view name : control::kPropertyPages) {
    if (name == "Options") {
      options = std::make_unique<pages::OptionsPage>(*backend_, language);
      options->SelectionChanged(Control());
      // Loading fills the lists, which marks the page changed; nothing is
      // to apply until the user edits it.
      options->SetChanged(false);
      pages::OptionsPage& page = *options;
      sheetPages.push_back({page.Page().Caption(), backend_->FindWidget(page.Page().Name()),
                            [&page] { page.ApplyChanges(); }, [&page] { return page.Changed(); },
                            [&page](bool changed) { page.SetChanged(changed); }});
    } else if (name == "StandardColor") {
      colours = std::make_unique<pages::StandardColorPage>(pages::ColourProperties(Control()),
                                                           pages::ColorSchemeSwitch(Control()));
      pages::StandardColorPage& page = *colours;
      page.Load();
      colourFace = std::make_unique<toolkit::qt::StandardColorPage>(page, nullptr, language);
      sheetPages.push_back({language.Translate(pages::StandardColorPage::kContext,
                                               pages::StandardColorPage::kCaption),
                            colourFace.get(), [&page] { page.Apply(); },
                            [&page] { return page.Changed(); },
                            [&page](bool changed) { page.SetChanged(changed); }});
    }
  }
  toolkit::qt::ShowPropertySheet(surface_.window(),
                                 language.Translate("PropertySheet", "Property Pages"),
                                 std::move(sheetPages), applied, language);
  // Whatever was left unapplied is dropped with the pages.
  if (options) options->SetChanged(false);
}

}  // namespace orvanta::assembly::qt
