// The records a global search found, shown as ledger cards.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QVariant>

namespace kemora {

class SearchResultController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<bool> isLoading{false};
    RxList<LedgerAioItemModel> results;

    // The page's argument: one record (a JSON object), an object whose "data" is a list of records,
    // or a list of records; anything else lists nothing.
    void setArguments(const QVariant& arguments);
};

}  // namespace kemora
