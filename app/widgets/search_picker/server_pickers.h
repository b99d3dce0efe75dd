// The pickers that search the server 300 ms after the last key, one configuration each of
// SearchPicker<T>, and the multi-choice account picker over the same search.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/unit_model.h"
#include "app/widgets/search_picker/search_picker.h"

namespace kemora {

// The field's own looks, as the screens place them; fields absent in a kind are ignored by it.
struct ServerPickerOptions {
    std::optional<QColor> fillColor;
    std::optional<double> radius;
    std::optional<bool> borderEnabled;
    bool autofocus = false;
    std::optional<double> popupWidth;       // devices and models
    QString hintText;                       // products
    std::optional<double> verticalPadding;  // a picker in a bar of buttons keeps to their height
    bool withoutExpenseItems = false;       // products: those kept for expenses only are not offered (spare parts)
};

using CustomerPicker = SearchPicker<AccountModel>;

// Ledger accounts of the given types ("sundry-debtors", "Bank Accounts", …).
CustomerPicker* CustomerDropDownSearch(PickerBinding binding, std::function<void(const AccountModel&)> onSelected,
                                       QStringList accountTypes = {}, ServerPickerOptions options = {},
                                       QWidget* parent = nullptr);
SearchPicker<CostCategoryModel>* CostCategoryDropDownSearch(PickerBinding binding,
                                                            std::function<void(const CostCategoryModel&)> onSelected,
                                                            ServerPickerOptions options = {},
                                                            QWidget* parent = nullptr);
// `parentCategoryId`: the id of the cost category chosen beside it (read at each search).
SearchPicker<CostCentreModel>* CostCentreDropDownSearch(PickerBinding binding,
                                                        std::function<void(const CostCentreModel&)> onSelected,
                                                        std::function<QString()> parentCategoryId,
                                                        ServerPickerOptions options = {}, QWidget* parent = nullptr);
SearchPicker<RepairDeviceModel>* DeviceDropDownSearch(PickerBinding binding,
                                                      std::function<void(const RepairDeviceModel&)> onSelected,
                                                      bool isRequired = true, ServerPickerOptions options = {},
                                                      QWidget* parent = nullptr);
// `extraQuery`: ready query keys from the screen ("device=<id>"), appended as given.
SearchPicker<RepairDeviceModelModel>* DeviceModelDropDownSearch(
    PickerBinding binding, std::function<void(const RepairDeviceModelModel&)> onSelected, bool isEnabled,
    QueryParams extraQuery = {}, ServerPickerOptions options = {}, QWidget* parent = nullptr);
// `extraQuery` read at each search (a screen's filter that may change while the picker is shown).
SearchPicker<RepairDeviceModelModel>* DeviceModelDropDownSearch(
    PickerBinding binding, std::function<void(const RepairDeviceModelModel&)> onSelected, bool isEnabled,
    std::function<QueryParams()> extraQuery, ServerPickerOptions options = {}, QWidget* parent = nullptr);
QString deviceModelSubtitle(const RepairDeviceModelModel& model);  // getSubtitle
SearchPicker<ProductModel>* ProductDropDownSearch(PickerBinding binding,
                                                  std::function<void(const ProductModel&)> onSelected,
                                                  ServerPickerOptions options = {}, QWidget* parent = nullptr);
PickerRow productRow(const ProductModel& product);
SearchPicker<PurchaseModel>* PurchaseDropDownSearch(PickerBinding binding,
                                                    std::function<void(const PurchaseModel&)> onSelected,
                                                    QueryParams extraQuery, QWidget* parent = nullptr);
// `extraQuery` read at each search (a supplier chosen beside the picker).
SearchPicker<PurchaseModel>* PurchaseDropDownSearch(PickerBinding binding,
                                                    std::function<void(const PurchaseModel&)> onSelected,
                                                    std::function<QueryParams()> extraQuery, QWidget* parent = nullptr);
SearchPicker<UnitModel>* UnitDropDownSearch(PickerBinding binding, std::function<void(const UnitModel&)> onSelected,
                                            QWidget* parent = nullptr);
SearchPicker<ProjectModel>* ProjectDropDownSearch(PickerBinding binding,
                                                  std::function<void(const ProjectModel&)> onSelected,
                                                  ServerPickerOptions options = {}, QWidget* parent = nullptr);

// Ticks accounts found on the server into `selectedAccounts` (same id: removed).
CustomerPicker* CustomerMultiSelectDropdownSearch(PickerBinding binding, RxList<AccountModel>* selectedAccounts,
                                                  std::function<void(const QList<AccountModel>&)> onChanged,
                                                  QWidget* parent = nullptr);

}  // namespace kemora
