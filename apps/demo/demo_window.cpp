#include "demo_window.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "form_json.h"
#include "property_editor.h"
#include "statistics_panel.h"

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
  // The form area never shrinks below what the control needs, so the
  // window's minimum size keeps every child of the control usable.
  top->setCollapsible(0, false);
  outer->setCollapsible(0, false);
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
  file->addAction(tr("&New"), QKeySequence::New, this, [this] {
    if (MayDiscardChanges()) NewControl();
  });
  file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] { ChooseAndOpen(); });
  file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
  file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { ChooseAndSave(); });
  file->addSeparator();
  file->addAction(tr("&Quit"), QKeySequence::Quit, this, [this] { close(); });

  QMenu* control = menuBar()->addMenu(tr("&Control"));
  control->addAction(tr("&Options..."), this, [this] { ShowPropertyPages(); });
  control->addAction(tr("&About..."), this, [this] { calendar_->showAboutBox(); });
  control->addAction(tr("&Refresh"), QKeySequence::Refresh, this, [this] {
    calendar_->invoke(QStringLiteral("RefreshGrid"));
    RefreshPanels();
  });
}

void DemoWindow::NewControl() {
  Place(nullptr);
  formPath_.clear();
  savedProperties_ = calendar_->saveProperties();
  UpdateTitle();
}

bool DemoWindow::Modified() const {
  return calendar_ != nullptr && calendar_->saveProperties() != savedProperties_;
}

void DemoWindow::UpdateTitle() {
  const QString name =
      formPath_.isEmpty() ? tr("Untitled") : QFileInfo(formPath_).completeBaseName();
  setWindowTitle(tr("%1[*] - Orvanta Calendar Demo").arg(name));
  setWindowModified(Modified());
}

bool DemoWindow::MayDiscardChanges() {
  if (!Modified()) return true;
  const QString name = formPath_.isEmpty() ? tr("Untitled") : QFileInfo(formPath_).fileName();
  const QMessageBox::StandardButton answer = QMessageBox::question(
      this, tr("Unsaved Changes"), tr("Save the changes to the form \"%1\"?").arg(name),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Save();
  return answer == QMessageBox::Discard;
}

void DemoWindow::closeEvent(QCloseEvent* event) {
  if (MayDiscardChanges()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void DemoWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once the log has its size.
  QTimer::singleShot(0, this, [this] { FollowLog(); });
}

// The pages' colour setters redraw nothing: the host redraws after each
// Apply (the changes arrive while the pages are open) and after OK.
void DemoWindow::ShowPropertyPages() {
  pagesOpen_ = true;
  calendar_->showPropertyPages();
  pagesOpen_ = false;
  calendar_->invoke(QStringLiteral("RefreshGrid"));
  RefreshPanels();
}

void DemoWindow::RedrawSoon() {
  if (redrawPending_) return;
  redrawPending_ = true;
  QTimer::singleShot(0, this, [this] {
    redrawPending_ = false;
    if (calendar_ != nullptr) calendar_->invoke(QStringLiteral("RefreshGrid"));
  });
}

std::optional<std::string> DemoWindow::OpenForm(const QString& path) {
  try {
    const DemoForm form = ReadFormFile(path);
    if (const std::optional<QString> refusal = Place(&form.properties)) {
      return RefusalMessage(form, *refusal);
    }
  } catch (const common::FormFileError& e) {
    return e.what();
  }
  formPath_ = path;
  savedProperties_ = calendar_->saveProperties();
  UpdateTitle();
  return std::nullopt;
}

std::optional<std::string> DemoWindow::SaveForm(const QString& path) {
  try {
    const QVariantMap properties = calendar_->saveProperties();
    WriteFormFile(properties, path);
    savedProperties_ = properties;
  } catch (const common::FormFileError& e) {
    return e.what();
  }
  formPath_ = path;
  UpdateTitle();
  return std::nullopt;
}

CalendarWidget* DemoWindow::CreateCalendar() {
  auto* calendar = today_ ? new CalendarWidget(*today_) : new CalendarWidget;
  connect(calendar, &CalendarWidget::propertyChanged, this, [this](const QString& name) {
    Log(QStringLiteral("changed ") + name);
    properties_->Refresh();
    UpdateTitle();
    if (pagesOpen_) RedrawSoon();
  });
  connect(calendar, &CalendarWidget::newDateSelected, this, [this](bool wasClicked) {
    Log(QStringLiteral("event NewDateSelected ") + OnOff(wasClicked));
    RefreshPanels();
  });
  // A single date's moves are told by NewDateSelected alone.
  connect(calendar, &CalendarWidget::selectionChanged, this, [this, calendar] {
    if (calendar->selectionMode() == CalendarWidget::SingleDate) return;
    Log(QStringLiteral("selection %1 .. %2 (%3 work days)")
            .arg(calendar->selectionStart().toString(Qt::ISODate),
                 calendar->selectionEnd().toString(Qt::ISODate))
            .arg(calendar->selectionWorkDays()));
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
  formLayout_->addWidget(calendar_);
  properties_->SetCalendar(calendar_);
  RefreshPanels();
  return std::nullopt;
}

void DemoWindow::Log(const QString& line) {
  log_->appendPlainText(line);
  FollowLog();
}

void DemoWindow::FollowLog() {
  QScrollBar* bar = log_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void DemoWindow::RefreshPanels() {
  statistics_->Refresh(calendar_);
  properties_->Refresh();
}

void DemoWindow::ChooseAndOpen() {
  if (!MayDiscardChanges()) return;
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Form"), formPath_,
                                                    tr("Forms (*.json);;All files (*)"));
  if (path.isEmpty()) return;
  if (const auto error = OpenForm(path)) {
    QMessageBox::critical(this, tr("Open Form"), QString::fromStdString(*error));
  }
}

bool DemoWindow::Save() {
  if (formPath_.isEmpty()) return ChooseAndSave();
  if (const auto error = SaveForm(formPath_)) {
    QMessageBox::critical(this, tr("Save Form"), QString::fromStdString(*error));
    return false;
  }
  return true;
}

bool DemoWindow::ChooseAndSave() {
  QFileDialog dialog(this, tr("Save Form As"), formPath_, tr("Forms (*.json);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name without an extension is a form file; the dialog adds it before
  // it asks about overwriting.
  dialog.setDefaultSuffix(QStringLiteral("json"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  if (const auto error = SaveForm(dialog.selectedFiles().front())) {
    QMessageBox::critical(this, tr("Save Form"), QString::fromStdString(*error));
    return false;
  }
  return true;
}

}  // namespace orvanta::demo
