// The demo business's cash-register days, kept in the document store: a list, opening, closing and
// correcting act on the kept registers, so what a screen sends shows at its next load. Header-only.
#pragma once

#include "document_store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Answers requests about cash-register days from the records of kind "dayRegister" in a
// DocumentStore owned elsewhere. The constructor first describes that kind to the store, then
// seeds thirty closed days and one open register. handle() picks a branch by path and method and
// works straight on the store; the object itself holds just the reference. Whether a register is
// open is no separate flag: it is open while its "endDate" is missing or empty, and the private
// open() applies that rule for both the "get" and the "close" request.
class DemoDayRegister {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoDayRegister(DocumentStore& store) : m_store(store) {
        Collection registers;
        registers.kind = "dayRegister";
        registers.idPrefix = "dr-";
        registers.newestFirst = false;  // the list runs from the first day to the open one
        registers.dateField = "startDate";
        registers.searchFields = {"addedBy.name"};
        registers.queryFields = {{"location", "location"}};
        m_store.define(registers);
        const QDateTime first(QDate(2026, 11, 1), QTime(9, 30));
        // Fixed dates, so lists look the same on any day: i = 3 gives "dr-103", from 4 November
        // 9:30 to 20:30, at "l-calicut", closing at 5200 + 3 * 310.6 = 6131.8.
        for (int i = 0; i < 30; ++i)
            m_store.seed("dayRegister",
                         {{"_id", QString("dr-%1").arg(100 + i)},
                          {"location", i % 4 == 3 ? "l-calicut" : "l-kochi"},
                          {"startDate", first.addDays(i).toString(Qt::ISODate)},
                          {"endDate", first.addDays(i).addSecs(11 * 3600).toString(Qt::ISODate)},
                          {"openingBalance", 1000 + i * 12.5},
                          {"closingBalance", 5200 + i * 310.6},
                          {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", i % 3 ? "Anil Kumar" : "Meera Nair"}}}});
        // Seeded without an "endDate", which makes it the one open() finds at start. Giving it one
        // here would leave "dayRegister/get" with nothing to show.
        m_store.seed("dayRegister", {{"_id", "dr-1"},
                                     {"location", "l-kochi"},
                                     {"openingBalance", 0},
                                     {"startDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                                     {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Anil Kumar"}}}});
    }

    // An empty optional means that no branch here matches the method and path; a refused request
    // is still a Reply, with status 400 or 404.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "dayRegister/get" && method == "GET") {
            // With no open register the answer is still a success, with "data" null.
            const std::optional<QJsonObject> open = this->open();
            return ok(open ? QJsonValue(*open) : QJsonValue());
        }
        if (path == "dayRegister" && method == "GET") {
            QJsonArray list;
            for (const QJsonObject& r : m_store.matching("dayRegister", query)) list.append(r);
            return ok(list);
        }
        if (path == "dayRegister/open" && method == "POST") {
            QJsonObject r{{"location", body.value("location")},
                          {"openingBalance", body.value("openingBalance")},
                          {"startDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                          {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Anil Kumar"}}}};
            return ok(m_store.add("dayRegister", r));
        }
        if (path == "dayRegister/close" && method == "POST") {
            const std::optional<QJsonObject> open = this->open();
            // The sent "_id" must be that of the register open() finds, so a day already closed
            // can't be closed again.
            if (!open || open->value("_id") != body.value("_id")) return Reply{400, {{"message", "No open register"}}};
            QJsonObject closed = *open;
            closed.insert("closingBalance", body.value("closingBalance"));
            closed.insert("endDate", QDateTime::currentDateTime().toString(Qt::ISODate));
            m_store.replace("dayRegister", closed.value("_id").toString(), closed);
            return ok(true);
        }
        if (path == "dayRegister" && method == "PATCH") {
            // The kept record is read first and the sent keys are laid over it, since replace() is
            // given a whole record. Sending just "closingBalance" with the "_id" leaves the dates
            // as they were.
            const QString id = body.value("_id").toString();
            std::optional<QJsonObject> r = m_store.find("dayRegister", id);
            if (!r) return Reply{404, {{"message", "Register not found"}}};
            // A correction changes what it sends; who opened it and where stay.
            for (auto it = body.begin(); it != body.end(); ++it) r->insert(it.key(), it.value());
            return ok(*m_store.replace("dayRegister", id, *r));
        }
        return std::nullopt;
    }

private:
    // The register opened last and not closed yet, if any.
    std::optional<QJsonObject> open() const {
        // Walks from the end, so of several open registers the last in the store's list wins,
        // whatever its location.
        const QList<QJsonObject>& all = m_store.all("dayRegister");
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->value("endDate").toString().isEmpty()) return *it;
        return std::nullopt;
    }

    DocumentStore& m_store;
};

}  // namespace standin
