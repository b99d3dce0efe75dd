// The cost category form: the cost masters' shared form (cost_categories/views) with this form's captions and fields.
#pragma once

class QWidget;

namespace kemora::add_cost_category {

QWidget* addCostCategoryView();

}  // namespace kemora::add_cost_category
