// The global search.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QString>
#include <optional>

namespace kemora {

class SearchServices {
public:
    SearchServices() = delete;

    // Sends {"query": the text, "type": the chosen kind}.
    struct Search {
        QString type;
        QString query;  // trimmed by the caller
    };
    static QCoro::Task<std::optional<LedgerAioItemModel>> getSearchResult(const Search& search);
    // The records a search found as the results page takes them: the record alone in a list, so that
    // none of its own keys (a "data" the server added) is read as the page's.
    static QJsonArray foundRecords(const LedgerAioItemModel& found);
};

}  // namespace kemora
