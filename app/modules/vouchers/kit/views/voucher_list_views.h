// The payment, receipt and journal lists: a permission gate around the grid with its pager (from
// 768 wide) or the voucher cards with theirs (below). Everything shown and done belongs to the
// list's controller; the row and card actions open the voucher's details and form, print and delete.
#pragma once

#include "app/data/models/voucher_model.h"

#include <QWidget>

namespace kemora {
class VoucherListController;
}  // namespace kemora

namespace kemora::vouchers_kit {

// The voucher's details ("/voucher-details" with [voucher]).
void openVoucherDetails(const VoucherModel& voucher);
// The form of the voucher's kind: a new one (no voucher) or an edit; the list reloads when it closes.
void openVoucherForm(VoucherListController* c, const std::optional<VoucherModel>& voucher);
// "View", "Edit", "Print" or "Delete" on one voucher, through the list of its own kind.
void runVoucherAction(VoucherListController* c, const VoucherModel& voucher, const QString& action);

// The list page; `topLevel` pages have a back arrow on their denied page.
QWidget* voucherListView(VoucherListController* c, bool topLevel);

// A voucher list's question, filter panel and PDF export: what the lists' bindings do.
void wireVoucherList(VoucherListController* list);
template <class List>
List* newVoucherList() {
    auto* list = new List;
    wireVoucherList(list);
    return list;
}

}  // namespace kemora::vouchers_kit
