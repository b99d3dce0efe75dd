// Pickers over lists in memory: the caller's list (read afresh at each keystroke) or a list held
// by the session; each is a SearchPicker<T> kind with its empty-text count, match fields and limit.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/bill_of_material_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/crm_contact_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/price_group_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/task_model.h"
#include "app/data/models/user_model.h"
#include "app/data/models/user_role_model.h"
#include "app/data/models/variation_model.h"
#include "app/widgets/search_picker/search_picker.h"

namespace kemora {

// A function that returns the rows, not the rows themselves. Whatever it captures by reference or
// pointer must live as long as the picker, which calls it again while the user types. If the list
// changes without typing, refreshOptions() filters it anew, except while a choice is being
// delivered.
template <class T>
using ItemsOf = std::function<QList<T>()>;

// As with the other factories here, the result is a new widget: a parent deletes it under Qt's
// rules, and with a null parent the caller must see to that. A controller or focus node given in
// binding is used in place of the picker's own, so it must outlive the picker. The field already
// holds the chosen name when onSelected runs, so the callback can read or replace that text.
SearchPicker<TaskGroupModel>* TaskGroupDropDownSearch(ItemsOf<TaskGroupModel> items, PickerBinding binding,
                                                      std::function<void(const TaskGroupModel&)> onSelected,
                                                      QWidget* parent = nullptr);
// Hands the chosen status's name on, not the record.
SearchPicker<RepairStatusModel>* RepairStatusDropDownSearch(ItemsOf<RepairStatusModel> items, PickerBinding binding,
                                                            std::function<void(const QString&)> onSelected,
                                                            QWidget* parent = nullptr);
// The row and the field show first and last name together, and either one can be searched. The
// focus stays here after a choice, even if binding names a next node.
SearchPicker<HrmUserModel>* HrmUserDropDownSearch(ItemsOf<HrmUserModel> items, PickerBinding binding,
                                                  std::function<void(const HrmUserModel&)> onSelected,
                                                  QWidget* parent = nullptr);
// Searches by name. The popup closes after a choice, but the focus stays, so a next node in
// binding has no effect.
SearchPicker<HrmDepartmentModel>* HrmDepartmentDropDownSearch(ItemsOf<HrmDepartmentModel> items, PickerBinding binding,
                                                              std::function<void(const HrmDepartmentModel&)> onSelected,
                                                              QWidget* parent = nullptr);
// Behaves like the department picker, over shifts.
SearchPicker<HrmShiftModel>* HrmShiftDropDownSearch(ItemsOf<HrmShiftModel> items, PickerBinding binding,
                                                    std::function<void(const HrmShiftModel&)> onSelected,
                                                    QWidget* parent = nullptr);
// Searches by name and keeps the focus. It hands on the whole group, so the caller can fill a
// dependent stage picker from it.
SearchPicker<ProjectStageGroupModel>* ProjectStageGroupDropDownSearch(
    ItemsOf<ProjectStageGroupModel> items, PickerBinding binding,
    std::function<void(const ProjectStageGroupModel&)> onSelected, QWidget* parent = nullptr);
// fillColor comes before parent, so a caller passing just a parent must still write std::nullopt
// in its place. The focus moves on only if binding has a next node.
SearchPicker<ProjectStageModel>* ProjectStageDropDownSearch(ItemsOf<ProjectStageModel> items, PickerBinding binding,
                                                            std::function<void(const ProjectStageModel&)> onSelected,
                                                            std::optional<QColor> fillColor = std::nullopt,
                                                            QWidget* parent = nullptr);
// User roles; nothing is offered until something is typed.
SearchPicker<UserRoleModel>* PermissionDropDownSearch(ItemsOf<UserRoleModel> items, PickerBinding binding,
                                                      std::function<void(const UserRoleModel&)> onSelected,
                                                      QWidget* parent = nullptr);
// Single choice, searched by first or last name. Use the multi-choice variant below where the
// phone must be searchable too.
SearchPicker<CrmContactModel>* CrmContactDropDownSearch(ItemsOf<CrmContactModel> items, PickerBinding binding,
                                                        std::function<void(const CrmContactModel&)> onSelected,
                                                        QWidget* parent = nullptr);
// Finds a category by its name or its uId; after a choice the field holds the name, whichever of
// the two was typed.
SearchPicker<CategoryModel>* CategoryDropDownSearch(ItemsOf<CategoryModel> items, PickerBinding binding,
                                                    std::function<void(const CategoryModel&)> onSelected,
                                                    QWidget* parent = nullptr);
// Searches bills by name and shows the narration as a second text. After a choice the focus goes
// to binding's next node, if there is one.
SearchPicker<BillOfMaterialModel>* BomDropDownSearch(ItemsOf<BillOfMaterialModel> items, PickerBinding binding,
                                                     std::function<void(const BillOfMaterialModel&)> onSelected,
                                                     QWidget* parent = nullptr);
// The small-screen look: floating label, popup 95 % of the window wide.
SearchPicker<BillOfMaterialModel>* BomDropDownSearchMobile(ItemsOf<BillOfMaterialModel> items, PickerBinding binding,
                                                           std::function<void(const BillOfMaterialModel&)> onSelected,
                                                           QWidget* parent = nullptr);
// fillColor has no default, unlike in the stage picker, so each caller must choose one. The search
// reads the variation's name, not the item lines shown beside it.
SearchPicker<VariationModel>* VariationDropDownSearch(ItemsOf<VariationModel> items, PickerBinding binding,
                                                      std::function<void(const VariationModel&)> onSelected,
                                                      QColor fillColor, QWidget* parent = nullptr);
// What a screen may vary in UserDropDownSearch. The default {} changes nothing, and each member
// can be set without the others.
struct UserPickerOptions {
    std::optional<QColor> fillColor;
    // Shown while the field is empty; left empty, it becomes "Select Staff".
    QString hintText;
    // A width for the popup itself, not a share of the window; unset keeps the standard width.
    std::optional<double> popupWidth;
};
// Staff are found by name or phone, and the row also shows the balance. An empty field already
// offers the first five, in the order items returns them, so put the likeliest users first.
SearchPicker<UserModel>* UserDropDownSearch(ItemsOf<UserModel> items, PickerBinding binding,
                                            std::function<void(const UserModel&)> onSelected,
                                            UserPickerOptions options = {}, QWidget* parent = nullptr);
// The small-screen look: filled, floating label, half the window wide; nothing until typed; the
// focus stays.
SearchPicker<UserModel>* UserDropDownSearchMobile(ItemsOf<UserModel> items, PickerBinding binding,
                                                  std::function<void(const UserModel&)> onSelected,
                                                  QWidget* parent = nullptr);
// Shows each account with its balance, but searches the name alone. Five accounts are offered
// before anything is typed.
SearchPicker<AccountModel>* PaymentAccountDropDownSearch(ItemsOf<AccountModel> items, PickerBinding binding,
                                                         std::function<void(const AccountModel&)> onSelected,
                                                         QWidget* parent = nullptr);

// Over lists the session holds.
SearchPicker<LocationModel>* LocationDropDownSearch(PickerBinding binding,
                                                    std::function<void(const LocationModel&)> onSelected,
                                                    QWidget* parent = nullptr);
// The small-screen look of the location picker; the focus always moves on.
SearchPicker<LocationModel>* LocationDropDownSearchMobile(PickerBinding binding,
                                                          std::function<void(const LocationModel&)> onSelected,
                                                          QString labelText = QStringLiteral("Source Location*"),
                                                          QWidget* parent = nullptr);
// Multi-choice over lists the screen holds: a second choice of the same record removes it.
SearchPicker<UserModel>* UserMultiSelectDropdownSearch(ItemsOf<UserModel> users, PickerBinding binding,
                                                       RxList<UserModel>* selectedUsers, QWidget* parent = nullptr);
// Contacts are found by first name, last name or phone. selectedContacts stays the caller's and
// must outlive the picker, which works on that list directly; there is no onSelected, so a screen
// follows the choices by watching the list.
SearchPicker<CrmContactModel>* CrmContactMultiSelectDropdownSearch(ItemsOf<CrmContactModel> contacts,
                                                                   PickerBinding binding,
                                                                   RxList<CrmContactModel>* selectedContacts,
                                                                   QWidget* parent = nullptr);

}  // namespace kemora
