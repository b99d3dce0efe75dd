// The demo business's stock vouchers, kept in the document store: physical stock vouchers (counts of
// one location), stock journals (batches consumed at one location and generated at another) and
// stock transfers (goods moved from one location to another). Each batch of the catalogue stands at
// a location with its own stock ("Sports Socks" is batch-managed, with a batch at each location), so
// the forms find what a location holds; stock moves with every voucher saved, edited or deleted
// (DemoLedger::book). Header-only.
//
// Paths: "inventory/physical-stock-voucher/…" and "inventory/stock-journal/…" ("get/all" paged from 0
// by "location", "get/<id>", POST "create", PATCH "update/<id>", DELETE "delete/<id>"); "stockTransfer"
// (GET the whole list, POST adds, PATCH replaces the body's "_id", DELETE removes it); GET "product"
// (every product with its batches).
#pragma once

#include "demo_catalogue.h"
#include "document_store.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Answers the requests for stock vouchers and the product list out of two shared objects, the
// document store and the catalogue. Construction does the setup in a fixed order: it describes the
// three voucher kinds to the store, hooks into its saving so new batches get ids, completes the
// catalogue's batches, then seeds one voucher of each kind built from those batches. After that
// each request goes through handle(), which checks the body of a voucher to be saved, lets the
// store do the work and wraps the outcome as a reply. The handlers write to the store alone; the
// catalogue is written only during construction.
class DemoStock {
public:
    // An HTTP status with its JSON body. Failures carry their own status here, 400 for a refused
    // body and 404 for an unknown id, besides "success" being false.
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    // The store's names for the three kinds. The same constants define the collections, pick the
    // branch in the save hook and go with each store call, so a kind is renamed here and nowhere
    // else in the class.
    static constexpr const char* kAdjustments = "physicalStockVoucher";
    static constexpr const char* kJournals = "stockJournal";
    static constexpr const char* kTransfers = "stockTransfer";

    // Both arguments are kept by reference and must outlive this object. The collections have to
    // be defined before anything is seeded into them, and the batches placed before seed() copies
    // them into its vouchers.
    DemoStock(DocumentStore& store, DemoCatalogue& catalogue) : m_store(store), m_catalogue(catalogue) {
        Collection adjustments;
        adjustments.kind = kAdjustments;
        adjustments.idPrefix = "psv-";
        adjustments.numberField = "voucherNo";
        adjustments.numberPattern = "PSV-%1";
        adjustments.numberWidth = 4;
        adjustments.dateField = "date";
        adjustments.queryFields = {{"location", "location"}};
        // The seeded voucher already holds PSV-0001, so numbering starts at 2; the journals and
        // transfers below do the same for SJ-0001 and ST-0001.
        adjustments.firstNumber = 2;
        store.define(adjustments);
        Collection journals;
        journals.kind = kJournals;
        journals.idPrefix = "sj-";
        journals.numberField = "voucherNo";
        journals.numberPattern = "SJ-%1";
        journals.numberWidth = 4;
        journals.dateField = "date";
        journals.firstNumber = 2;
        // A journal belongs to both of its places.
        journals.queryRules.insert("location", [](const QString& asked, const QJsonObject& j) {
            // A journal from l-kochi to l-calicut is found when either one is asked for. A plain
            // field match, as the physical counts use, could compare only one of the two fields.
            return j.value("consumedLocation").toString() == asked || j.value("generatedLocation").toString() == asked;
        });
        store.define(journals);
        Collection transfers;
        transfers.kind = kTransfers;
        transfers.idPrefix = "st-";
        transfers.numberField = "voucherNo";
        transfers.numberPattern = "ST-%1";
        transfers.numberWidth = 4;
        transfers.dateField = "date";
        transfers.firstNumber = 2;
        store.define(transfers);
        // A batch a journal generates, or the batch a transfer fills at its destination, is a new
        // batch of its product: it gets an id, so it can be chosen from then on.
        store.onKeep([](const QString& kind, QJsonObject& d) {
            // The hook edits the document in place through the reference. JSON arrays and objects
            // are read out as copies, so each changed batch has to be put back into its line, the
            // line into the array and the array into the document, or the change is lost.
            if (kind == kJournals) {
                QJsonArray lines = d.value("itemLines").toArray();
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QJsonObject line = lines.at(i).toObject();
                    QJsonObject batch = line.value("variation").toObject();
                    // Consumed lines name a batch that exists already, and a generated batch with
                    // an id was either chosen by the user or numbered by an earlier save. Skipping
                    // both keeps a batch's id the same when its journal is edited.
                    if (line.value("actionType").toString() != "Generated" || !batch.value("_id").toString().isEmpty())
                        continue;
                    // The id joins the voucher's id and the line's position counted from 1: a
                    // generated third line of "sj-2" becomes "sj-2-b3". The document must
                    // therefore have its own "_id" by the time this runs.
                    batch.insert("_id", QStringLiteral("%1-b%2").arg(d.value("_id").toString()).arg(i + 1));
                    // The new batch stands where the journal generates goods, whatever location
                    // came in with the line.
                    batch.insert("location", d.value("generatedLocation"));
                    line.insert("variation", batch);
                    lines.replace(i, line);
                }
                d.insert("itemLines", lines);
            } else if (kind == kTransfers) {
                QJsonArray lines = d.value("itemLines").toArray();
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QJsonObject line = lines.at(i).toObject();
                    // A destination batch that is already named stays as it is, so moving goods
                    // into an existing batch makes no new one, and saving again keeps the id given
                    // the first time.
                    if (!line.value("toVariation_id").toString().isEmpty()) continue;
                    // Built like a journal's batch id but with "to": the first line of "st-2" gets
                    // "st-2-to1". Only the id is set here; the line's other fields are left alone.
                    line.insert("toVariation_id", QStringLiteral("%1-to%2").arg(d.value("_id").toString()).arg(i + 1));
                    lines.replace(i, line);
                }
                d.insert("itemLines", lines);
            }
        });
        // Must come before seed(), which copies whole products and batches: the seeded vouchers
        // would otherwise lack the locations and stock filled in here, and the second socks batch.
        placeBatches();
        seed();
    }

    // Returns nothing when neither the path nor its method belongs here, which leaves the request
    // to the caller. The body matters only for saving vouchers and for transfers; the query only
    // for the paged lists.
    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "product" && method == "GET") return ok(m_catalogue.products());
        if (path == "stockTransfer") return transfers(method, body);
        // Counts and journals share one set of routes and differ only in prefix and kind. A path
        // with the right prefix but an unknown rest or method falls out of the loop and ends as
        // not handled.
        for (const auto& [prefix, kind] : {std::pair{QStringLiteral("inventory/physical-stock-voucher/"), kAdjustments},
                                           std::pair{QStringLiteral("inventory/stock-journal/"), kJournals}}) {
            if (!path.startsWith(prefix)) continue;
            const QString rest = path.mid(prefix.size());
            // Has to be tested before the "get/" route below, which would take "all" for a
            // voucher's id.
            if (rest == "get/all" && method == "GET") return ok(m_store.page(kind, query));
            if (rest.startsWith("get/") && method == "GET") {
                if (const auto d = m_store.find(kind, rest.mid(4))) return ok(*d);
                return notFound();
            }
            if (rest == "create" && method == "POST") {
                // The body is checked before the store is touched, so a refused voucher leaves
                // nothing behind.
                if (const QString why = refusal(kind, body); !why.isEmpty()) return refused(why);
                QJsonObject d = body;
                // An id sent by the client is dropped, so a form saved as a copy of another
                // voucher doesn't bring that voucher's id along.
                d.remove("_id");
                return ok(m_store.add(kind, d));
            }
            if (rest.startsWith("update/") && method == "PATCH") {
                // The same check as for a new voucher, so the body must be the whole voucher: a
                // PATCH with only a changed narration is refused for its missing location. As the
                // check comes first, a bad body gets 400 even when the id is unknown.
                if (const QString why = refusal(kind, body); !why.isEmpty()) return refused(why);
                // Both "update/" and "delete/" are seven characters long, so mid(7) leaves just
                // the id.
                if (const auto kept = m_store.replace(kind, rest.mid(7), body)) return ok(*kept);
                return notFound();
            }
            if (rest.startsWith("delete/") && method == "DELETE") {
                if (m_store.remove(kind, rest.mid(7)))
                    return Reply{200, {{"success", true}, {"response", "Voucher Has Been Deleted"}}};
                return notFound();
            }
        }
        return std::nullopt;
    }

private:
    // What was asked for goes under "data", while the refusals and the delete confirmations put
    // their text under "response"; a client has to read the right key for each.
    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }
    static Reply refused(const QString& why) { return Reply{400, {{"success", false}, {"response", why}}}; }
    static Reply notFound() { return Reply{404, {{"success", false}, {"response", "Voucher not found"}}}; }

    // Gives the reason a count or journal can't be saved, or an empty string when it can. Only the
    // first problem found is told. A field that is missing or isn't a string reads as empty, so it
    // is refused too.
    static QString refusal(const QString& kind, const QJsonObject& d) {
        if (kind == kAdjustments) {
            if (d.value("location").toString().isEmpty()) return QStringLiteral("Location is required");
            if (d.value("adjustmentLines").toArray().isEmpty()) return QStringLiteral("Add at least one line");
        } else {
            // Both places must be named but may be the same: the seeded journal packs gifts at
            // l-kochi out of goods held there. Transfers differ, see transfers().
            if (d.value("consumedLocation").toString().isEmpty() || d.value("generatedLocation").toString().isEmpty())
                return QStringLiteral("Both locations are required");
            if (d.value("itemLines").toArray().isEmpty()) return QStringLiteral("Add at least one line");
        }
        return {};
    }

    // Serves the one path "stockTransfer" for every method, so the voucher's id comes in the body,
    // not in the path. Unlike the other vouchers' routes it always gives a reply, and an unknown
    // method is refused instead of passed on.
    Reply transfers(const QString& method, const QJsonObject& body) {
        if (method == "GET") {
            QJsonArray list;
            for (const QJsonObject& t : m_store.all(kTransfers)) list.append(t);
            return ok(list);
        }
        // A location may come as a bare id or as the whole object, as the seeded transfer holds
        // it. Reading an object directly as a string would give an empty one and refuse a valid
        // transfer.
        auto idOf = [](const QJsonValue& v) {
            return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
        };
        if (method == "POST" || method == "PATCH") {
            const QString from = idOf(body.value("location")), to = idOf(body.value("toLocation"));
            if (from.isEmpty() || to.isEmpty()) return refused(QStringLiteral("Choose the locations From and To"));
            // Compared by id, so "l-kochi" and an object whose "_id" is "l-kochi" count as the
            // same place.
            if (from == to) return refused(QStringLiteral("From and To must be different locations"));
        }
        if (method == "POST") {
            QJsonObject d = body;
            d.remove("_id");
            return ok(m_store.add(kTransfers, d));
        }
        if (method == "PATCH") {
            if (const auto kept = m_store.replace(kTransfers, body.value("_id").toString(), body)) return ok(*kept);
            return notFound();
        }
        if (method == "DELETE") {
            if (m_store.remove(kTransfers, body.value("_id").toString()))
                return Reply{200, {{"success", true}, {"response", "Deleted"}}};
            return notFound();
        }
        return refused(QStringLiteral("Method not allowed"));
    }

    // Every batch of the catalogue stands at the main store with the product's stock; the socks are
    // kept by batch, one at each location.
    void placeBatches() {
        for (const QJsonValue& v : m_catalogue.products()) {
            QJsonObject p = v.toObject();
            QJsonArray lines = p.value("variationLines").toArray();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                // Each default is set only where the catalogue has no value of its own, so a batch
                // that already names its location, stock or code keeps it.
                if (!line.contains("location")) line.insert("location", "l-kochi");
                if (!line.contains("inStock")) line.insert("inStock", p.value("inStock").toDouble());
                if (!line.contains("subSku"))
                    line.insert("subSku", QString(p.value("sku").toString() + QStringLiteral("-01")));
                lines.replace(i, line);
            }
            // The check for a single line keeps the second batch from being added when the socks
            // already have more than one.
            if (p.value("_id").toString() == "p-socks" && lines.size() == 1) {
                QJsonObject first = lines.at(0).toObject();
                first.insert("inStock", 50.0);
                lines.replace(0, first);
                // Copied after the defaults are in, so the branch's batch shares the first one's
                // remaining fields and differs only in id, location, stock and code. Together the
                // two hold 50 + 25 = 75.
                QJsonObject calicut = first;
                calicut.insert("_id", "p-socks-b2");
                calicut.insert("location", "l-calicut");
                calicut.insert("inStock", 25.0);
                calicut.insert("subSku", "SKU-1006-02");
                lines.append(calicut);
                p.insert("stockManagementMethod", "Batch");
            }
            p.insert("variationLines", lines);
            // Counted in pieces unless it says otherwise (a bill of materials keeps its product's unit).
            if (!p.contains("unit"))
                p.insert("unit", QJsonObject{{"_id", "pcs"}, {"name", "Pcs"}, {"shortName", "Pcs"}});
            // The loop worked on a copy of the product, so nothing above reaches the catalogue
            // until this call.
            m_catalogue.replaceProduct(p.value("_id").toString(), p);
        }
    }

    // Searches the catalogue afresh at each call, so it sees what placeBatches() wrote. An unknown
    // id gives an empty object.
    QJsonObject product(const QString& id) const {
        for (const QJsonValue& v : m_catalogue.products())
            if (v.toObject().value("_id").toString() == id) return v.toObject();
        return {};
    }
    // An unknown product has no lines to look through, so it ends in an empty object just as an
    // unknown batch does.
    QJsonObject batch(const QString& productId, const QString& batchId) const {
        for (const QJsonValue& l : product(productId).value("variationLines").toArray())
            if (l.toObject().value("_id").toString() == batchId) return l.toObject();
        return {};
    }

    // One of each, already in the catalogue's stock as the seeded sales are.
    void seed() {
        const QJsonObject tea = product("p-tea"), jam = product("p-jam"), socks = product("p-socks");
        // The figures agree with each other: 128 counted less 130 in the books is -2, and -2 at a
        // cost of 88.2 makes the total of -176.4. Keep them in step when changing one.
        m_store.seed(kAdjustments,
                     {{"_id", "psv-1"},
                      {"voucherNo", "PSV-0001"},
                      {"location", "l-kochi"},
                      {"date", "2026-12-15T05:30:00.000Z"},
                      {"narration", "Year-end shelf count"},
                      {"finalTotal", -176.4},
                      {"voucherSeries", ""},
                      {"adjustmentLines", QJsonArray{QJsonObject{{"product", tea},
                                                                 {"variation", batch("p-tea", "p-tea-line")},
                                                                 {"physicalQuantity", 128},
                                                                 {"bookQuantity", 130},
                                                                 {"diffQuantity", -2},
                                                                 {"unitPurchaseCostExc", 88.2}}}}});
        // The totals are sums of the lines: 2 x 99.75 + 2 x 88.2 = 375.9 consumed, 2 x 200 = 400
        // generated. The quantities add up likewise, 2 + 2 consumed and 2 generated.
        m_store.seed(kJournals, {{"_id", "sj-1"},
                                 {"voucherNo", "SJ-0001"},
                                 {"consumedLocation", "l-kochi"},
                                 {"generatedLocation", "l-kochi"},
                                 {"date", "2026-12-16T06:00:00.000Z"},
                                 {"narration", "Gift packs of jam and tea"},
                                 {"voucherSeries", ""},
                                 {"totalConsumedQuantity", 4},
                                 {"totalGeneratedQuantity", 2},
                                 {"totalConsumedValue", 375.9},
                                 {"totalGeneratedValue", 400},
                                 {"itemLines", QJsonArray{QJsonObject{{"actionType", "Consumed"},
                                                                      {"product", jam},
                                                                      {"variation", batch("p-jam", "p-jam-line")},
                                                                      {"quantity", 2},
                                                                      {"unitPrice", 99.75},
                                                                      {"subTotal", 199.5}},
                                                          QJsonObject{{"actionType", "Consumed"},
                                                                      {"product", tea},
                                                                      {"variation", batch("p-tea", "p-tea-line")},
                                                                      {"quantity", 2},
                                                                      {"unitPrice", 88.2},
                                                                      {"subTotal", 176.4}},
                                                          QJsonObject{{"actionType", "Generated"},
                                                                      {"product", socks},
                                                                      {"variation", batch("p-socks", "p-socks-line")},
                                                                      {"quantity", 2},
                                                                      {"unitPrice", 200},
                                                                      {"subTotal", 400}}}}});
        // The locations whole, with their financial year, as a stored transfer names them.
        const QJsonObject year{
            {"startDate", QStringLiteral("01-04-%1")
                              .arg(QDate::currentDate().month() >= 4 ? QDate::currentDate().year()
                                                                     : QDate::currentDate().year() - 1)},
            {"endDate", QStringLiteral("31-03-%1")
                            .arg(QDate::currentDate().month() >= 4 ? QDate::currentDate().year() + 1
                                                                   : QDate::currentDate().year())}};
        // The financial year runs from April to March and follows today's date, unlike the fixed
        // voucher dates: in February 2027 it is 01-04-2026 to 31-03-2027, and from April 2027 it
        // starts on 01-04-2027.
        const QJsonObject kochi{{"_id", "l-kochi"}, {"name", "Kochi Main Store"}, {"financialYear", year}},
            calicut{{"_id", "l-calicut"}, {"name", "Calicut Branch"}, {"financialYear", year}};
        // Five pairs at 60 make 300, with 3 tax each 15, so 5 x 63 = 315 in all. The source batch
        // is held as a whole object but the destination as an id, "p-socks-b2", the batch
        // placeBatches() adds at Calicut.
        m_store.seed(kTransfers,
                     {{"_id", "st-1"},
                      {"voucherNo", "ST-0001"},
                      {"business", "b-demo-traders"},
                      {"location", kochi},
                      {"toLocation", calicut},
                      {"date", "2026-12-17T04:30:00.000Z"},
                      {"staffNote", "Weekend stock for the branch"},
                      {"taxableValue", 300},
                      {"taxValue", 15},
                      {"finalTotal", 315},
                      {"sundryLines", QJsonArray{}},
                      {"itemLines", QJsonArray{QJsonObject{{"product", socks},
                                                           {"variation_id", batch("p-socks", "p-socks-line")},
                                                           {"toVariation_id", "p-socks-b2"},
                                                           {"quantity", 5},
                                                           {"unitMrp", 149},
                                                           {"unit_price", 129},
                                                           {"unit_price_exc_tax", 60},
                                                           {"item_tax", 3},
                                                           {"unit_price_inc_tax", 63}}}}});
    }

    // Neither is owned. They are shared with whoever passed them in, so changes made there show up
    // in the next reply here.
    DocumentStore& m_store;
    DemoCatalogue& m_catalogue;
};

}  // namespace standin
