#include "app/widgets/search_picker/local_pickers.h"

#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/search_picker/picker_text.h"

namespace kemora {

namespace {

QString str(const std::optional<QString>& v) { return v.value_or(QString()); }

PickerLook hint(const QString& text, FocusAfter focus, double size = 13) {
    PickerLook look;
    look.hintText = text;
    look.focus = focus;
    look.textSize = size;
    look.popupWidth = PopupWidth::standard;
    return look;
}

// A kind whose rows, display and match texts all read the record's name.
template <class T>
PickerKind<T> byName(ItemsOf<T> items, PickerLook look, LocalRule rule = {}) {
    PickerKind<T> kind;
    kind.look = std::move(look);
    kind.items = std::move(items);
    kind.rule = rule;
    kind.row = [](const T& r) { return PickerRow{str(r.name), {}, {}}; };
    kind.display = [](const T& r) { return str(r.name); };
    kind.matchTexts = [](const T& r) { return QStringList{str(r.name)}; };
    return kind;
}

QString fullName(const std::optional<QString>& first, const std::optional<QString>& last) {
    return str(first) + QLatin1Char(' ') + str(last);
}


}  // namespace

SearchPicker<TaskGroupModel>* TaskGroupDropDownSearch(ItemsOf<TaskGroupModel> items, PickerBinding binding,
                                                      std::function<void(const TaskGroupModel&)> onSelected,
                                                      QWidget* parent) {
    return new SearchPicker<TaskGroupModel>(
        byName<TaskGroupModel>(std::move(items), hint(QStringLiteral("Select Task Group"), FocusAfter::moves)), binding,
        std::move(onSelected), parent);
}

SearchPicker<RepairStatusModel>* RepairStatusDropDownSearch(ItemsOf<RepairStatusModel> items, PickerBinding binding,
                                                            std::function<void(const QString&)> onSelected,
                                                            QWidget* parent) {
    return new SearchPicker<RepairStatusModel>(
        byName<RepairStatusModel>(std::move(items), hint(QStringLiteral("Select Status"), FocusAfter::stays, 14)), binding,
        [onSelected](const RepairStatusModel& s) {
            if (onSelected) onSelected(str(s.name));
        },
        parent);
}

SearchPicker<HrmUserModel>* HrmUserDropDownSearch(ItemsOf<HrmUserModel> items, PickerBinding binding,
                                                  std::function<void(const HrmUserModel&)> onSelected, QWidget* parent) {
    PickerKind<HrmUserModel> kind;
    kind.look = hint(QStringLiteral("Select HRM User"), FocusAfter::stays);
    kind.items = std::move(items);
    kind.row = [](const HrmUserModel& u) { return PickerRow{fullName(u.firstName, u.lastName), {}, {}}; };
    kind.display = [](const HrmUserModel& u) { return fullName(u.firstName, u.lastName); };
    kind.matchTexts = [](const HrmUserModel& u) { return QStringList{str(u.firstName), str(u.lastName)}; };
    return new SearchPicker<HrmUserModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<CrmContactModel>* CrmContactDropDownSearch(ItemsOf<CrmContactModel> items, PickerBinding binding,
                                                        std::function<void(const CrmContactModel&)> onSelected,
                                                        QWidget* parent) {
    PickerKind<CrmContactModel> kind;
    kind.look = hint(QStringLiteral("Select Contact"), FocusAfter::moves);
    kind.items = std::move(items);
    kind.row = [](const CrmContactModel& c) { return PickerRow{fullName(c.firstName, c.lastName), {}, {}}; };
    kind.display = [](const CrmContactModel& c) { return fullName(c.firstName, c.lastName); };
    kind.matchTexts = [](const CrmContactModel& c) { return QStringList{str(c.lastName), str(c.firstName)}; };
    return new SearchPicker<CrmContactModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<CategoryModel>* CategoryDropDownSearch(ItemsOf<CategoryModel> items, PickerBinding binding,
                                                    std::function<void(const CategoryModel&)> onSelected, QWidget* parent) {
    auto kind = byName<CategoryModel>(std::move(items), hint(QStringLiteral("Select Category"), FocusAfter::movesWhenGiven, 14));
    kind.row = [](const CategoryModel& c) { return PickerRow{str(c.name), str(c.uId), {}}; };
    kind.matchTexts = [](const CategoryModel& c) { return QStringList{str(c.name), str(c.uId)}; };
    return new SearchPicker<CategoryModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<BillOfMaterialModel>* BomDropDownSearch(ItemsOf<BillOfMaterialModel> items, PickerBinding binding,
                                                     std::function<void(const BillOfMaterialModel&)> onSelected,
                                                     QWidget* parent) {
    auto kind = byName<BillOfMaterialModel>(std::move(items), hint(QStringLiteral("Select B.O.M"), FocusAfter::moves));
    kind.row = [](const BillOfMaterialModel& b) { return PickerRow{str(b.name), str(b.narration), {}}; };
    return new SearchPicker<BillOfMaterialModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<VariationModel>* VariationDropDownSearch(ItemsOf<VariationModel> items, PickerBinding binding,
                                                      std::function<void(const VariationModel&)> onSelected,
                                                      QColor fillColor, QWidget* parent) {
    PickerLook look = hint(QStringLiteral("Please select a variation"), FocusAfter::moves);
    look.fillColor = fillColor;
    auto kind = byName<VariationModel>(std::move(items), std::move(look), LocalRule{3, -1});
    kind.row = [](const VariationModel& v) {
        return PickerRow{str(v.name), v.itemLines.join(QLatin1Char(',')),
                         v.isFixed.value_or(false) ? QStringLiteral("Fixed") : QStringLiteral("Any")};
    };
    return new SearchPicker<VariationModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UserModel>* UserDropDownSearch(ItemsOf<UserModel> items, PickerBinding binding,
                                            std::function<void(const UserModel&)> onSelected, UserPickerOptions options,
                                            QWidget* parent) {
    PickerLook look = hint(options.hintText.isEmpty() ? QStringLiteral("Select Staff") : options.hintText,
                           FocusAfter::movesWhenGiven, 14);
    look.fillColor = options.fillColor;
    if (options.popupWidth) {
        look.popupWidth = PopupWidth::fixed;
        look.popupWidthValue = *options.popupWidth;
    }
    auto kind = byName<UserModel>(std::move(items), std::move(look), LocalRule{5, -1});
    // A user without a balance shows 0.00 like an empty account.
    kind.row = [](const UserModel& u) { return PickerRow{str(u.name), str(u.phone), twoDecimals(u.balance.value_or(0))}; };
    kind.matchTexts = [](const UserModel& u) { return QStringList{str(u.name), str(u.phone)}; };
    return new SearchPicker<UserModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<AccountModel>* PaymentAccountDropDownSearch(ItemsOf<AccountModel> items, PickerBinding binding,
                                                         std::function<void(const AccountModel&)> onSelected,
                                                         QWidget* parent) {
    auto kind = byName<AccountModel>(std::move(items), hint(QStringLiteral("Select Payment Account"), FocusAfter::movesWhenGiven),
                                     LocalRule{5, -1});
    kind.row = [](const AccountModel& a) { return PickerRow{str(a.name), twoDecimals(a.balance.value_or(0)), {}}; };
    return new SearchPicker<AccountModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<LocationModel>* LocationDropDownSearch(PickerBinding binding,
                                                    std::function<void(const LocationModel&)> onSelected, QWidget* parent) {
    ItemsOf<LocationModel> items = [] {
        auto* state = Registry::instance().find<UserstateController>();
        if (!state || !state->business.value().locations) return QList<LocationModel>();
        return *state->business.value().locations;
    };
    auto kind = byName<LocationModel>(std::move(items), hint(QStringLiteral("Select Location"), FocusAfter::movesWhenGiven),
                                      LocalRule{-1, -1});
    return new SearchPicker<LocationModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<PriceGroupModel>* PriceGroupDropdownSearch(ItemsOf<PriceGroupModel> groups, PickerBinding binding,
                                                        std::function<void(const PriceGroupModel&)> onSelected,
                                                        std::function<void()> onClear, QWidget* parent) {
    PickerKind<PriceGroupModel> kind;
    kind.look = hint(QStringLiteral("Select Price Group"), FocusAfter::movesWhenGiven);
    kind.look.popupWidth = PopupWidth::field;
    kind.look.verticalPadding = 10.1;
    kind.look.onClear = std::move(onClear);
    kind.items = [groups] {
        QList<PriceGroupModel> active;
        for (const PriceGroupModel& g : groups ? groups() : QList<PriceGroupModel>())
            if (g.isActive.value_or(false)) active.append(g);
        return active;
    };
    kind.row = [](const PriceGroupModel& g) { return PickerRow{str(g.title), {}, {}}; };
    kind.display = [](const PriceGroupModel& g) { return str(g.title); };
    kind.matchTexts = [](const PriceGroupModel& g) { return QStringList{str(g.title).trimmed()}; };
    return new SearchPicker<PriceGroupModel>(std::move(kind), binding, std::move(onSelected), parent);
}

SearchPicker<UserModel>* UserMultiSelectDropdownSearch(ItemsOf<UserModel> users, PickerBinding binding,
                                                       RxList<UserModel>* selectedUsers, QWidget* parent) {
    PickerLook look = hint(QStringLiteral("Select Staff"), FocusAfter::stays, 14);
    look.popupWidth = PopupWidth::field;
    look.checkRows = true;
    look.maxPopupHeight = 200;
    auto kind = byName<UserModel>(std::move(users), std::move(look), LocalRule{5, -1});
    kind.row = [](const UserModel& u) { return PickerRow{str(u.name), str(u.phone), {}}; };
    kind.matchTexts = [](const UserModel& u) { return QStringList{str(u.name), str(u.phone)}; };
    PickerSelection<UserModel> selection{selectedUsers, [](const UserModel& a, const UserModel& b) { return a.toJson() == b.toJson(); }, {}};
    return new SearchPicker<UserModel>(std::move(kind), binding, std::move(selection), parent);
}

SearchPicker<CrmContactModel>* CrmContactMultiSelectDropdownSearch(ItemsOf<CrmContactModel> contacts,
                                                                   PickerBinding binding,
                                                                   RxList<CrmContactModel>* selectedContacts,
                                                                   QWidget* parent) {
    PickerKind<CrmContactModel> kind;
    kind.look = hint(QStringLiteral("Select Contact"), FocusAfter::stays, 14);
    kind.look.popupWidth = PopupWidth::field;
    kind.look.checkRows = true;
    kind.look.maxPopupHeight = 200;
    kind.items = std::move(contacts);
    kind.rule = LocalRule{5, -1};
    kind.row = [](const CrmContactModel& c) { return PickerRow{fullName(c.firstName, c.lastName), str(c.phone), {}}; };
    kind.display = [](const CrmContactModel& c) { return fullName(c.firstName, c.lastName); };
    kind.matchTexts = [](const CrmContactModel& c) { return QStringList{str(c.firstName), str(c.lastName), str(c.phone)}; };
    PickerSelection<CrmContactModel> selection{
        selectedContacts, [](const CrmContactModel& a, const CrmContactModel& b) { return a.toJson() == b.toJson(); }, {}};
    return new SearchPicker<CrmContactModel>(std::move(kind), binding, std::move(selection), parent);
}

}  // namespace kemora
