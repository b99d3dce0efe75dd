// One table of the point of sale's table panel: its name and its chairs, filled when the order being
// taken holds it; a tap hands the table back. The floor's full drawing can replace it later.
#pragma once

#include "app/data/models/order_model.h"

#include <functional>

class QWidget;

namespace kemora::tables {

QWidget* getTableWidgetPOSView(const TableModel& table, std::function<void(const TableModel&)> onTableTap, bool isSelected,
                               QWidget* parent = nullptr);

}  // namespace kemora::tables
