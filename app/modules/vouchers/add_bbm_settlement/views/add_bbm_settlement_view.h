// The settlement page: from 768 wide the kind switch, the open documents with their check boxes,
// the selection, the narration and Save; below, a notice to use a wider window.
#pragma once

#include <QWidget>

namespace kemora {
class AddBbmSettlementController;
}  // namespace kemora

namespace kemora::add_bbm_settlement {

QWidget* addBbmSettlementView(AddBbmSettlementController* c);

}  // namespace kemora::add_bbm_settlement
