// The business's settings as the settings screens save them: the module settings (repairs, CRM)
// that every sign-in reads, kept per business for the run, and the voucher series of each location,
// kept in the document store (made, edited and made the default). Header-only.
#pragma once

#include "demo_business.h"
#include "document_store.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoBusinessSettings {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoBusinessSettings(DocumentStore& store) : m_store(store) {
        Collection series;
        series.kind = kSeries;
        series.idPrefix = "vs-new-";
        series.newestFirst = false;
        series.searchFields = {"name", "prefix"};
        series.queryFields = {{"location", "location"}, {"type", "type"}};
        m_store.define(series);
        // A default sales series at each location of the demo shop.
        m_store.seed(kSeries, {{"_id", "vs-sale"},
                               {"name", "Sales"},
                               {"type", "Sale Voucher"},
                               {"isDefault", true},
                               {"prefix", "SA-"},
                               {"location", "l-kochi"},
                               {"business", "b-demo-traders"}});
        m_store.seed(kSeries, {{"_id", "vs-sale-calicut"},
                               {"name", "Sales"},
                               {"type", "Sale Voucher"},
                               {"isDefault", true},
                               {"prefix", "SC-"},
                               {"location", "l-calicut"},
                               {"business", "b-demo-traders"}});
    }

    // What a sign-in to the business reads as its settings.
    QJsonObject settingsOf(const QString& businessId) const {
        return m_settings.value(businessId, DemoBusiness::settings());
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body, const QString& businessId) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto notFound = [] { return Reply{404, {{"success", false}, {"response", "Voucher Series Not Found"}}}; };
        if (path == "settings/business-settings/update" && method == "PATCH") {
            // The keys sent within a section replace theirs; the section's other keys and the other
            // sections stay (the repair screens each send a part of "repairModuleSettings").
            QJsonObject kept = settingsOf(businessId);
            for (auto it = body.begin(); it != body.end(); ++it) {
                if (it.key() == "_id") continue;
                if (!it.value().isObject() || !kept.value(it.key()).isObject()) {
                    kept.insert(it.key(), it.value());
                    continue;
                }
                QJsonObject section = kept.value(it.key()).toObject();
                const QJsonObject sent = it.value().toObject();
                for (auto field = sent.begin(); field != sent.end(); ++field)
                    section.insert(field.key(), field.value());
                kept.insert(it.key(), section);
            }
            m_settings.insert(businessId, kept);
            return ok(kept);
        }
        if (path == "settings/voucherSeries/get/all" && method == "GET") {
            QJsonArray list;
            for (const QJsonObject& s : m_store.matching(kSeries, query)) list.append(s);
            return ok(list);
        }
        if (path == "settings/voucherSeries/create" && method == "POST") {
            QJsonObject s = body;
            s.remove("_id");
            if (!s.contains("isDefault")) s.insert("isDefault", false);
            return ok(m_store.add(kSeries, s));
        }
        const QString updatePrefix = QStringLiteral("settings/voucherSeries/update/");
        if (path.startsWith(updatePrefix) && method == "PATCH") {
            const QString id = path.mid(updatePrefix.size());
            std::optional<QJsonObject> s = m_store.find(kSeries, id);
            if (!s) return notFound();
            for (auto it = body.begin(); it != body.end(); ++it)
                if (it.key() != "_id" && it.key() != "isDefault") s->insert(it.key(), it.value());
            return ok(*m_store.replace(kSeries, id, *s));
        }
        const QString defaultPrefix = QStringLiteral("settings/voucherSeries/default/");
        if (path.startsWith(defaultPrefix) && method == "POST") {
            const std::optional<QJsonObject> chosen = m_store.find(kSeries, path.mid(defaultPrefix.size()));
            if (!chosen) return notFound();
            // One default per kind of voucher at a location.
            for (QJsonObject s : m_store.all(kSeries)) {
                if (s.value("type") != chosen->value("type") || s.value("location") != chosen->value("location"))
                    continue;
                s.insert("isDefault", s.value("_id") == chosen->value("_id"));
                m_store.replace(kSeries, s.value("_id").toString(), s);
            }
            return ok(*m_store.find(kSeries, chosen->value("_id").toString()));
        }
        return std::nullopt;
    }

private:
    static constexpr const char* kSeries = "voucherSeries";
    DocumentStore& m_store;
    QHash<QString, QJsonObject> m_settings;  // by business, once saved
};

}  // namespace standin
