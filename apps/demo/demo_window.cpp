#include "apps/demo/demo_window.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "apps/common/form_file.h"
#include "apps/demo/property_editor.h"
#include "apps/demo/statistics_panel.h"
#include "control/dispatch_table.h"

namespace orvanta::demo {
namespace {

// The size a control gets when placed on a form, in twips, and how much
// larger the demo shows it: at 96 dpi the control alone looks small on a
// desktop.
constexpr toolkit::Twips kPlacedWidth = 3345;
constexpr toolkit::Twips kPlacedHeight = 2985;
constexpr double kDesktopScale = 1.5;
constexpr int kFormMargin = 12;

QGroupBox* Titled(const QString& title, QWidget* content) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(content);
  return box;
}

std::filesystem::path FilePath(const QString& path) {
  return std::filesystem::path(path.toStdU16String());
}

}  // namespace

class DemoWindow::EventSink final : public control::MirtCtlEvents {
 public:
  explicit EventSink(DemoWindow& window) : window_(window) {}
  void NewDateSelected(bool& bWasClicked) override {
    window_.Log(bWasClicked ? "event NewDateSelected true" : "event NewDateSelected false");
    window_.RefreshPanels();
  }
  void NewShowDateStatistics(bool& bShow) override {
    window_.Log(bShow ? "event NewShowDateStatistics true" : "event NewShowDateStatistics false");
  }
  void NewOptions() override { window_.Log("event NewOptions"); }

 private:
  DemoWindow& window_;
};

DemoWindow::DemoWindow(const Clock& clock, QWidget* parent)
    : QMainWindow(parent), clock_(clock), sink_(std::make_unique<EventSink>(*this)) {
  setWindowTitle(tr("Orvanta Calendar Demo"));
  BuildLayout();
  BuildMenus();
  NewControl();
}

DemoWindow::~DemoWindow() {
  // The editors must not reach the control while it goes.
  properties_->SetControl(nullptr);
  placed_.reset();
}

void DemoWindow::BuildLayout() {
  surface_ = new toolkit::qt::ControlSurface;
  auto* formArea = new QWidget;
  auto* formLayout = new QVBoxLayout(formArea);
  formLayout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
  formLayout->addWidget(surface_);
  surface_->setMinimumSize(120, 100);

  properties_ = new PropertyEditor;
  properties_->onError = [this](std::string_view message) { Log("error " + std::string(message)); };
  properties_->onEdited = [this] { RefreshPanels(); };
  statistics_ = new StatisticsPanel;
  log_ = new QPlainTextEdit;
  log_->setReadOnly(true);
  log_->setMaximumBlockCount(5000);

  auto* side = new QSplitter(Qt::Vertical);
  side->addWidget(Titled(tr("Properties"), properties_));
  side->addWidget(Titled(tr("Statistics"), statistics_));
  auto* top = new QSplitter(Qt::Horizontal);
  top->addWidget(formArea);
  top->addWidget(side);
  top->setStretchFactor(0, 1);
  auto* outer = new QSplitter(Qt::Vertical);
  outer->addWidget(top);
  outer->addWidget(Titled(tr("Events"), log_));
  outer->setStretchFactor(0, 1);
  setCentralWidget(outer);

  // The control keeps its own proportions at the start.
  const int width = toolkit::qt::TwipsToPixelsX(
      *surface_, static_cast<toolkit::Twips>(kPlacedWidth * kDesktopScale));
  const int height = toolkit::qt::TwipsToPixelsY(
      *surface_, static_cast<toolkit::Twips>(kPlacedHeight * kDesktopScale));
  constexpr int kSideWidth = 380;
  constexpr int kLogHeight = 160;
  top->setSizes({width + 2 * kFormMargin, kSideWidth});
  outer->setSizes({height + 2 * kFormMargin, kLogHeight});
  surface_->resize(width, height);
  // Room for a good part of the property list beside a small control.
  constexpr int kLeastHeight = 680;
  resize(width + 2 * kFormMargin + kSideWidth + 24,
         std::max(height + 2 * kFormMargin + kLogHeight + 80, kLeastHeight));
}

void DemoWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&New"), QKeySequence::New, this, [this] { NewControl(); });
  file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] { ChooseAndOpen(); });
  file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
  file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { ChooseAndSave(); });
  file->addSeparator();
  file->addAction(tr("&Quit"), QKeySequence::Quit, this, [this] { close(); });

  QMenu* control = menuBar()->addMenu(tr("&Control"));
  control->addAction(tr("&Options..."), this,
                     [this] { RunCommand([this] { placed_->ShowPropertyPages(); }); });
  control->addAction(tr("&About..."), this,
                     [this] { RunCommand([this] { placed_->Control().ShowAboutBox(); }); });
  control->addAction(tr("&Refresh"), QKeySequence::Refresh, this, [this] {
    RunCommand([this] { control::CallMethod(placed_->Control(), "RefreshGrid", {}); });
  });
}

void DemoWindow::NewControl() {
  Place(nullptr);
  formPath_.clear();
}

std::optional<std::string> DemoWindow::OpenForm(const QString& path) {
  try {
    const host::FormPropertyBag bag = host::LoadForm(FilePath(path));
    Place(&bag);
  } catch (const host::FormFileError& e) {
    return e.what();
  } catch (const std::exception& e) {
    // A saved value the control refuses; the message names the property.
    return path.toStdString() + ": " + e.what();
  }
  formPath_ = path;
  return std::nullopt;
}

std::optional<std::string> DemoWindow::SaveForm(const QString& path) {
  host::FormPropertyBag bag;
  placed_->Control().WriteProperties(bag);
  try {
    host::SaveForm(bag, FilePath(path));
  } catch (const host::FormFileError& e) {
    return e.what();
  }
  formPath_ = path;
  return std::nullopt;
}

void DemoWindow::Place(const toolkit::PropertyBag* saved) {
  auto placed = std::make_unique<PlacedControl>(
      *surface_, clock_, saved, PlacedControl::Hooks{sink_.get(), [this](std::string_view name) {
                                                       Log("changed " + std::string(name));
                                                       properties_->Refresh();
                                                     }});
  properties_->SetControl(&placed->Control());
  placed_ = std::move(placed);
  RefreshPanels();
}

void DemoWindow::Log(std::string_view line) {
  log_->appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void DemoWindow::RefreshPanels() {
  statistics_->Refresh(CurrentControl());
  properties_->Refresh();
}

control::MirtCtl* DemoWindow::CurrentControl() {
  return placed_ ? &placed_->Control() : nullptr;
}

template <typename Command>
void DemoWindow::RunCommand(Command command) {
  try {
    command();
  } catch (const std::exception& e) {
    Log("error " + std::string(e.what()));
  }
  RefreshPanels();
}

void DemoWindow::ChooseAndOpen() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Form"), formPath_,
                                                    tr("Forms (*.json);;All files (*)"));
  if (path.isEmpty()) return;
  if (const auto error = OpenForm(path)) {
    QMessageBox::critical(this, tr("Open Form"), QString::fromStdString(*error));
  }
}

void DemoWindow::Save() {
  if (formPath_.isEmpty()) return ChooseAndSave();
  if (const auto error = SaveForm(formPath_)) {
    QMessageBox::critical(this, tr("Save Form"), QString::fromStdString(*error));
  }
}

void DemoWindow::ChooseAndSave() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Save Form As"), formPath_,
                                                    tr("Forms (*.json);;All files (*)"));
  if (path.isEmpty()) return;
  if (const auto error = SaveForm(path)) {
    QMessageBox::critical(this, tr("Save Form"), QString::fromStdString(*error));
  }
}

}  // namespace orvanta::demo
