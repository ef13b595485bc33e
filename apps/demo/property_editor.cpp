#include "apps/demo/property_editor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "apps/demo/value_text.h"
#include "control/dispatch_table.h"
#include "toolkit/qt/qt_backend.h"

namespace orvanta::demo {
namespace {

const control::EnumInfo* FindEnum(std::string_view type) {
  for (const control::EnumInfo& info : control::Enums()) {
    if (info.name == type) return &info;
  }
  return nullptr;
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
  for (const control::MemberInfo* property :
       control::Properties(control::PropertyAccess::ReadWrite)) {
    const control::MemberInfo& member = *property;
    const std::string name(member.name);
    const int row = rowCount();
    insertRow(row);
    auto* label = new QTableWidgetItem(QString::fromStdString(name));
    label->setToolTip(QString::fromUtf8(member.helpString.data(),
                                        static_cast<qsizetype>(member.helpString.size())));
    setItem(row, 0, label);
    QWidget* editor = CreateEditor(name, std::string(member.type));
    setCellWidget(row, 1, editor);
    rows_.push_back({name, std::string(member.type), editor});
  }
  resizeColumnToContents(0);
  SetControl(nullptr);
}

QWidget* PropertyEditor::CreateEditor(const std::string& name, const std::string& type) {
  if (type == "Boolean") {
    auto* box = new QCheckBox;
    connect(box, &QCheckBox::clicked, this, [this, name](bool checked) { Put(name, checked); });
    return box;
  }
  if (const control::EnumInfo* info = FindEnum(type)) {
    auto* list = new QComboBox;
    for (const control::EnumMemberInfo& entry : info->members) {
      list->addItem(QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())),
                    entry.value);
    }
    connect(list, &QComboBox::activated, this, [this, name, list](int index) {
      Put(name, static_cast<std::int32_t>(list->itemData(index).toInt()));
    });
    return list;
  }
  if (type == "OLE_COLOR") {
    auto* swatch = new QPushButton;
    connect(swatch, &QPushButton::clicked, this, [this, name] {
      if (control_ == nullptr) return;
      const auto value = control::GetProperty(*control_, name).NumericValue().value_or(0);
      const QColor chosen =
          QColorDialog::getColor(toolkit::qt::ToQColor(static_cast<toolkit::Colour>(value)), this,
                                 QString::fromStdString(name));
      if (chosen.isValid()) {
        Put(name, static_cast<double>(toolkit::qt::FromQColor(chosen)));
      }
    });
    return swatch;
  }
  auto* line = new QLineEdit;
  // Enter and leaving the field both end an edit; only a changed text is
  // applied, so the second of the two does nothing.
  connect(line, &QLineEdit::editingFinished, this, [this, name, type, line] {
    if (line->isModified()) Put(name, ParseTypedValue(type, line->text().toStdString()));
  });
  return line;
}

void PropertyEditor::SetControl(control::MirtCtl* control) {
  control_ = control;
  for (const Row& row : rows_) row.editor->setEnabled(control_ != nullptr);
  Refresh();
}

void PropertyEditor::Refresh() {
  if (control_ == nullptr) return;
  for (const Row& row : rows_) Show(row);
}

QWidget* PropertyEditor::Editor(std::string_view name) const {
  for (const Row& row : rows_) {
    if (row.name == name) return row.editor;
  }
  return nullptr;
}

void PropertyEditor::Put(const std::string& name, toolkit::Variant value) {
  if (control_ == nullptr) return;
  try {
    control::PutProperty(*control_, name, std::move(value));
  } catch (const std::exception& e) {
    // DispatchError, DateRangeError and whatever else a setter refuses
    // with: the control kept its value.
    if (onError) onError(e.what());
  }
  Refresh();
  if (onEdited) onEdited();
}

void PropertyEditor::Show(const Row& row) {
  const toolkit::Variant value = control::GetProperty(*control_, row.name);
  if (auto* box = qobject_cast<QCheckBox*>(row.editor)) {
    box->setChecked(value.Type() == toolkit::VariantType::Boolean && value.AsBoolean());
  } else if (auto* list = qobject_cast<QComboBox*>(row.editor)) {
    // A stored value that names no member selects no entry.
    list->setCurrentIndex(list->findData(static_cast<int>(value.NumericValue().value_or(0))));
  } else if (auto* swatch = qobject_cast<QPushButton*>(row.editor)) {
    const auto colour = static_cast<toolkit::Colour>(value.NumericValue().value_or(0));
    swatch->setText(QStringLiteral("&H%1&").arg(colour, 8, 16, QLatin1Char('0')).toUpper());
    swatch->setStyleSheet(ColourStyle(toolkit::qt::ToQColor(colour)));
  } else if (auto* line = qobject_cast<QLineEdit*>(row.editor)) {
    line->setText(QString::fromStdString(ValueText(value)));  // also clears isModified
  }
}

}  // namespace orvanta::demo
