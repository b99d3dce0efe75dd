// The cost centre form: the cost masters' shared form (cost_categories/views) with its category picker.
#pragma once

class QWidget;

namespace kemora::add_cost_centre {

QWidget* addCostCentreView();

}  // namespace kemora::add_cost_centre
