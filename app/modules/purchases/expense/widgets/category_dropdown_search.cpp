/*
 * Fills in a PickerKind for accounts, with the rows, the chosen text and the texts to match all
 * taken from name and phone, and hands it to a new SearchPicker.
 */
#include "app/modules/purchases/expense/widgets/category_dropdown_search.h"

namespace kemora::expense {

SearchPicker<AccountModel>* CategoryDropdownSearch(QList<AccountModel> accounts, PickerBinding binding,
                                                   std::function<void(const AccountModel&)> onSelected,
                                                   QWidget* parent) {
    PickerKind<AccountModel> kind;
    kind.look.focus = FocusAfter::moves;
    // The lambda holds its own copy of the list, so later changes to the caller's list do not
    // reach the picker.
    kind.items = [accounts] { return accounts; };
    kind.rule = LocalRule{0, -1, true};
    kind.row = [](const AccountModel& a) {
        // A missing name or phone becomes empty text, so such an account can still be drawn.
        return PickerRow{a.name.value_or(QString()), a.phone.value_or(QString()), QString()};
    };
    kind.display = [](const AccountModel& a) { return a.name.value_or(QString()); };
    kind.matchTexts = [](const AccountModel& a) {
        return QStringList{a.name.value_or(QString()), a.phone.value_or(QString())};
    };
    return new SearchPicker<AccountModel>(std::move(kind), binding, std::move(onSelected), parent);
}

}  // namespace kemora::expense
