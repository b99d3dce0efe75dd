/*
 * Supplies the price group input through a replaceable picker function, with a static field as the
 * fallback.
 */
#include "app/modules/accounts/kit/widgets/price_group_field.h"

#include "app/widgets/form_fields.h"

namespace kemora::accounts_kit {

// Created on first use and returned by reference, so assigning to the result installs the picker
// for fields built afterwards.
PriceGroupPicker& priceGroupPicker() {
    static PriceGroupPicker picker;
    return picker;
}

QWidget* priceGroupField(PickerBinding binding, std::function<void(const PriceGroupModel&)> onSelected) {
    // An unset picker tests false; the fallback then never calls `onSelected`.
    if (const PriceGroupPicker& picker = priceGroupPicker()) return picker(binding, std::move(onSelected));
    // Without the catalogue there are no groups to offer.
    auto* none = new CustomInputFormField({.controller = binding.controller,
                                           .hintText = QStringLiteral("Select Price Group"),
                                           .isStatic = true,
                                           .required = false});
    return none;
}

}  // namespace kemora::accounts_kit
