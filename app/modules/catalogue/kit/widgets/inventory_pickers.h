// The pickers over the catalogue of InventryController: the expense category search and the
// category filter's tick dialog.
#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/search_picker/search_picker.h"

namespace kemora::catalogue_kit {

// The products of InventryController's search, which each typed text starts (250 ms after the
// last key); every product of the latest answer is offered as it came.
SearchPicker<ProductModel>* ExpenseCategoryDropDownSearch(PickerBinding binding,
                                                          std::function<void(const ProductModel&)> onSelected,
                                                          QString hintText = {}, QWidget* parent = nullptr);
PickerRow expenseCategoryRow(const ProductModel& product);

// The product categories of InventryController; on a large window a click outside closes it.
QCoro::Task<> showMultiCategoryFilter(RxList<MultiSelectItem>* list, TickDialogClosed onClose = {});

}  // namespace kemora::catalogue_kit
