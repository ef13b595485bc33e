// StatisticsPanel: every read-only property of a control (the statistics
// record of DateSelected and the two month lists) as name and value text.
#pragma once

#include <QString>
#include <QTableWidget>
#include <string_view>

#include "control/mirt_ctl.h"

namespace orvanta::demo {

class StatisticsPanel final : public QTableWidget {
 public:
  explicit StatisticsPanel(QWidget* parent = nullptr);

  // Reads every value afresh; nullptr empties the values.
  void Refresh(control::MirtCtl* control);

  // The shown text of a property; empty for an unknown name. For tests.
  QString Value(std::string_view name) const;
};

}  // namespace orvanta::demo
