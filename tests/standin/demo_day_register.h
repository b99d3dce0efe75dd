// The demo business's cash-register days: a list, opening, closing and correcting, kept in memory so
// that what a screen sends shows at its next load. Header-only.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoDayRegister {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoDayRegister() {
        const QDateTime first(QDate(2026, 11, 1), QTime(9, 30));
        for (int i = 0; i < 30; ++i) {
            QJsonObject r{{"_id", QString("dr-%1").arg(100 + i)},
                          {"location", "loc-kochi"},
                          {"startDate", first.addDays(i).toString(Qt::ISODate)},
                          {"endDate", first.addDays(i).addSecs(11 * 3600).toString(Qt::ISODate)},
                          {"openingBalance", 1000 + i * 12.5},
                          {"closingBalance", 5200 + i * 310.6},
                          {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", i % 3 ? "Anil Kumar" : "Meera Nair"}}}};
            m_registers.append(r);
        }
        m_open = QJsonObject{{"_id", "dr-1"}, {"location", "loc-kochi"}, {"openingBalance", 0},
                             {"startDate", QDateTime::currentDateTime().toString(Qt::ISODate)}};
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == "dayRegister/get" && method == "GET") return ok(m_open.isEmpty() ? QJsonValue() : QJsonValue(m_open));
        if (path == "dayRegister" && method == "GET") {
            QJsonArray all = m_registers;
            if (!m_open.isEmpty()) all.append(m_open);
            return ok(all);
        }
        if (path == "dayRegister/open" && method == "POST") {
            m_open = QJsonObject{{"_id", QString("dr-%1").arg(200 + m_registers.size())},
                                 {"location", body.value("location")},
                                 {"openingBalance", body.value("openingBalance")},
                                 {"startDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                                 {"addedBy", QJsonObject{{"_id", "u-admin"}, {"name", "Anil Kumar"}}}};
            return ok(m_open);
        }
        if (path == "dayRegister/close" && method == "POST") {
            if (m_open.isEmpty() || m_open.value("_id") != body.value("_id")) return Reply{400, {{"message", "No open register"}}};
            m_open.insert("closingBalance", body.value("closingBalance"));
            m_open.insert("endDate", QDateTime::currentDateTime().toString(Qt::ISODate));
            m_registers.append(m_open);
            m_open = {};
            return ok(true);
        }
        if (path == "dayRegister" && method == "PATCH") {
            for (qsizetype i = 0; i < m_registers.size(); ++i) {
                QJsonObject r = m_registers.at(i).toObject();
                if (r.value("_id") != body.value("_id")) continue;
                for (const char* key : {"startDate", "endDate", "openingBalance", "closingBalance"}) r.insert(key, body.value(key));
                m_registers.replace(i, r);
                return ok(r);
            }
            return Reply{404, {{"message", "Register not found"}}};
        }
        return std::nullopt;
    }

private:
    QJsonArray m_registers;
    QJsonObject m_open;
};

}  // namespace standin
