// The pickers over the voucher series of VoucherSeriesController: the series drop-down of a
// document form and the tick dialog of a list filter.
#pragma once

#include "app/data/models/voucher_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/multi_select.h"

namespace kemora::documents_kit {

// The series of the current location and of `type`; of those, the ones the signed-in user's role
// lists, in the role's order, when it lists any.
QList<VoucherSeriesModel> getVoucherSeriesList(const QString& type);

// `selectedId` empty: nothing is chosen and the hint shows.
CustomDropDownList* VoucherSeriesDropDown(const QString& type, const QString& selectedId,
                                          std::function<void(const QString& id, FocusNode*)> onChanged,
                                          FocusNode* focusNode = nullptr, FocusNode* nextFocus = nullptr,
                                          QWidget* parent = nullptr);

// The series of VoucherSeriesController, each followed by a divider.
QCoro::Task<> showVoucherSeriesSelectDropdown(RxList<MultiSelectItem>* list, TickDialogClosed onClose = {});

}  // namespace kemora::documents_kit
