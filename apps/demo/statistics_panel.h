// StatisticsPanel: the statistics of a calendar widget's selected date,
// every figure of its DateStatistics and the two month lists, as the
// figure's automation name and value text.
#pragma once

#include <QString>
#include <QTableWidget>

namespace orvanta {
class CalendarWidget;
}

namespace orvanta::demo {

class StatisticsPanel final : public QTableWidget {
 public:
  explicit StatisticsPanel(QWidget* parent = nullptr);

  // Reads every value afresh; nullptr empties the values.
  void Refresh(CalendarWidget* calendar);

  // The shown text of a property; empty for an unknown name. For tests.
  QString Value(const QString& name) const;
};

}  // namespace orvanta::demo
