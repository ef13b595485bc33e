#include "apps/demo/demo_window.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "apps/demo/form_json.h"
#include "apps/demo/property_editor.h"
#include "apps/demo/statistics_panel.h"

namespace orvanta::demo {
namespace {

// How much larger than its default size the demo shows the widget: at
// 96 dpi the control alone looks small on a desktop.
constexpr double kDesktopScale = 1.5;
constexpr int kFormMargin = 12;

QGroupBox* Titled(const QString& title, QWidget* content) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(content);
  return box;
}

QString OnOff(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

DemoWindow::DemoWindow(std::optional<QDate> today, QWidget* parent)
    : QMainWindow(parent), today_(today) {
  setWindowTitle(tr("Orvanta Calendar Demo"));
  BuildLayout();
  BuildMenus();
  NewControl();
  SizeToCalendar();
}

DemoWindow::~DemoWindow() {
  // The editors must not reach the widget while it goes.
  properties_->SetCalendar(nullptr);
  delete calendar_;
}

void DemoWindow::BuildLayout() {
  auto* formArea = new QWidget;
  formLayout_ = new QVBoxLayout(formArea);
  formLayout_->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);

  properties_ = new PropertyEditor;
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

  top_ = top;
  outer_ = outer;
}

void DemoWindow::SizeToCalendar() {
  // The widget keeps its own proportions at the start.
  const QSize placed = calendar_->sizeHint() * kDesktopScale;
  constexpr int kSideWidth = 380;
  constexpr int kLogHeight = 160;
  top_->setSizes({placed.width() + 2 * kFormMargin, kSideWidth});
  outer_->setSizes({placed.height() + 2 * kFormMargin, kLogHeight});
  // Room for a good part of the property list beside a small widget.
  constexpr int kLeastHeight = 680;
  resize(placed.width() + 2 * kFormMargin + kSideWidth + 24,
         std::max(placed.height() + 2 * kFormMargin + kLogHeight + 80, kLeastHeight));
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
  control->addAction(tr("&Options..."), this, [this] {
    calendar_->showPropertyPages();
    RefreshPanels();
  });
  control->addAction(tr("&About..."), this, [this] { calendar_->showAboutBox(); });
  control->addAction(tr("&Refresh"), QKeySequence::Refresh, this, [this] {
    calendar_->refreshGrid();
    RefreshPanels();
  });
}

void DemoWindow::NewControl() {
  Place(nullptr);
  formPath_.clear();
}

std::optional<std::string> DemoWindow::OpenForm(const QString& path) {
  try {
    const QVariantMap saved = ReadFormFile(path);
    if (const std::optional<QString> refusal = Place(&saved)) {
      // A saved value the widget refuses; the message names the property.
      return (path + QStringLiteral(": ") + *refusal).toStdString();
    }
  } catch (const FormFileError& e) {
    return e.what();
  }
  formPath_ = path;
  return std::nullopt;
}

std::optional<std::string> DemoWindow::SaveForm(const QString& path) {
  try {
    WriteFormFile(calendar_->saveProperties(), path);
  } catch (const FormFileError& e) {
    return e.what();
  }
  formPath_ = path;
  return std::nullopt;
}

CalendarWidget* DemoWindow::CreateCalendar() {
  auto* calendar = today_ ? new CalendarWidget(*today_) : new CalendarWidget;
  connect(calendar, &CalendarWidget::propertyChanged, this, [this](const QString& name) {
    Log(QStringLiteral("changed ") + name);
    properties_->Refresh();
  });
  connect(calendar, &CalendarWidget::newDateSelected, this, [this](bool wasClicked) {
    Log(QStringLiteral("event NewDateSelected ") + OnOff(wasClicked));
    RefreshPanels();
  });
  connect(calendar, &CalendarWidget::newShowDateStatistics, this,
          [this](bool show) { Log(QStringLiteral("event NewShowDateStatistics ") + OnOff(show)); });
  connect(calendar, &CalendarWidget::newOptions, this,
          [this] { Log(QStringLiteral("event NewOptions")); });
  connect(calendar, &CalendarWidget::automationError, this,
          [this](const QString& message) { Log(QStringLiteral("error ") + message); });
  return calendar;
}

std::optional<QString> DemoWindow::Place(const QVariantMap* saved) {
  CalendarWidget* calendar = CreateCalendar();
  if (saved != nullptr) {
    QString refusal;
    if (!calendar->restoreProperties(*saved, &refusal)) {
      delete calendar;
      return refusal;
    }
  }
  properties_->SetCalendar(nullptr);
  delete calendar_;
  calendar_ = calendar;
  calendar_->setMinimumSize(120, 100);
  formLayout_->addWidget(calendar_);
  properties_->SetCalendar(calendar_);
  RefreshPanels();
  return std::nullopt;
}

void DemoWindow::Log(const QString& line) {
  log_->appendPlainText(line);
}

void DemoWindow::RefreshPanels() {
  statistics_->Refresh(calendar_);
  properties_->Refresh();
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
