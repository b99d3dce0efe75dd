// The table picker of the order forms, over the tables TablesController holds.
#pragma once

#include "app/data/models/order_model.h"
#include "app/widgets/search_picker/search_picker.h"

namespace kemora::point_of_sale_kit {

// The tables of TablesController; read-only offers nothing.
SearchPicker<TableModel>* TableDropDownSearch(PickerBinding binding, double popupWidth, bool readOnly,
                                              std::function<void(const TableModel&)> onSelected,
                                              QWidget* parent = nullptr);

}  // namespace kemora::point_of_sale_kit
