// The page of "/cost-categories": the statements kit's cost master list over the cost categories;
// "New" and a row's "Edit" open "/add-cost-category", and what it saves replaces the list's record.
#pragma once

class QWidget;

namespace kemora::cost_categories {

QWidget* costCategoriesPage();

}  // namespace kemora::cost_categories
