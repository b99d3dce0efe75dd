#include "app/modules/reports/kit/controllers/dsr_summaries.h"

#include "app/data/models/media_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"

#include <QHash>

namespace kemora::dsr {

using sale_model::ItemLine;
using sale_model::SaleModel;

namespace {

// Entries kept in the order their key was first met, found by key.
template <class Entry>
class OrderedEntries {
public:
    Entry* find(const QString& key) {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_entries[*it];
    }
    Entry& add(const QString& key, Entry entry) {
        m_index.insert(key, m_entries.size());
        m_entries << std::move(entry);
        return m_entries.last();
    }
    QList<Entry> take() { return std::move(m_entries); }

private:
    QHash<QString, qsizetype> m_index;
    QList<Entry> m_entries;
};

QString productName(const ProductModel& product) {
    return product.name.value_or(QStringLiteral("N/A"));
}

double lineQuantity(const ItemLine& line) {
    return line.quantity.value_or(0);
}
double lineQuantity(const purchase_model::ItemLine& line) {
    return line.qty.value_or(0);
}

// The payment-wise pass over sales or purchases alike: `accountOf` names the account a payment line
// counts under, nothing when the line does not say.
template <class Doc, class AccountOf>
Summary<AccountAmount> accountWise(const QList<Doc>& documents, AccountOf accountOf) {
    Summary<AccountAmount> out;
    OrderedEntries<AccountAmount> accounts;
    for (const Doc& doc : documents) {
        if (!doc.paymentLines) continue;
        for (const TransactionModel& line : *doc.paymentLines) {
            // A line without its account is left out alone; the document's other lines still count.
            const std::optional<QString> key = accountOf(line);
            if (!key) {
                ++out.skippedLines;
                continue;
            }
            const double amount = line.amount.value_or(0);
            if (AccountAmount* known = accounts.find(*key))
                known->amount += amount;
            else
                accounts.add(*key, {*key, amount});
        }
    }
    out.entries = accounts.take();
    return out;
}

// A sale is paid into the line's "to" account.
std::optional<QString> receivingAccount(const TransactionModel& line) {
    if (!line.to) return std::nullopt;
    return line.to->name.value_or(QString());
}

// A purchase is paid from the line's "from" account ("to" is the supplier); a line whose account
// came without its name goes by the line's own name (the purchase form writes the account's there).
std::optional<QString> payingAccount(const TransactionModel& line) {
    if (!line.from) return std::nullopt;
    const QString name = line.from->name.value_or(QString());
    return name.isEmpty() ? line.name.value_or(QString()) : name;
}

// The amount a line counts at: a sale's at its quantity × unit price, a purchase's at what it came
// to as sent (its value before tax and its tax).
double lineAmount(const ItemLine& line) {
    return lineQuantity(line) * line.unitPrice.value_or(0);
}
double lineAmount(const purchase_model::ItemLine& line) {
    return purchase_model::lineValue(line).total;
}

// The item-wise passes: the bills, then the returns as returned.
template <class Doc>
Summary<ItemSummary> itemWise(const QList<Doc>& documents, const QList<Doc>& returns) {
    Summary<ItemSummary> out;
    OrderedEntries<ItemSummary> items;
    // Each pass adds a line's quantity and amount to its product's entry; the entry is named from
    // the latest line met.
    const auto walk = [&](const QList<Doc>& docs, bool returned) {
        for (const Doc& doc : docs) {
            if (!doc.itemLines) continue;
            for (const auto& line : *doc.itemLines) {
                if (!line.product) {
                    ++out.skippedLines;
                    continue;
                }
                const QString key = line.product->sku.value_or(QString());
                const double qty = lineQuantity(line);
                const double amount = lineAmount(line);
                ItemSummary* entry = items.find(key);
                if (!entry) entry = &items.add(key, {key, QString(), 0, 0, 0, 0});
                entry->name = productName(*line.product);
                if (returned) {
                    entry->returnQty += qty;
                    entry->returnAmount += amount;
                } else {
                    entry->qty += qty;
                    entry->amount += amount;
                }
            }
        }
    };
    walk(documents, false);
    walk(returns, true);
    out.entries = items.take();
    return out;
}

}  // namespace

Summary<AccountAmount> accountWiseReports(const QByteArray& documentsJson) {
    return accountWise(saleModelsFromJson(documentsJson), receivingAccount);
}

Summary<ItemSummary> itemWiseReports(const QByteArray& documentsJson, const QByteArray& returnsJson) {
    return itemWise(saleModelsFromJson(documentsJson), saleModelsFromJson(returnsJson));
}

Summary<AccountAmount> purchaseAccountWiseReports(const QByteArray& documentsJson) {
    return accountWise(purchase_model::purchaseModelsFromJson(documentsJson), payingAccount);
}

Summary<ItemSummary> purchaseItemWiseReports(const QByteArray& documentsJson, const QByteArray& returnsJson) {
    return itemWise(purchase_model::purchaseModelsFromJson(documentsJson),
                    purchase_model::purchaseModelsFromJson(returnsJson));
}

DsrTotals dsrTotals(const QList<SaleModel>& documents) {
    return documentTotals(documents, &SaleModel::isSaleReturn, [](double& quantity, const SaleModel& doc) {
        if (doc.itemLines)
            for (const ItemLine& line : *doc.itemLines) quantity += line.quantity.value_or(0);
    });
}

QString joinedValues(const QList<media_model::MultiSelectItem>& items) {
    QStringList out;
    for (const media_model::MultiSelectItem& item : items) out << item.value.toString();
    return out.join(QLatin1Char(','));
}

}  // namespace kemora::dsr
