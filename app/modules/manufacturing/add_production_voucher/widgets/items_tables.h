// The form's line views: the produced and consumed tables of large windows, whose inputs call the
// form's line handlers, and the read-only cards of small windows. Each follows the form's voucher:
// its rows are laid out again when the lines are made anew, and only its figures change otherwise,
// so what is being typed keeps its field.
#pragma once

class QWidget;

namespace kemora {
class AddProductionVoucherController;
}

namespace kemora::add_production_voucher {

QWidget* itemsProducedTable(AddProductionVoucherController* controller);
QWidget* itemsConsumedTable(AddProductionVoucherController* controller);
QWidget* itemsProducedListView(AddProductionVoucherController* controller);
QWidget* itemsConsumedListView(AddProductionVoucherController* controller);

// The "Batches" button's colours: orange while the batches do not add up, green once they do.
inline constexpr unsigned kBatchesPendingColor = 0xFFF6761A;
inline constexpr unsigned kBatchesMatchColor = 0xFF3BCF88;

}  // namespace kemora::add_production_voucher
