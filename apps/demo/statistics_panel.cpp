#include "statistics_panel.h"

#include <orvanta/calendar_widget.h>

#include <QHeaderView>
#include <QMetaProperty>

#include "value_text.h"

namespace orvanta::demo {

StatisticsPanel::StatisticsPanel(QWidget* parent) : QTableWidget(parent) {
  setColumnCount(2);
  setHorizontalHeaderLabels({tr("Statistic"), tr("Value")});
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QMetaObject& meta = DateStatistics::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QString name = AutomationName(meta.property(i).name());
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(name));
    setItem(row, 1, new QTableWidgetItem);
  }
  resizeColumnToContents(0);
}

void StatisticsPanel::Refresh(CalendarWidget* calendar) {
  const DateStatistics figures = calendar != nullptr ? calendar->statistics() : DateStatistics();
  const QMetaObject& meta = DateStatistics::staticMetaObject;
  for (int row = 0; row < rowCount(); ++row) {
    QString text;
    if (calendar != nullptr) {
      text = ValueText(meta.property(meta.propertyOffset() + row).readOnGadget(&figures));
    }
    item(row, 1)->setText(text);
  }
}

QString StatisticsPanel::Value(const QString& name) const {
  for (int row = 0; row < rowCount(); ++row) {
    if (item(row, 0)->text() == name) return item(row, 1)->text();
  }
  return {};
}

}  // namespace orvanta::demo
