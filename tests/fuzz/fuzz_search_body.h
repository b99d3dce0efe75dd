// The body shared by the search fuzzer and its corpus replay test. An input is one answer body of
// "search", decoded by the REST client's reader and read as the search reads it (one record of
// "data"), then handed to the results page as the search hands it; the same JSON is also given to the
// results page as its argument directly. Beyond not crashing: the record found is the one card shown
// (same id, kind and number); an argument shows exactly the records it
// holds, in order; a card is the kind its record's type names.
#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/services/search_services.h"
#include "app/data/api/services/services_common.h"
#include "app/modules/catalogue/search_result/controllers/search_results.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

[[noreturn]] inline void searchFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "search: %s %s\n", what, qPrintable(detail));
    std::abort();
}

inline void checkCards(const QList<LedgerAioItemModel>& results) {
    using search_result::ResultCard;
    for (const LedgerAioItemModel& m : results) {
        const QString type = m.type.value_or(QString());
        const ResultCard expected = type == QLatin1String("transaction") ? ResultCard::transaction
                                    : type == QLatin1String("purchase")  ? ResultCard::purchase
                                                                         : ResultCard::sale;
        if (search_result::resultCardOf(m) != expected) searchFail("a card of another kind", type);
    }
}

// The ids the argument's records carry, in order, as the page must show them.
inline QList<std::optional<QString>> idsIn(const QJsonValue& argument) {
    const auto idOf = [](const QJsonObject& o) -> std::optional<QString> { return LedgerAioItemModel::fromJson(o).id; };
    QList<std::optional<QString>> ids;
    const auto listed = [&](const QJsonArray& list) {
        for (const QJsonValue& v : list)
            if (v.isObject()) ids << idOf(v.toObject());
    };
    if (argument.isArray()) {
        listed(argument.toArray());
    } else if (argument.isObject()) {
        const QJsonObject o = argument.toObject();
        const QJsonValue data = o.value(QLatin1String("data"));
        if (data.isArray())
            listed(data.toArray());
        else if (data.isObject())
            ids << idOf(data.toObject());
        else if (!o.isEmpty())
            ids << idOf(o);
    }
    return ids;
}

inline void feedSearchAnswer(const QByteArray& data) {
    QString error;
    const ApiAnswer answer = readApiAnswer(QByteArrayLiteral("application/json"), data, &error);
    if (!answer) return;

    const std::optional<LedgerAioItemModel> found = services::modelFromData<LedgerAioItemModel>(answer);
    if (found) {
        const QList<LedgerAioItemModel> shown =
            search_result::searchResultsOf(QVariant(SearchServices::foundRecords(*found)));
        if (shown.size() != 1) searchFail("the record found is not the one card shown", QString::number(shown.size()));
        if (shown.first().id != found->id || shown.first().type != found->type ||
            shown.first().voucherNo != found->voucherNo)
            searchFail("a card of another record", shown.first().id.value_or(QString()));
        checkCards(shown);
    }

    const QList<LedgerAioItemModel> direct = search_result::searchResultsOf(answer->toVariant());
    QList<std::optional<QString>> ids;
    for (const LedgerAioItemModel& m : direct) ids << m.id;
    if (ids != idsIn(*answer))
        searchFail("an argument's records lost, made up or reordered", QString::number(ids.size()));
    checkCards(direct);
}

}  // namespace kemora::fuzz
