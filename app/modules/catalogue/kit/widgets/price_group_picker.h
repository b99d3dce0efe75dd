// The price group picker of the sale forms, over the groups PriceGroupsController holds.
#pragma once

#include "app/data/models/price_group_model.h"
#include "app/widgets/search_picker/search_picker.h"

namespace kemora::catalogue_kit {

struct PriceGroupPickerOptions {
    std::optional<QColor> fillColor;
    std::optional<double> verticalPadding;  // default 10.1
    std::optional<bool> borderEnabled;
    QString hintText;               // default "Select Price Group"
    std::function<void()> onClear;  // given: a clear button that only reports
};
// The price groups of PriceGroupsController; only active ones are ever offered.
SearchPicker<PriceGroupModel>* PriceGroupDropdownSearch(PickerBinding binding,
                                                        std::function<void(const PriceGroupModel&)> onSelected,
                                                        PriceGroupPickerOptions options = {},
                                                        QWidget* parent = nullptr);

}  // namespace kemora::catalogue_kit
