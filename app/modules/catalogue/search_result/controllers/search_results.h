// What the search results page reads of its argument, apart from the screen: the records to show and
// the kind of card each one gets. UI-free, so that hostile answers can be fed to it whole.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QList>
#include <QVariant>

namespace kemora::search_result {

// The page's argument: one record (a JSON object), an object whose "data" is a list of records or
// one record, or a list of records; items of a list that are no object are skipped; anything else
// lists nothing.
QList<LedgerAioItemModel> searchResultsOf(const QVariant& argument);

// A "transaction" shows as a payment card, a "purchase" as a purchase, anything else as a sale.
enum class ResultCard { transaction, purchase, sale };
ResultCard resultCardOf(const LedgerAioItemModel& record);

}  // namespace kemora::search_result
