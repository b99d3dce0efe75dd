// What the template gallery asks of the stand-in: the business's own templates and the offered ones
// of every kind and generation, each with content that prints its document, making one the default of its kind,
// importing an offered one; and a few job sheets and kitchen tickets for the designer's samples. The business's own
// templates are kept in the document store: made, saved, made the default and deleted for the run. Header-only.
#pragma once

#include "document_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>
#include <tuple>

namespace standin {

class DemoGallery {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static QStringList kinds() {
        return {"Invoice",    "JobSheet", "Barcode", "PurchaseVoucher", "Voucher",
                "InvoicePos", "KOT",      "KotPos",  "JobSheetLabel"};
    }

    explicit DemoGallery(DocumentStore& store) : m_store(store) {
        Collection own;
        own.kind = kOwn;
        own.idPrefix = "tpl-own-";
        own.newestFirst = false;  // the gallery's cards in the order they were made
        own.searchFields = {"title"};
        own.queryFields = {{"type", "type"}, {"version", "version"}};
        m_store.define(own);
        seed();
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        const auto notFound = [] { return Reply{200, {{"success", false}, {"message", "Template not found"}}}; };
        if (path == QLatin1String("design-studio/template/designs") && method == QLatin1String("GET")) {
            QJsonArray out;
            if (query.queryItemValue("private") == QLatin1String("1")) {
                for (const QJsonObject& t : m_store.matching(kOwn, query)) out.append(t);
                return ok(out);
            }
            const QString type = query.queryItemValue("type");
            const qint64 version = query.queryItemValue("version").toLongLong();
            for (const QJsonValue& v : m_offered) {
                const QJsonObject t = v.toObject();
                if (t.value("type").toString() == type && t.value("version").toInteger(1) == version) out.append(t);
            }
            return ok(out);
        }
        if (path == QLatin1String("design-studio/template/default") && method == QLatin1String("POST")) {
            const std::optional<QJsonObject> chosen = m_store.find(kOwn, body.value("_id").toString());
            if (!chosen) return notFound();
            // One default per kind and generation.
            for (QJsonObject t : m_store.all(kOwn)) {
                if (t.value("type") != chosen->value("type") || t.value("version") != chosen->value("version"))
                    continue;
                t.insert("isDefault", t.value("_id") == chosen->value("_id"));
                m_store.replace(kOwn, t.value("_id").toString(), t);
            }
            return Reply{200, {{"success", true}, {"message", "Default applied"}}};
        }
        if (path == QLatin1String("design-studio/template/create") && method == QLatin1String("POST")) {
            QJsonObject t = body;
            t.remove("_id");
            t.remove("id");
            t.insert("isDefault", false);
            t.insert("isPrivate", true);
            if (!t.contains("version")) t.insert("version", 1);
            imported.append(body);
            return Reply{200, {{"success", true}, {"data", m_store.add(kOwn, t)}}};
        }
        if (path == QLatin1String("design-studio/template/update") && method == QLatin1String("PATCH")) {
            const QString id = body.value("_id").toString(body.value("id").toString());
            std::optional<QJsonObject> t = m_store.find(kOwn, id);
            if (!t) return notFound();
            // What the designer sends replaces its part; the default mark stays the gallery's.
            for (auto it = body.begin(); it != body.end(); ++it)
                if (it.key() != QLatin1String("id") && it.key() != QLatin1String("isDefault"))
                    t->insert(it.key(), it.value());
            return Reply{200, {{"success", true}, {"data", *m_store.replace(kOwn, id, *t)}}};
        }
        if (path.startsWith(QLatin1String("design-studio/template/")) && method == QLatin1String("DELETE")) {
            if (m_store.remove(kOwn, path.mid(int(qstrlen("design-studio/template/")))))
                return Reply{200, {{"success", true}}};
            return notFound();
        }
        return std::nullopt;
    }

    QJsonArray imported;  // every import body, in order

private:
    // What a template of `type` prints, as nodes of its generation: a heading, the document's
    // number and party, its lines and its total (a kitchen ticket: its number and dishes; a job
    // sheet: its number, customer and device; a label: the item and its price).
    static QJsonArray contentOf(const QString& type, int version) {
        int next = 0;
        const auto node = [&](const QString& kind, const QJsonObject& more = {}) {
            QJsonObject n{{"id", QStringLiteral("%1-%2").arg(kind).arg(++next)}, {"type", kind}};
            for (auto it = more.begin(); it != more.end(); ++it) n.insert(it.key(), it.value());
            return n;
        };
        // A caption and its value on one line: "Bill No: SA-9001". The engines print a text node's
        // value and then its title right after it (the title is a suffix), so the caption goes in
        // front of the placeholder in the value itself.
        const auto text = [&](const QString& caption, const QString& value) {
            return node("text", {{"value", caption.isEmpty() ? value : caption + QStringLiteral(": ") + value}});
        };
        // A table's column: (share, value, caption, right-aligned); the shares of a table make 12.
        using Columns = QList<std::tuple<int, QString, QString, bool>>;
        const auto tableV1 = [&](const Columns& columns) {
            QJsonArray children;
            for (const auto& [flex, value, title, right] : columns) {
                QJsonObject c{{"flex", flex}, {"value", value}, {"title", title}};
                if (right) c.insert("color", "Right");
                children.append(node("column", c));
            }
            return node("table",
                        {{"children", children},
                         {"tableStyles", QJsonArray{node("headerStyle", {{"fullWidth", true}}), node("itemStyle")}}});
        };
        // The second generation's tables as its designer saves them: a page's columns by width, with
        // an alignment each for heading, lines and footer, the header, item and footer styles and a
        // footer cell under each column; a receipt's columns by flex, aligned by `textAlign`.
        const bool receipt = type == "InvoicePos" || type == "KotPos";
        const auto tableV2 = [&](const Columns& columns) {
            const QString black = "0xFF000000", clear = "0x00FFFFFF";
            QJsonArray children, footer;
            for (const auto& [share, value, title, right] : columns) {
                const QString align = right ? "Right" : "Center";
                QJsonObject c{{"title", title}, {"titleArabic", ""}, {"value", value}};
                if (receipt) {
                    c.insert("flex", share);
                    c.insert("xAlignment", "Center");
                    c.insert("textAlign", right ? "Right" : "Left");
                } else {
                    c.insert("width", share);
                    c.insert("tableHeaderTextAlign", "Center");
                    c.insert("tableItemTextAlign", align);
                    c.insert("tableFooterTextAlign", align);
                }
                children.append(node("tbHead", c));
                footer.append(node("text", {{"title", ""}}));
            }
            QJsonObject table{{"children", children},
                              {"tableFooter", footer},
                              {"boarderWidth", 1},
                              {"fontSize", 10},
                              {"borderColor", black}};
            QJsonArray styles;
            if (receipt) {
                table.insert("fullWidth", true);
                styles = {node("headerStyle", {{"title", "Header Style"}, {"isBold", true}}),
                          node("itemStyle", {{"title", "Item Style"}}),
                          node("footerStyle", {{"title", "Footer Style"}})};
            } else {
                table.insert("showTableBorder", true);
                table.insert("showTableFooter", true);
                styles = {node("headerStyle", {{"title", "Header Style"},
                                               {"tableHeaderIsBold", true},
                                               {"tableHeaderTextColor", black},
                                               {"tableHeaderBorderColor", black},
                                               {"tableHeaderBgColor", clear},
                                               {"fontSize", 10},
                                               {"boarderWidth", 1},
                                               {"tableHeaderPadding", 1}}),
                          node("itemStyle", {{"title", "Item Style"},
                                             {"textAlign", "Center"},
                                             {"tableItemTextColor", black},
                                             {"tableItemBorderColor", black},
                                             {"tableItemBgColor", clear},
                                             {"fontSize", 10},
                                             {"boarderWidth", 1},
                                             {"tableItemPadding", 1},
                                             {"tableItemColorMode", "All Row"},
                                             {"tableItemBgColor2", clear}}),
                          node("footerStyle", {{"title", "Footer Style"},
                                               {"tableFooterTextColor", black},
                                               {"tableFooterBorderColor", black},
                                               {"tableFooterBgColor", clear},
                                               {"fontSize", 10},
                                               {"boarderWidth", 1},
                                               {"tableFooterPadding", 1}})};
            }
            table.insert("tableStyles", styles);
            return node("table", table);
        };
        const auto table = [&](const Columns& columns) { return version == 2 ? tableV2(columns) : tableV1(columns); };
        const bool kitchen = type == "KOT" || type == "KotPos";
        const bool jobSheet = type == "JobSheet" || type == "JobSheetLabel";
        const bool purchase = type == "PurchaseVoucher";
        QJsonArray nodes{text({}, "$businessName")};
        if (kitchen) {
            nodes << text("KOT No", "$kotNumber") << text("Table", "$table")
                  << table({{9, "$itemName", "Item", false}, {3, "$qty", "Qty", true}});
        } else if (jobSheet) {
            // A job sheet's own keys ("$jobSheetDevice" and "$jobSheetStatus" are a sale's, for the job
            // it bills).
            nodes << text("Job Sheet", "$jobSheetNo") << text("Customer", "$customerName") << text("Device", "$device")
                  << text("Status", "$status");
        } else if (type == "Barcode") {
            // A variant's label names it ("Cotton Shirt Red M"), carries its code as a Code 128 barcode
            // with the code printed under it, and its price.
            const QJsonObject code =
                version == 2
                    ? QJsonObject{{"value", "$sku"},
                                  {"barcodeType", "Code128"},
                                  {"showBarcodeValue", true},
                                  {"width", 110},
                                  {"height", 36}}
                    : QJsonObject{
                          {"value", "$sku"}, {"color", "Code128"}, {"topBorder", true}, {"width", 110}, {"height", 36}};
            nodes << text({}, "$itemName $variation1Value $variation2Value $variation3Value") << node("barcode", code)
                  << text("Price", "$salePrice");
        } else if (type == "Voucher") {
            // Its kind ("Payment Voucher"), the cash or bank it passes through, and a line for each
            // account with its debit or credit (the party paid, a journal's sides).
            nodes << text({}, "$title") << text("Voucher No", "$voucherNumber") << text("Date", "$date")
                  << text("Cash/Bank", "$payeeAccount")
                  << table({{1, "$sNo", "#", false},
                            {4, "$payee", "Account", false},
                            {3, "$narration", "Narration", false},
                            {2, "$debitAmount", "Dr", true},
                            {2, "$creditAmount", "Cr", true}})
                  << text("Total", "$total") << text("Narration", "$description");
        } else if (purchase) {
            // A purchase at its own prices: the rate before tax, the tax and the amount paid for each line.
            nodes << text({}, "$getTitle") << text("Voucher No", "$invoiceNumber") << text("Date", "$invoiceDate")
                  << text("Supplier", "$supplierName") << text("Supplier Bill No", "$refNo")
                  << table({{1, "$sNo", "#", false},
                            {4, "$itemName", "Item", false},
                            {1, "$quantity", "Qty", true},
                            {2, "$unitPrice_exc", "Rate", true},
                            {2, "$taxAmount", "Tax", true},
                            {2, "$totalAmount", "Amount", true}})
                  << text("Tax", "$totalTaxAmount") << text("Total", "$totalAmount");
        } else {
            // The title says what the document is ("Tax Invoice (B2C)", a return's "Revised Tax
            // Invoice (B2C)"); a return names the sale it takes back as its reference.
            nodes << text({}, "$invoiceTitle") << text("Bill No", "$invoiceNumber") << text("Date", "$invoiceDate")
                  << text("Ref No", "$refNo") << text("Customer", "$customerName");
            // A tax invoice names its buyer's GSTIN and state (a B2B sale's input tax rests on them).
            if (type == "InvoicePos" || type == "Invoice")
                nodes << text("GSTIN", "$customerGstInUin") << text("State", "$customerStateName");
            nodes << table({{1, "$sNo", "#", false},
                            {6, "$itemName", "Item", false},
                            {2, "$quantity", "Qty", true},
                            {3, "$totalAmount", "Amount", true}})
                  << text("Total", "$totalAmount");
            // A sale's payments: what was paid (a return's refund) and the change given back on a split
            // payment over the total.
            if (type == "InvoicePos" || type == "Invoice")
                nodes << text("Paid", "$receivedAmount") << text("Change", "$changeAmount") << node("taxTable")
                      << text({}, "Thank you, visit again");
        }
        return nodes;
    }

    static QJsonObject templateOf(const QString& id, const QString& title, const QString& type, int version,
                                  bool isDefault) {
        const bool roll =
            type == QLatin1String("InvoicePos") || type == QLatin1String("KOT") || type == QLatin1String("KotPos");
        const QString content =
            QString::fromUtf8(QJsonDocument(contentOf(type, version)).toJson(QJsonDocument::Compact));
        // Labels four across and five down an A4 sheet, as a label sheet is bought.
        const bool labels = type == QLatin1String("Barcode");
        return {{"_id", id},
                {"noOfItemPerPage", labels ? 20 : QJsonValue()},
                {"noOfItemPerRow", labels ? 4 : QJsonValue()},
                {"title", title},
                {"type", type},
                {"version", version},
                {"pageFormat", roll ? "Roll80" : "A4"},
                {"isDefault", isDefault},
                {"thumbnail", ""},
                {"margin", 10},
                {"horizontalPadding", 12},
                {"verticalPadding", 8},
                {"itemLinePerPage", 20},
                {"widgetLines", version == 1 ? content : QJsonValue()},
                {"widgetLinesV2", version == 2 ? content : QJsonValue()},
                {"externalImages", QJsonArray{}}};
    }

    void seed() {
        for (const QString& kind : kinds()) {
            for (int version : {1, 2}) {
                const QString tail = QStringLiteral("%1-v%2").arg(kind.toLower()).arg(version);
                const QString generation = version == 2 ? QStringLiteral(" V2") : QString();
                m_store.seed(kOwn,
                             templateOf("tpl-own-a-" + tail, kind + " Classic" + generation, kind, version, true));
                m_store.seed(kOwn,
                             templateOf("tpl-own-b-" + tail, kind + " Compact" + generation, kind, version, false));
                m_offered.append(templateOf("tpl-off-a-" + tail, kind + " Modern" + generation, kind, version, false));
                m_offered.append(templateOf("tpl-off-b-" + tail, kind + " Elegant" + generation, kind, version, false));
                m_offered.append(templateOf("tpl-off-c-" + tail, kind + " Minimal" + generation, kind, version, false));
            }
        }
    }

    static constexpr const char* kOwn = "template";
    DocumentStore& m_store;
    QJsonArray m_offered;  // what the service offers to import; not the business's
};

}  // namespace standin
