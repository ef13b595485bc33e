#include "apps/demo/statistics_panel.h"

#include <QHeaderView>
#include <string>

#include "apps/demo/value_text.h"
#include "control/dispatch_table.h"

namespace orvanta::demo {

StatisticsPanel::StatisticsPanel(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(2);
  setHorizontalHeaderLabels({tr("Statistic"), tr("Value")});
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (const control::MemberInfo* property :
       control::Properties(control::PropertyAccess::ReadOnly)) {
    const control::MemberInfo& member = *property;
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0,
            new QTableWidgetItem(
                QString::fromUtf8(member.name.data(), static_cast<qsizetype>(member.name.size()))));
    setItem(row, 1, new QTableWidgetItem);
  }
  resizeColumnToContents(0);
}

void StatisticsPanel::Refresh(control::MirtCtl* control) {
  for (int row = 0; row < rowCount(); ++row) {
    QString text;
    if (control != nullptr) {
      const std::string name = item(row, 0)->text().toStdString();
      text = QString::fromStdString(ValueText(control::GetProperty(*control, name)));
    }
    item(row, 1)->setText(text);
  }
}

QString StatisticsPanel::Value(std::string_view name) const {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (int row = 0; row < rowCount(); ++row) {
    if (item(row, 0)->text() == wanted) return item(row, 1)->text();
  }
  return {};
}

}  // namespace orvanta::demo
