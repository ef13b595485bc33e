#include "property_editor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPushButton>
#include <algorithm>

#include "value_text.h"

namespace orvanta::demo {
namespace {

// A colour as the automation interface numbers it: 0x00BBGGRR.
double ColourNumber(const QColor& colour) {
  return static_cast<double>(static_cast<quint32>(colour.red()) |
                             (static_cast<quint32>(colour.green()) << 8) |
                             (static_cast<quint32>(colour.blue()) << 16));
}

QString ColourStyle(const QColor& colour) {
  // Dark swatches get light text, so the value stays readable on them.
  const QColor text = colour.lightness() < 128 ? Qt::white : Qt::black;
  return QStringLiteral("background-color: %1; color: %2").arg(colour.name(), text.name());
}

}  // namespace

PropertyEditor::PropertyEditor(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(2);
  setHorizontalHeaderLabels({tr("Property"), tr("Value")});
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QMetaObject& meta = CalendarWidget::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (!property.isWritable()) continue;
    const QString name = AutomationName(property.name());
    AddRow(name, CreateEditor(name, property));
  }
  // Enabled is QWidget's own property; the control follows it.
  const QString enabled = QStringLiteral("Enabled");
  AddRow(enabled, CreateEditor(enabled, QWidget::staticMetaObject.property(
                                            QWidget::staticMetaObject.indexOfProperty("enabled"))));
  resizeColumnToContents(0);
  SetCalendar(nullptr);
}

// The wheel over an editor scrolls the list: a value changes only by a
// deliberate edit, never by the wheel passing over it on its way down.
bool PropertyEditor::eventFilter(QObject* watched, QEvent* event) {
  // The table also watches widgets of its own (viewport, scroll bars).
  const auto isEditor = [watched](const Row& row) { return row.editor == watched; };
  if (event->type() == QEvent::Wheel && std::any_of(rows_.begin(), rows_.end(), isEditor)) {
    QCoreApplication::sendEvent(viewport(), event);
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

void PropertyEditor::AddRow(const QString& name, QWidget* editor) {
  editor->installEventFilter(this);
  // Not focused by the wheel either.
  if (editor->focusPolicy() == Qt::WheelFocus) editor->setFocusPolicy(Qt::StrongFocus);
  const int row = rowCount();
  insertRow(row);
  setItem(row, 0, new QTableWidgetItem(name));
  setCellWidget(row, 1, editor);
  rows_.push_back({name, editor});
}

QWidget* PropertyEditor::CreateEditor(const QString& name, const QMetaProperty& property) {
  if (property.metaType().id() == QMetaType::Bool) {
    auto* box = new QCheckBox;
    connect(box, &QCheckBox::clicked, this, [this, name](bool checked) { Put(name, checked); });
    return box;
  }
  if (property.isEnumType()) {
    auto* list = new QComboBox;
    const QMetaEnum enumeration = property.enumerator();
    for (int k = 0; k < enumeration.keyCount(); ++k) {
      list->addItem(QString::fromLatin1(enumeration.key(k)), enumeration.value(k));
    }
    // The entries carry the Qt property's own numbering (firstDayOfWeek
    // counts as Qt does), so the list goes through the Qt property.
    connect(list, &QComboBox::activated, this,
            [this, name, list](int index) { PutQtProperty(name, list->itemData(index).toInt()); });
    return list;
  }
  if (property.metaType().id() == QMetaType::QColor) {
    auto* swatch = new QPushButton;
    const QByteArray propertyName = property.name();
    connect(swatch, &QPushButton::clicked, this, [this, name, propertyName] {
      if (calendar_ == nullptr) return;
      const QColor chosen = QColorDialog::getColor(
          calendar_->property(propertyName.constData()).value<QColor>(), this, name);
      if (chosen.isValid()) Put(name, ColourNumber(chosen));
    });
    return swatch;
  }
  auto* line = new QLineEdit;
  const QMetaType type = property.metaType();
  // Enter and leaving the field both end an edit; only a changed text is
  // applied, so the second of the two does nothing.
  connect(line, &QLineEdit::editingFinished, this, [this, name, type, line] {
    if (line->isModified()) Put(name, ParseTypedValue(type, line->text()));
  });
  return line;
}

void PropertyEditor::SetCalendar(CalendarWidget* calendar) {
  calendar_ = calendar;
  for (const Row& row : rows_) row.editor->setEnabled(calendar_ != nullptr);
  Refresh();
}

void PropertyEditor::Refresh() {
  if (calendar_ == nullptr) return;
  for (const Row& row : rows_) Show(row);
}

QWidget* PropertyEditor::Editor(const QString& name) const {
  for (const Row& row : rows_) {
    if (row.name == name) return row.editor;
  }
  return nullptr;
}

void PropertyEditor::Put(const QString& name, const QVariant& value) {
  if (calendar_ == nullptr) return;
  // A refused value is reported through the widget's automationError; the
  // control keeps the value it had, which Refresh shows again.
  calendar_->invoke(name, {value});
  Refresh();
  if (onEdited) onEdited();
}

void PropertyEditor::PutQtProperty(const QString& name, const QVariant& value) {
  if (calendar_ == nullptr) return;
  calendar_->setProperty(PropertyName(name).constData(), value);
  Refresh();
  if (onEdited) onEdited();
}

void PropertyEditor::Show(const Row& row) {
  const QVariant value = calendar_->invoke(row.name);
  if (auto* box = qobject_cast<QCheckBox*>(row.editor)) {
    box->setChecked(value.toBool());
  } else if (auto* list = qobject_cast<QComboBox*>(row.editor)) {
    // A stored value that names no member selects no entry.
    list->setCurrentIndex(
        list->findData(calendar_->property(PropertyName(row.name).constData()).toInt()));
  } else if (auto* swatch = qobject_cast<QPushButton*>(row.editor)) {
    const quint32 colour = value.toUInt();
    const QString text = QStringLiteral("&H%1&").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
    // A button reads "&" as its mnemonic mark; "&&" shows one.
    swatch->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    swatch->setStyleSheet(
        ColourStyle(calendar_->property(PropertyName(row.name).constData()).value<QColor>()));
  } else if (auto* line = qobject_cast<QLineEdit*>(row.editor)) {
    line->setText(ValueText(value));  // also clears isModified
  }
}

}  // namespace orvanta::demo
