// The global search.
#pragma once

#include "app/data/models/ledger_aio_item_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class SearchServices {
public:
    SearchServices() = delete;

    // `json` is {"type": the chosen kind, "query": the trimmed search text}.
    static QCoro::Task<std::optional<LedgerAioItemModel>> getSearchResult(QString json);
};

}  // namespace kemora
