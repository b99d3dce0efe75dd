// The demo business's books: one posting rule per kind of kept document, written as journal lines
// (account, debit, credit), and one rule for the stock each moves. Balances (demo_ledger.h), the
// ledgers, the all-in-one ledger, the day book, payables and receivables (demo_ledgers.h), the
// statements (demo_statements.h), the DSEP report (demo_reports.h) and the stock reports
// (demo_stock_reports.h) all read these, so they agree with each other by construction.
//
// The rules (T = the document's "finalTotal", X = its "taxValue", the GST it carries; the party is
// its customer or supplier, or "Cash Customer" / "Cash Supplier" when it names none):
//   sale                    Dr party T, Cr Sales T-X, Cr Output GST X;  each payment: Dr the cash or bank account, Cr
//   party sales return            Dr Sales Returns T-X, Dr Output GST X, Cr party T;  each refund: Dr party, Cr cash or
//   bank purchase                Dr Purchases T-X, Dr Input GST X, Cr party T;  each payment: Dr party, Cr cash or bank
//   purchase return         Dr party T, Cr Purchase Returns T-X, Cr Input GST X;  each refund: Dr cash or bank, Cr
//   party expense purchase        Dr Expense Purchases T-X, Dr Input GST X, Cr party T;  payments as a purchase's
//   expense purchase return Dr party T, Cr Expense Purchases T-X, Cr Input GST X;  refunds as a purchase return's
// So Sales, Purchases and Expense Purchases hold what the goods fetched or cost before tax, and the
// tax charged and paid stands in its own accounts ("Duties & Taxes"), as a GST return reads them.
// A return tied to its document ("ogSaleId", "ogPurchaseId") is set against what that document still
// owes; what it exceeds that by is refunded when the return says it is paid and brings no payment of
// its own (from the account the document was paid with), else owed to the party (see `completeReturn`).
//   expense (the expense report's vouchers)  Dr Expenses, Cr Cash
//   payment, receipt        each line: Dr its "to", Cr its "from"
//   journal                 each line: Dr (journalDebit) or Cr (journalCredit) its account
//   landed cost             each charge: Dr Landed Costs, Cr the charge's account
//   physical stock          each counted line: Dr Stock-in-hand, Cr Stock Shortage & Excess by its
//                             difference at its unit cost (a loss the other way round)
//   closing stock           per location, dated now: Dr Stock-in-hand, Cr Change in Stock by what the
//                             stock held is worth (the stock report's "Inventory Value (Purchase
//                             Cost)") over what Stock-in-hand holds before it (see `closingStock`)
//   opening stock of a product made after the books opened  Dr Stock-in-hand, Cr Capital Account, each
//                             line's opening quantity at its purchase price (see `openingStockOfNewProducts`)
//   a receipt's or payment's bill-wise lines ("bbbmLines") settle the bills they name, as a
//                             settlement does (see `settledFor`); the money is the voucher's own lines
//   quotation, bill-by-bill settlement (it settles dues only), stock journal, stock transfer,
//   production, day register: no lines of their own (their stock moves show in the closing stock).
// The goods bought are costed as bought ("Purchases") and the stock is valued as a periodic account
// is closed: Stock-in-hand opens at what the stock held was worth when the demo started (against the
// capital) and closes at what it is worth now, the difference a cost ("Change in Stock", with the
// purchases), so the balance sheet's stock is the stock report's value.
// A payment line's money side is whichever of its "to" and "from" is not the party (by id, else by
// name in the chart; Cash when neither names one), so a refund booked either way round goes the
// right way.
//
// Opening balances: every seeded balance is what the account holds today, after the seeded
// documents; its opening is that less what those documents book (per location for the cash and bank
// accounts, at the account's own location otherwise). Income and expense accounts open at nothing.
// "Capital Account" opens each location with the other side of its openings, so the openings balance.
//
// Stock: a sale takes out, a sales return puts back, a purchase puts in (batch by batch), a purchase
// return takes out, a count moves by its difference, a stock journal takes out of its consumed
// batches and puts into its generated ones, a transfer moves from one location's batch to the
// other's, a production voucher takes out its consumed lines at the source and puts its generated
// lines in at the target, a job sheet's spare is out from its allotment until its return is received. Header-only.
#pragma once

#include "demo_accounts.h"
#include "document_store.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace standin {

// One line of a journal entry: an account debited or credited.
struct JournalLine {
    QString account;
    double debit = 0, credit = 0;
    double net() const { return debit - credit; }
};

// One journal entry: a document, one payment line of a document, or one line of a voucher.
struct JournalEntry {
    QString kind;        // what the ledgers call it: "sale", "saleReturn", "purchase", "purchaseReturn",
                         // "expensePurchase", "expensePurchaseReturn", "payment", "receipt", "journal",
                         // "expense", "landedCost"
    QString storeKind;   // the document's collection
    QString id, number;  // the document's
    QString lineId;      // the payment or voucher line's own id (empty for the document itself)
    QDateTime date;
    QString location;
    QString description;
    QString party;  // a document's party; a payment's party side
    QString money;  // a payment's cash or bank side
    QJsonObject doc;
    QList<JournalLine> lines;
};

// One move of a product's stock at a location, by a document line.
struct StockMove {
    QString storeKind, id, number;
    QString voucherType;  // as the movement report names it: "Sales", "Purchase", "Stock Journal", …
    QDateTime date;
    QString location, product, productName, sku;
    QJsonObject batch;  // the batch named ("_id" empty when none), with what the document says of it
    QString party, partyName;
    double quantity = 0;  // + in, - out
    double unitPrice = 0;
    bool isReturn = false;
};

class DemoBooks {
public:
    // The business's own ledgers the documents post to (not in the chart).
    static constexpr const char* kSales = "books-sales";
    static constexpr const char* kSalesReturns = "books-sales-returns";
    static constexpr const char* kPurchases = "books-purchases";
    static constexpr const char* kPurchaseReturns = "books-purchase-returns";
    static constexpr const char* kExpensePurchases = "books-expense-purchases";
    static constexpr const char* kExpenses = "books-expenses";
    static constexpr const char* kLandedCosts = "books-landed-costs";
    static constexpr const char* kCapital = "books-capital";
    static constexpr const char* kCashCustomer = "books-cash-customer";
    static constexpr const char* kCashSupplier = "books-cash-supplier";
    static constexpr const char* kStock = "books-stock";
    static constexpr const char* kStockChange = "books-stock-change";
    static constexpr const char* kStockAdjustment = "books-stock-adjustment";
    static constexpr const char* kCash = "a-cash";
    // The GST accounts of the chart ("Duties & Taxes", demo_accounts.h): charged on sales, paid on buying.
    static constexpr const char* kOutputTax = "ac-output-gst";
    static constexpr const char* kInputTax = "ac-input-gst";

    using ExtraEntries = std::function<QList<JournalEntry>()>;

    DemoBooks(DocumentStore& store, DemoAccounts& accounts) : m_store(store), m_accounts(accounts) {}

    // The business's locations, as the books opened them.
    const QStringList& locations() const { return m_locations; }

    // Entries that live outside the store (the expense report's vouchers).
    void addSource(ExtraEntries source) {
        m_sources.append(std::move(source));
        m_posted.reset();
    }

    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }

    // Name and statement group of any account the books post to.
    struct Ledger {
        QString name, group;
    };
    Ledger ledger(const QString& id) const {
        static const QHash<QString, Ledger> own{
            {kSales, {"Sales", "Sales Accounts"}},
            {kSalesReturns, {"Sales Returns", "Sales Accounts"}},
            {kPurchases, {"Purchases", "Purchase Accounts"}},
            {kPurchaseReturns, {"Purchase Returns", "Purchase Accounts"}},
            {kLandedCosts, {"Landed Costs", "Purchase Accounts"}},
            {kExpensePurchases, {"Expense Purchases", "Indirect Expenses"}},
            {kExpenses, {"Expenses", "Indirect Expenses"}},
            {kCapital, {"Capital Account", "Capital Accounts"}},
            {kCashCustomer, {"Cash Customer", "Sundry Debtors"}},
            {kCashSupplier, {"Cash Supplier", "Sundry Creditors"}},
            {kStock, {"Stock-in-hand", "Current Assets"}},
            {kStockChange, {"Change in Stock", "Purchase Accounts"}},
            {kStockAdjustment, {"Stock Shortage & Excess", "Indirect Expenses"}},
        };
        if (own.contains(id)) return own.value(id);
        const QJsonObject a = m_accounts.account(id);
        if (!a.isEmpty()) return {a.value("name").toString(), groupTitle(a.value("type").toString())};
        const auto named = m_names.constFind(id);
        return {named == m_names.cend() ? id : named.value().first,
                named == m_names.cend() ? QStringLiteral("Other Accounts") : named.value().second};
    }
    static QString groupTitle(const QString& type) {
        if (type == QLatin1String("sundry-debtors")) return QStringLiteral("Sundry Debtors");
        if (type == QLatin1String("sundry-creditors")) return QStringLiteral("Sundry Creditors");
        return type.isEmpty() ? QStringLiteral("Other Accounts") : type;
    }
    // Income and expense groups: the profit and loss, not the balance sheet.
    static bool isNominal(const QString& group) {
        static const QStringList nominal{
            "Sales Accounts", "Purchase Accounts", "Direct Expenses",        "Indirect Expenses",
            "Direct Income",  "Indirect Income",   "Expenses (Direct/Mfg.)", "Expenses (Indirect/Admin.)",
            "Misc. Expenses"};
        return nominal.contains(group);
    }
    static bool isIncome(const QString& group) {
        return group == QLatin1String("Direct Income") || group == QLatin1String("Indirect Income");
    }

    // The entries one document posts.
    QList<JournalEntry> entriesOf(const QString& kind, const QJsonObject& d) const {
        if (kind == "sale") {
            const bool ret = d.value("isSaleReturn").toBool();
            return document(kind, d, ret ? "saleReturn" : "sale", "customer", kCashCustomer, "invoiceNo", "saleDate",
                            ret ? kSalesReturns : kSales, kOutputTax, /*partyDebited=*/!ret);
        }
        if (kind == "purchase") {
            const bool ret = d.value("isPurchaseReturn").toBool();
            return document(kind, d, ret ? "purchaseReturn" : "purchase", "supplier", kCashSupplier, "voucherNo",
                            "purchaseDate", ret ? kPurchaseReturns : kPurchases, kInputTax, ret);
        }
        if (kind == "expensePurchase") {
            const bool ret = d.value("isPurchaseReturn").toBool();
            return document(kind, d, ret ? "expensePurchaseReturn" : "expensePurchase", "supplier", kCashSupplier,
                            "voucherNo", "purchaseDate", kExpensePurchases, kInputTax, ret);
        }
        if (kind == "voucher") return voucher(d);
        if (kind == "physicalStockVoucher") return count(d);
        if (kind == "landedCostVoucher") return landedCost(d);
        return {};
    }

    // Every entry of what is kept, oldest first.
    // The documents' entries are worked out again only when the store has changed since (every
    // report asks for them, and over a long catalogue or list they were most of its answer); the
    // closing stock, dated now, each time.
    QList<JournalEntry> entries() const {
        if (!m_posted || m_postedRevision != m_store.revision()) {
            QList<JournalEntry> out;
            for (const char* kind :
                 {"sale", "purchase", "expensePurchase", "voucher", "landedCostVoucher", "physicalStockVoucher"})
                if (m_store.has(kind))
                    for (const QJsonObject& d : m_store.all(kind)) out += entriesOf(kind, d);
            for (const ExtraEntries& source : m_sources) out += source();
            out += openingStockOfNewProducts();
            std::stable_sort(out.begin(), out.end(),
                             [](const JournalEntry& a, const JournalEntry& b) { return a.date < b.date; });
            m_posted = std::move(out);
            m_postedRevision = m_store.revision();
        }
        QList<JournalEntry> out = *m_posted;
        out += closingStock(out);
        return out;
    }

    // A product made after the books opened enters its opening stock as the service books it: Dr
    // Stock-in-hand, Cr Capital Account, each line's opening quantity at its purchase price before
    // tax, at the line's location, dated when the product was made. So the closing stock meets it in
    // Stock-in-hand and books no profit for goods that were never bought.
    QList<JournalEntry> openingStockOfNewProducts() const {
        QList<JournalEntry> out;
        if (!m_opened || !m_stockValue || !m_store.has(kProduct)) return out;
        for (const QJsonObject& p : m_store.all(kProduct)) {
            const QString id = p.value("_id").toString();
            if (m_seededProducts.contains(id)) continue;
            const QJsonArray lines = p.value("variationLines").toArray();
            QHash<QString, double> worth;  // location → value
            QStringList order;
            for (const QJsonValue& v : lines) {
                const QJsonObject line = v.toObject();
                const double qty = line.contains("openingStock")
                                       ? line.value("openingStock").toDouble()
                                       : (lines.size() == 1 ? p.value("openingStock").toDouble() : 0);
                const double value = std::round(qty * line.value("purchasePriceExc").toDouble() * 10000) / 10000;
                if (value == 0) continue;
                const QString at = line.value("location").toString(QStringLiteral("l-kochi"));
                if (!worth.contains(at)) order << at;
                worth[at] += value;
            }
            for (const QString& at : order) {
                JournalEntry e;
                e.kind = e.storeKind = QStringLiteral("openingStock");
                e.id = id;
                e.number = p.value("sku").toString();
                e.date = dateOf(p, "createdAt");
                e.location = at;
                e.description = QStringLiteral("Opening stock of %1").arg(p.value("name").toString());
                e.party = QString::fromLatin1(kCapital);
                e.lines = {{QString::fromLatin1(kStock), worth.value(at), 0},
                           {QString::fromLatin1(kCapital), 0, worth.value(at)}};
                out.append(e);
            }
        }
        return out;
    }
    static constexpr const char* kProduct = "product";

    // Per location, dated now: Stock-in-hand brought to what the stock held is worth, against Change
    // in Stock (none when it is worth what Stock-in-hand holds).
    QList<JournalEntry> closingStock(const QList<JournalEntry>& posted) const {
        QList<JournalEntry> out;
        if (!m_stockValue) return out;
        const QDateTime now = QDateTime::currentDateTime();
        for (const QString& at : m_locations) {
            double held = opening(QString::fromLatin1(kStock), at);
            for (const JournalEntry& e : posted)
                if (e.location == at)
                    for (const JournalLine& l : e.lines)
                        if (l.account == QLatin1String(kStock)) held += l.net();
            const double change = std::round((stockValueAt(at) - held) * 10000) / 10000;
            if (change == 0) continue;
            JournalEntry e;
            e.kind = e.storeKind = QStringLiteral("closingStock");
            e.id = QStringLiteral("closing-stock-") + at;
            e.number = QStringLiteral("Closing Stock");
            e.date = now.addSecs(1);  // after every entry of the moment
            e.location = at;
            e.description = QStringLiteral("Closing stock at purchase cost");
            e.party = QString::fromLatin1(kStockChange);
            e.lines = {{QString::fromLatin1(kStock), std::max(change, 0.0), std::max(-change, 0.0)},
                       {QString::fromLatin1(kStockChange), std::max(-change, 0.0), std::max(change, 0.0)}};
            out.append(e);
        }
        return out;
    }

    // What the stock at `at` is worth now, worked out again only when the store has changed since.
    double stockValueAt(const QString& at) const {
        if (m_stockValuesRevision != m_store.revision()) {
            m_stockValues.clear();
            m_stockValuesRevision = m_store.revision();
        }
        const auto known = m_stockValues.constFind(at);
        if (known != m_stockValues.cend()) return known.value();
        const double value = m_stockValue(at);
        m_stockValues.insert(at, value);
        return value;
    }

    // The opening balance of an account at a location (every location when empty), debit positive.
    double opening(const QString& account, const QString& location = {}) const {
        return m_accounts.openingOf(account, location);
    }
    // Every account with an opening balance or a line, in the order first met: the chart's first.
    QStringList accountIds(const QList<JournalEntry>& all) const {
        QStringList ids;
        QSet<QString> seen;
        const auto add = [&](const QString& id) {
            if (!id.isEmpty() && !seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
        };
        for (const QJsonObject& a : m_accounts.accounts()) add(a.value("_id").toString());
        for (auto it = m_accounts.openings().cbegin(); it != m_accounts.openings().cend(); ++it)
            add(it.key().section(QLatin1Char('@'), 0, 0));
        for (const JournalEntry& e : all)
            for (const JournalLine& l : e.lines) add(l.account);
        return ids;
    }

    // Works out the openings from the seeded balances and what the seeded documents book, and gives
    // the chart its balances (see the header). `locations`: the business's; `seededByLocation`: the
    // accounts whose seeded balance is per location (cash and bank).
    // `stockValue`: what each location's stock is worth now (the closing stock's valuation), which
    // Stock-in-hand opens with.
    void open(const QStringList& locations, const QHash<QString, QHash<QString, double>>& seededByLocation,
              const std::function<double(const QString&)>& stockValue = {}) {
        m_stockValue = stockValue;
        m_posted.reset();
        m_stockValues.clear();
        m_stockValuesRevision = ~quint64(0);
        QHash<QString, double> booked;  // "<account>@<location>"
        QHash<QString, double> bookedTotal;
        for (const JournalEntry& e : entries())
            for (const JournalLine& l : e.lines) {
                booked[l.account + QLatin1Char('@') + e.location] += l.net();
                bookedTotal[l.account] += l.net();
            }
        QHash<QString, double> opening;
        for (const QJsonObject& a : m_accounts.accounts()) {
            const QString id = a.value("_id").toString();
            if (isNominal(groupTitle(a.value("type").toString()))) continue;
            if (seededByLocation.contains(id)) {
                for (const QString& at : locations)
                    opening[id + QLatin1Char('@') + at] =
                        seededByLocation.value(id).value(at) - booked.value(id + QLatin1Char('@') + at);
                continue;
            }
            // An account seeded without a balance opened at nothing.
            if (!a.contains("balance")) continue;
            const QJsonArray own = a.value("locations").toArray();
            const QString home = own.isEmpty() ? locations.value(0) : own.first().toString();
            opening[id + QLatin1Char('@') + home] = a.value("balance").toDouble() - bookedTotal.value(id);
        }
        // Stock-in-hand opens at the stock's worth less what the seeded counts posted to it.
        if (m_stockValue)
            for (const QString& at : locations) {
                double counted = 0;
                if (m_store.has("physicalStockVoucher"))
                    for (const QJsonObject& d : m_store.all("physicalStockVoucher"))
                        for (const JournalEntry& e : count(d))
                            if (e.location == at)
                                for (const JournalLine& l : e.lines)
                                    if (l.account == QLatin1String(kStock)) counted += l.net();
                opening[QString::fromLatin1(kStock) + QLatin1Char('@') + at] = m_stockValue(at) - counted;
            }
        // The products of the catalogue now: their stock is in Stock-in-hand's opening above; one
        // made later brings its opening stock in its own entry (`openingStockOfNewProducts`).
        m_seededProducts.clear();
        if (m_store.has(kProduct))
            for (const QJsonObject& p : m_store.all(kProduct)) m_seededProducts.insert(p.value("_id").toString());
        m_locations = locations;
        for (const QString& at : locations) {
            double sum = 0;
            for (auto it = opening.cbegin(); it != opening.cend(); ++it)
                if (it.key().section(QLatin1Char('@'), 1) == at) sum += it.value();
            opening[QString::fromLatin1(kCapital) + QLatin1Char('@') + at] = -sum;
        }
        m_accounts.open(opening, booked);
        m_opened = true;
        m_posted.reset();  // worked out while opening, before new products' opening stock counted
    }

    // What a document still owes: its total less what was paid with it and what settlements took off.
    double dueOf(const QJsonObject& d, double settled) const {
        double paid = 0;
        for (const QJsonValue& p : d.value("paymentLines").toArray()) paid += p.toObject().value("amount").toDouble();
        const double due = d.value("finalTotal").toDouble() - paid - settled;
        return due > 0.004 ? std::round(due * 10000) / 10000 : 0.0;
    }

    // What the kept bill-by-bill settlements, and the bill-wise lines of the kept receipts and
    // payments, took off a document.
    double settledFor(const QString& id) const {
        double settled = 0;
        if (id.isEmpty()) return settled;
        if (m_store.has(kSettlement))
            for (const QJsonObject& s : m_store.all(kSettlement))
                for (const QJsonValue& l : s.value("voucherLines").toArray())
                    if (l.toObject().value("voucherId").toString() == id)
                        settled += l.toObject().value("amount").toDouble();
        if (m_store.has(kVoucher))
            for (const QJsonObject& v : m_store.all(kVoucher))
                for (const QString& bill : billsOf(v))
                    if (bill == id) settled += allocatedTo(v, id);
        return settled;
    }
    static constexpr const char* kSettlement = "settlement";
    static constexpr const char* kVoucher = "voucher";
    // The bills a receipt or payment allocates to, line by line ("bbbmLines"), each once.
    static QStringList billsOf(const QJsonObject& voucher) {
        QStringList out;
        const QString type = voucher.value("type").toString();
        if (type != QLatin1String("receipt") && type != QLatin1String("payment")) return out;
        for (const QJsonValue& l : voucher.value("transactionLines").toArray())
            for (const QJsonValue& b : l.toObject().value("bbbmLines").toArray()) {
                const QString id = idOf(b.toObject().value("voucher_Id"));
                if (!id.isEmpty() && !out.contains(id)) out << id;
            }
        return out;
    }
    // What a receipt or payment allocates to one bill over all its lines.
    static double allocatedTo(const QJsonObject& voucher, const QString& bill) {
        double sum = 0;
        for (const QJsonValue& l : voucher.value("transactionLines").toArray())
            for (const QJsonValue& b : l.toObject().value("bbbmLines").toArray())
                if (idOf(b.toObject().value("voucher_Id")) == bill) sum += b.toObject().value("amountPaid").toDouble();
        return sum;
    }

    // The stock one document moves.
    static QList<StockMove> stockMovesOf(const QString& kind, const QJsonObject& d) {
        QList<StockMove> out;
        const auto move = [&](const QString& type, const QString& location, const QJsonObject& line,
                              const QJsonObject& batch, double qty, double price, const QJsonValue& party,
                              const char* dateField, bool isReturn) {
            if (qty == 0) return;
            const QJsonObject product =
                line.value("product").isObject() ? line.value("product").toObject() : line.value("item").toObject();
            StockMove m;
            m.storeKind = kind;
            m.id = d.value("_id").toString();
            m.number = d.value(kind == "sale" ? "invoiceNo" : "voucherNo").toString();
            m.voucherType = type;
            m.date = dateOf(d, dateField);
            m.location = location;
            m.product = idOf(line.value("product").isUndefined() ? line.value("item") : line.value("product"));
            m.productName = product.value("name").toString();
            m.sku = product.value("sku").toString();
            m.batch = batch;
            m.party = idOf(party);
            m.partyName = party.toObject().value("name").toString();
            m.quantity = qty;
            m.unitPrice = price;
            m.isReturn = isReturn;
            if (!m.product.isEmpty()) out.append(m);
        };
        const QString location = idOf(d.value("location"));
        if (kind == "sale") {
            const bool ret = d.value("isSaleReturn").toBool();
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const QJsonValue batch = line.value("variation_id");
                move(ret ? "Sales Return" : "Sales", location, line,
                     batch.isObject() ? batch.toObject() : QJsonObject{{"_id", batch.toString()}},
                     (ret ? 1 : -1) * line.value("quantity").toDouble(), line.value("unit_price").toDouble(),
                     d.value("customer"), "saleDate", ret);
            }
        } else if (kind == "purchase") {
            const bool ret = d.value("isPurchaseReturn").toBool();
            const int way = ret ? -1 : 1;
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const double qty = quantityOf(line), price = line.value("unit_price_exc_tax").toDouble();
                // Each batch its quantity; what the batches do not account for, the product alone.
                double batched = 0;
                for (const QJsonValue& b : line.value("variations").toArray()) {
                    batched += b.toObject().value("purchaseQty").toDouble();
                    move(ret ? "Purchase Return" : "Purchase", location, line, b.toObject(),
                         way * b.toObject().value("purchaseQty").toDouble(), price, d.value("supplier"), "purchaseDate",
                         ret);
                }
                if (qty > batched)
                    move(ret ? "Purchase Return" : "Purchase", location, line, {}, way * (qty - batched), price,
                         d.value("supplier"), "purchaseDate", ret);
            }
        } else if (kind == "physicalStockVoucher") {
            for (const QJsonValue& l : d.value("adjustmentLines").toArray()) {
                const QJsonObject line = l.toObject();
                move("Physical Stock", location, line, line.value("variation").toObject(),
                     line.value("diffQuantity").toDouble(), line.value("unitPurchaseCostExc").toDouble(), {}, "date",
                     false);
            }
        } else if (kind == "stockJournal") {
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const bool consumed = line.value("actionType").toString() == "Consumed";
                move("Stock Journal", idOf(d.value(consumed ? "consumedLocation" : "generatedLocation")), line,
                     line.value("variation").toObject(), (consumed ? -1 : 1) * line.value("quantity").toDouble(),
                     line.value("unitPrice").toDouble(), {}, "date", false);
            }
        } else if (kind == "stockTransfer") {
            // Out of the batch at From, into the receiving batch at To (made with the source's prices).
            const QString to = idOf(d.value("toLocation"));
            for (const QJsonValue& l : d.value("itemLines").toArray()) {
                const QJsonObject line = l.toObject();
                const QJsonObject source = line.value("variation_id").toObject();
                const double qty = line.value("quantity").toDouble(),
                             price = line.value("unit_price_exc_tax").toDouble();
                move("Stock Transfer", location, line, source, -qty, price, {}, "date", false);
                QJsonObject target = source;
                target.insert("_id", line.value("toVariation_id").toString());
                target.insert("location", to);
                move("Stock Transfer", to, line, target, qty, price, {}, "date", false);
            }
        } else if (kind == "jobSheet") {
            // A spare is out of the store from its allotment to the technician until its return is
            // received; used, it stays out.
            static const QStringList away{"Allotted", "Received By Technician", "Used", "Returned By Technician"};
            const QString at =
                idOf(d.value("location")).isEmpty() ? QStringLiteral("l-kochi") : idOf(d.value("location"));
            for (const QJsonValue& l : d.value("sparesUsed").toArray()) {
                const QJsonObject line = l.toObject();
                if (!away.contains(line.value("currentStatus").toString())) continue;
                StockMove m;
                m.storeKind = kind;
                m.id = d.value("_id").toString();
                m.number = d.value("jobSheetNo").toString();
                m.voucherType = QStringLiteral("Spares");
                m.date = dateOf(d, "updatedAt");
                m.location = at;
                m.product = idOf(line.value("item"));
                m.productName = line.value("item").toObject().value("name").toString();
                m.sku = line.value("item").toObject().value("sku").toString();
                m.party = idOf(d.value("customer"));
                m.partyName = d.value("customer").toObject().value("name").toString();
                m.quantity = -line.value("qty").toDouble();
                m.unitPrice = line.value("cost").toDouble();
                if (!m.product.isEmpty() && m.quantity != 0) out.append(m);
            }
        } else if (kind == "productionVoucher") {
            const QString source = idOf(d.value("sourceLocation")), target = idOf(d.value("targetLocation"));
            for (const QJsonValue& l : d.value("consumedLines").toArray()) {
                const QJsonObject line = l.toObject();
                double batched = 0;
                for (const QJsonValue& v : line.value("variations").toArray()) {
                    const QJsonObject taken = v.toObject();
                    batched += taken.value("quantity").toDouble();
                    move("Production", source, line, taken.value("variation").toObject(),
                         -taken.value("quantity").toDouble(), line.value("rate").toDouble(), {}, "endDate", false);
                }
                const double qty = line.value("quantity").toDouble() + line.value("wastage").toDouble();
                if (qty > batched)
                    move("Production", source, line, line.value("variation").toObject(), -(qty - batched),
                         line.value("rate").toDouble(), {}, "endDate", false);
            }
            for (const QJsonValue& l : d.value("generatedLines").toArray()) {
                const QJsonObject line = l.toObject();
                move("Production", target, line, line.value("variation").toObject(), line.value("quantity").toDouble(),
                     line.value("rate").toDouble(), {}, "endDate", false);
            }
        }
        return out;
    }
    static bool movesStock(const QString& kind) {
        static const QStringList kinds{"sale",         "purchase",      "physicalStockVoucher",
                                       "stockJournal", "stockTransfer", "productionVoucher",
                                       "jobSheet"};
        return kinds.contains(kind);
    }
    // Every stock move of what is kept, oldest first.
    QList<StockMove> stockMoves() const {
        QList<StockMove> out;
        for (const char* kind : {"sale", "purchase", "physicalStockVoucher", "stockJournal", "stockTransfer",
                                 "productionVoucher", "jobSheet"})
            if (m_store.has(kind))
                for (const QJsonObject& d : m_store.all(kind)) out += stockMovesOf(kind, d);
        std::stable_sort(out.begin(), out.end(),
                         [](const StockMove& a, const StockMove& b) { return a.date < b.date; });
        return out;
    }

    static double quantityOf(const QJsonObject& line) {
        return line.contains("qty") ? line.value("qty").toDouble() : line.value("quantity").toDouble();
    }
    static QDateTime dateOf(const QJsonObject& d, const char* field) {
        QDateTime t = QDateTime::fromString(d.value(field).toString(), Qt::ISODate);
        if (!t.isValid()) t = QDateTime::fromString(d.value("date").toString(), Qt::ISODate);
        if (!t.isValid()) t = QDateTime::fromString(d.value("createdAt").toString(), Qt::ISODate);
        return t;
    }

    // A party named by a document but not in the chart keeps its name and group for the statements.
    void remember(const QString& id, const QString& name, const QString& group) const {
        if (!id.isEmpty() && m_accounts.account(id).isEmpty() && !m_names.contains(id))
            m_names.insert(id, {name, group});
    }

    // The cash or bank side of a payment line: whichever of its "to" and "from" is not the party
    // (Cash when neither names another account).
    QString moneyOf(const QJsonObject& pay, const QString& party) const {
        for (const char* side : {"to", "from"}) {
            const QString a = named(pay.value(side));
            if (!a.isEmpty() && a != party) return a;
        }
        return QString::fromLatin1(kCash);
    }

    // ---- returns tied to their documents ----
    static bool isReturn(const QString& kind, const QJsonObject& d) {
        return d.value(kind == QLatin1String("sale") ? "isSaleReturn" : "isPurchaseReturn").toBool();
    }
    // The document a return takes back (a sale return names it whole, a purchase return by id).
    static QString ogOf(const QString& kind, const QJsonObject& d) {
        if (!isReturn(kind, d)) return {};
        return idOf(d.value(kind == QLatin1String("sale") ? "ogSaleId" : "ogPurchaseId"));
    }
    static double paidWith(const QJsonObject& d) {
        double paid = 0;
        for (const QJsonValue& p : d.value("paymentLines").toArray()) paid += p.toObject().value("amount").toDouble();
        return paid;
    }
    // What a return takes off its document's due: the part of it not paid out (refunded) as money.
    static double creditOf(const QJsonObject& ret) {
        return std::max(0.0, ret.value("finalTotal").toDouble() - paidWith(ret));
    }
    // The kept returns of a document, less the one named by `except`.
    QList<QJsonObject> returnsOf(const QString& kind, const QString& og, const QString& except = {}) const {
        QList<QJsonObject> out;
        if (og.isEmpty() || !m_store.has(kind)) return out;
        for (const QJsonObject& d : m_store.all(kind))
            if (ogOf(kind, d) == og && d.value("_id").toString() != except) out.append(d);
        return out;
    }
    // What a document still owes before the returns (less `except`) are set against it.
    double outstandingOf(const QString& kind, const QString& og, const QString& except) const {
        const std::optional<QJsonObject> d = og.isEmpty() ? std::nullopt : m_store.find(kind, og);
        if (!d) return 0;
        double credit = 0;
        for (const QJsonObject& r : returnsOf(kind, og, except)) credit += creditOf(r);
        return std::max(0.0, d->value("finalTotal").toDouble() - paidWith(*d) - settledFor(og) - credit);
    }
    // A return as the server completes it before keeping it: tied to a document, it carries as its
    // reference when it has none the sale's invoice number, or the supplier's bill number of the
    // purchase (as the return form sends it; our own voucher number is no supplier's bill); when it says it is paid and
    // brings no payment, what exceeds the document's due is refunded from the account the document was paid with (Cash
    // when it was not paid), dated the return's day.
    void completeReturn(const QString& kind, QJsonObject& ret) const {
        const QString og = ogOf(kind, ret);
        const std::optional<QJsonObject> d = og.isEmpty() ? std::nullopt : m_store.find(kind, og);
        if (!d) return;
        const bool sale = kind == QLatin1String("sale");
        if (ret.value("refNo").toString().isEmpty()) ret.insert("refNo", d->value(sale ? "invoiceNo" : "refNo"));
        const bool saysPaid =
            ret.value("isPaid").toBool() || ret.value("paymentStatus").toString() == QLatin1String("paid");
        if (!saysPaid || paidWith(ret) > 0) return;
        const double refund = ret.value("finalTotal").toDouble() - outstandingOf(kind, og, ret.value("_id").toString());
        if (refund <= 0.004) {
            ret.insert("paymentLines", QJsonArray());
            return;
        }
        const QString party = idOf(d->value(sale ? "customer" : "supplier"));
        const QJsonArray payments = d->value("paymentLines").toArray();
        const QString money =
            payments.isEmpty() ? QString::fromLatin1(kCash) : moneyOf(payments.first().toObject(), party);
        const auto side = [this](const QString& id, const QJsonValue& fallback) {
            const QJsonObject a = m_accounts.account(id);
            return a.isEmpty()
                       ? fallback
                       : QJsonValue(QJsonObject{{"_id", id}, {"name", a.value("name")}, {"type", a.value("type")}});
        };
        const QJsonValue partySide = side(party, ret.value(sale ? "customer" : "supplier"));
        const QJsonValue moneySide = side(money, QJsonObject{{"_id", money}});
        const QString number = d->value(sale ? "invoiceNo" : "voucherNo").toString();
        ret.insert("paymentLines",
                   QJsonArray{QJsonObject{{"amount", std::round(refund * 10000) / 10000},
                                          {"date", ret.value(sale ? "saleDate" : "purchaseDate")},
                                          {"from", sale ? moneySide : partySide},
                                          {"to", sale ? partySide : moneySide},
                                          {"description", QStringLiteral("Refund for %1").arg(number)}}});
    }
    // A document's dues as kept (see `dueOf`): a return owes its party what is neither refunded nor
    // set against its document's due; a document owes its total less its payments, settlements and
    // the returns set against it, and lists those returns ("saleReturnTotal" and "saleReturnLines"
    // of a sale, "purchaseReturnTotal" of a purchase).
    void completeDues(const QString& kind, QJsonObject& d) const {
        const QString id = d.value("_id").toString();
        double due = 0;
        if (isReturn(kind, d)) {
            const QString og = ogOf(kind, d);
            const double credit = creditOf(d);
            due = og.isEmpty() || !m_store.find(kind, og)
                      ? dueOf(d, settledFor(id))
                      : std::max(0.0, credit - outstandingOf(kind, og, id) - settledFor(id));
            due = due > 0.004 ? std::round(due * 10000) / 10000 : 0.0;
        } else {
            double returned = 0, credit = 0;
            QJsonArray lines;
            for (const QJsonObject& r : returnsOf(kind, id)) {
                returned += r.value("finalTotal").toDouble();
                credit += creditOf(r);
                lines.append(
                    QJsonObject{{"id", r.value("_id")},
                                {"amount", r.value("finalTotal")},
                                {"voucherNo", r.value(kind == QLatin1String("sale") ? "invoiceNo" : "voucherNo")},
                                {"date", r.value(kind == QLatin1String("sale") ? "saleDate" : "purchaseDate")},
                                {"addedBy", r.value("addedBy")}});
            }
            due = dueOf(d, settledFor(id) + credit);
            if (kind == QLatin1String("sale")) {
                d.insert("saleReturnTotal", returned);
                if (!lines.isEmpty() || d.contains("saleReturnLines")) d.insert("saleReturnLines", lines);
            } else {
                d.insert("purchaseReturnTotal", returned);
            }
        }
        d.insert("dueAmount", due);
        d.insert("isPaid", due <= 0);
        d.insert("paymentStatus", due <= 0 ? "paid" : "due");
    }

private:
    // The account a payment line's side names: by id, else by name in the chart; empty when neither.
    QString named(const QJsonValue& side) const {
        const QString id = idOf(side);
        if (!id.isEmpty()) return id;
        const QString name = side.toObject().value("name").toString();
        if (name.isEmpty()) return {};
        for (const QJsonObject& a : m_accounts.accounts())
            if (a.value("name").toString().compare(name, Qt::CaseInsensitive) == 0) return a.value("_id").toString();
        return {};
    }

    QList<JournalEntry> document(const QString& storeKind, const QJsonObject& d, const QString& type,
                                 const char* partyField, const char* walkIn, const char* numberField,
                                 const char* dateField, const char* own, const char* taxAccount,
                                 bool partyDebited) const {
        QList<JournalEntry> out;
        JournalEntry e;
        e.kind = type;
        e.storeKind = storeKind;
        e.id = d.value("_id").toString();
        e.number = d.value(numberField).toString();
        e.date = dateOf(d, dateField);
        e.location = idOf(d.value("location"));
        e.doc = d;
        e.party = idOf(d.value(partyField));
        if (e.party.isEmpty()) e.party = QString::fromLatin1(walkIn);
        remember(e.party, d.value(partyField).toObject().value("name").toString(),
                 QLatin1String(partyField) == QLatin1String("customer") ? "Sundry Debtors" : "Sundry Creditors");
        const double total = d.value("finalTotal").toDouble();
        // The tax stands on the document's own side, in its own account; never more than the total.
        const double tax = std::clamp(d.value("taxValue").toDouble(), 0.0, std::max(total, 0.0));
        e.description = QStringLiteral("%1 %2 %3").arg(type, e.number, ledger(e.party).name);
        if (partyDebited)
            e.lines = {{e.party, total, 0}, {QString::fromLatin1(own), 0, total - tax}};
        else
            e.lines = {{QString::fromLatin1(own), total - tax, 0}, {e.party, 0, total}};
        if (tax > 0)
            e.lines.insert(1, partyDebited ? JournalLine{QString::fromLatin1(taxAccount), 0, tax}
                                           : JournalLine{QString::fromLatin1(taxAccount), tax, 0});
        out.append(e);
        // Its payments: money in when the party was debited (it owes), out when it was credited.
        const QJsonArray payments = d.value("paymentLines").toArray();
        for (qsizetype i = 0; i < payments.size(); ++i) {
            const QJsonObject pay = payments.at(i).toObject();
            const double amount = pay.value("amount").toDouble();
            if (amount == 0) continue;
            const QString money = moneyOf(pay, e.party);
            JournalEntry p;
            p.kind = partyDebited ? QStringLiteral("receipt") : QStringLiteral("payment");
            p.storeKind = storeKind;
            p.id = e.id;
            p.number = e.number;
            p.lineId = idOf(pay.value("_id"));
            if (p.lineId.isEmpty()) p.lineId = QStringLiteral("%1-pay%2").arg(e.id).arg(i + 1);
            p.date = QDateTime::fromString(pay.value("date").toString(), Qt::ISODate);
            if (!p.date.isValid()) p.date = e.date;
            p.location = e.location;
            p.party = e.party;
            p.money = money;
            p.doc = d;
            p.description = QStringLiteral("%1 for %2").arg(p.kind, e.number);
            if (partyDebited)
                p.lines = {{money, amount, 0}, {e.party, 0, amount}};
            else
                p.lines = {{e.party, amount, 0}, {money, 0, amount}};
            out.append(p);
        }
        return out;
    }

    QList<JournalEntry> voucher(const QJsonObject& v) const {
        QList<JournalEntry> out;
        const QString kind = v.value("type").toString();
        const QJsonArray lines = v.value("transactionLines").toArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject line = lines.at(i).toObject();
            JournalEntry e;
            e.kind = kind;
            e.storeKind = "voucher";
            e.id = v.value("_id").toString();
            e.number = v.value("voucherNo").toString();
            e.lineId = QStringLiteral("%1-%2").arg(e.id).arg(i + 1);
            e.date = dateOf(v, "date");
            e.location = idOf(v.value("location"));
            e.doc = v;
            const QString narration = v.value("description").toString();
            e.description = narration.isEmpty() ? QStringLiteral("%1 %2").arg(kind, e.number) : narration;
            const double amount = line.value("amount").toDouble();
            const QString to = idOf(line.value("to"));
            if (kind == "journal") {
                e.party = to;
                if (line.value("type").toString() == "journalCredit")
                    e.lines = {{to, 0, amount}};
                else
                    e.lines = {{to, amount, 0}};
            } else {
                const QString from = idOf(line.value("from"));
                e.party = kind == "receipt" ? from : to;
                e.money = kind == "receipt" ? to : from;
                e.lines = {{to, amount, 0}, {from, 0, amount}};
            }
            out.append(e);
        }
        return out;
    }

    // A physical stock count: each line's difference at its unit cost, into or out of Stock-in-hand.
    QList<JournalEntry> count(const QJsonObject& v) const {
        JournalEntry e;
        e.kind = QStringLiteral("journal");
        e.storeKind = QStringLiteral("physicalStockVoucher");
        e.id = v.value("_id").toString();
        e.number = v.value("voucherNo").toString();
        e.lineId = e.id + QStringLiteral("-count");
        e.date = dateOf(v, "date");
        e.location = idOf(v.value("location"));
        e.doc = v;
        e.description = QStringLiteral("physical stock %1").arg(e.number);
        e.party = QString::fromLatin1(kStockAdjustment);
        double value = 0;
        for (const QJsonValue& l : v.value("adjustmentLines").toArray())
            value +=
                l.toObject().value("diffQuantity").toDouble() * l.toObject().value("unitPurchaseCostExc").toDouble();
        value = std::round(value * 10000) / 10000;
        if (value == 0) return {};
        e.lines = {{QString::fromLatin1(kStock), std::max(value, 0.0), std::max(-value, 0.0)},
                   {QString::fromLatin1(kStockAdjustment), std::max(-value, 0.0), std::max(value, 0.0)}};
        return {e};
    }

    QList<JournalEntry> landedCost(const QJsonObject& v) const {
        JournalEntry e;
        e.kind = "landedCost";
        e.storeKind = "landedCostVoucher";
        e.id = v.value("_id").toString();
        e.number = v.value("voucherNo").toString();
        e.date = dateOf(v, "date");
        e.location = idOf(v.value("location"));
        e.doc = v;
        e.description = v.value("narration").toString(QStringLiteral("landed cost %1").arg(e.number));
        for (const QJsonValue& l : v.value("sundryLines").toArray()) {
            const QJsonObject charge = l.toObject();
            const double amount = charge.value("amount").toDouble();
            QString account = named(charge.value("to"));
            if (account.isEmpty()) account = named(charge.value("from"));
            if (account.isEmpty()) account = QString::fromLatin1(kCash);
            e.lines += {{QString::fromLatin1(kLandedCosts), amount, 0}, {account, 0, amount}};
        }
        if (e.lines.isEmpty()) return {};
        return {e};
    }

    DocumentStore& m_store;
    DemoAccounts& m_accounts;
    QList<ExtraEntries> m_sources;
    std::function<double(const QString&)> m_stockValue;  // a location's stock at purchase cost, now
    QStringList m_locations;
    QSet<QString> m_seededProducts;  // the catalogue when the books opened
    bool m_opened = false;
    mutable QHash<QString, std::pair<QString, QString>> m_names;  // parties outside the chart: name, group
    // The documents' entries, oldest first, at the store's revision they were worked out at.
    mutable std::optional<QList<JournalEntry>> m_posted;
    mutable quint64 m_postedRevision = 0;
    mutable QHash<QString, double> m_stockValues;  // by location, at the revision below
    mutable quint64 m_stockValuesRevision = ~quint64(0);
};

}  // namespace standin
