// The cost centre list: the cost masters' shared list (cost_categories/views) over the centres, its form one tap away.
#pragma once

class QWidget;

namespace kemora::cost_centre_list {

QWidget* costCentreListView();

}  // namespace kemora::cost_centre_list
