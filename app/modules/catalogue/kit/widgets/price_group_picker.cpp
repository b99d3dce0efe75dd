/*
 * Builds the search picker for price groups and plugs it into the accounts module.
 * PriceGroupDropdownSearch turns the options into the picker's look and supplies functions that
 * list, show and match groups, all reading the PriceGroupsController in the registry. A static
 * initializer stores a factory in the accounts hook, which registers the controller before it
 * creates the picker.
 */
#include "app/modules/catalogue/kit/widgets/price_group_picker.h"

#include "app/modules/accounts/kit/widgets/price_group_field.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/search_picker/picker_text.h"

namespace kemora::catalogue_kit {

SearchPicker<PriceGroupModel>* PriceGroupDropdownSearch(PickerBinding binding,
                                                        std::function<void(const PriceGroupModel&)> onSelected,
                                                        PriceGroupPickerOptions options, QWidget* parent) {
    PickerKind<PriceGroupModel> kind;
    kind.look.hintText = options.hintText.isEmpty() ? QStringLiteral("Select Price Group") : options.hintText;
    kind.look.focus = FocusAfter::movesWhenGiven;
    kind.look.textSize = 13;
    kind.look.popupWidth = PopupWidth::field;
    kind.look.fillColor = options.fillColor;
    kind.look.borderEnabled = options.borderEnabled;
    kind.look.verticalPadding = options.verticalPadding.value_or(10.1);
    kind.look.onClear = std::move(options.onClear);
    // Reads the controller each time it is called, so the picker keeps no copy of the list here.
    // Without a controller the answer is an empty list, and a group whose isActive is absent
    // counts as inactive.
    kind.items = [] {
        QList<PriceGroupModel> active;
        auto* groups = Registry::instance().find<PriceGroupsController>();
        if (!groups) return active;
        for (const PriceGroupModel& g : groups->priceGroups.value())
            if (g.isActive.value_or(false)) active.append(g);
        return active;
    };
    kind.rule = LocalRule{20, 20};
    kind.row = [](const PriceGroupModel& g) { return PickerRow{textOrEmpty(g.title), {}, {}}; };
    kind.display = [](const PriceGroupModel& g) { return textOrEmpty(g.title); };
    // Matching uses the trimmed title, while the row and the field show it as stored.
    kind.matchTexts = [](const PriceGroupModel& g) { return QStringList{textOrEmpty(g.title).trimmed()}; };
    return new SearchPicker<PriceGroupModel>(std::move(kind), binding, std::move(onSelected), parent);
}

namespace {

// The accounts' price-group choice is this picker, over the session's groups (loaded when first needed).
[[maybe_unused]] const bool kAccountsPickerFilled = [] {
    accounts_kit::priceGroupPicker() = [](PickerBinding binding,
                                          std::function<void(const PriceGroupModel&)> onSelected) -> QWidget* {
        // The items function above never registers a controller itself, so the registration has to
        // come before the picker is built.
        Registry::instance().lazyPutIfMissing<PriceGroupsController>(Scope::Session);
        Registry::instance().find<PriceGroupsController>();
        return PriceGroupDropdownSearch(binding, std::move(onSelected));
    };
    return true;
}();

}  // namespace

}  // namespace kemora::catalogue_kit
