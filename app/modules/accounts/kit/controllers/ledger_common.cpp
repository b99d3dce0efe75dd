/*
 * Counts card pages, picks an account out of route arguments, and builds the letterhead and item
 * grid data for ledger documents. The functions keep no state of their own; the letterhead alone
 * reads the current session. Columns and rows of the item grid meet through their keys: the rows
 * are made against the column list passed in, so a key changed on one side must change on the
 * other.
 */
#include "app/modules/accounts/kit/controllers/ledger_common.h"

#include "app/session/session_letterhead.h"
#include "app/session/session_state.h"

#include <QJsonObject>
#include <QVariantMap>

namespace kemora {

// Adding perPage - 1 before the integer division rounds up: 41 entries by 20 give 60 / 20 - 1 = 2,
// while exactly 40 give 59 / 20 - 1 = 1.
int lastCardPage(qsizetype entries, int perPage) {
    if (entries <= 0 || perPage <= 0) return 0;
    return int((entries + perPage - 1) / perPage) - 1;
}

// The first element of a known type wins, so a route name in front is passed over. Types are
// compared exactly, without conversion.
std::optional<AccountModel> accountFromArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    for (const QVariant& v : list) {
        if (v.metaType() == QMetaType::fromType<AccountModel>()) return v.value<AccountModel>();
        if (v.metaType() == QMetaType::fromType<QJsonObject>()) return AccountModel::fromJson(v.toJsonObject());
        if (v.metaType() == QMetaType::fromType<QVariantMap>())
            return AccountModel::fromJson(QJsonObject::fromVariantMap(v.toMap()));
    }
    return std::nullopt;
}

ExportLetterhead ledgerLetterhead() {
    ExportLetterhead head;
    // Without a session the letterhead stays blank, and missing fields become empty strings.
    const SessionState* s = SessionState::current();
    if (!s) return head;
    const LocationModel& l = s->selectedLocation.value();
    head.businessName = s->business.value().name.value_or(QString());
    head.address = locationAddressLine(l);
    head.contactNo = l.contactNo.value_or(QString());
    return head;
}

QList<GridColumn> ledgerAioItemColumns() {
    auto col = [](const QString& key, const QString& title, GridColumnKind kind, double percent, bool pinned,
                  bool centredCells) {
        GridColumn c{.key = key, .title = title, .kind = kind};
        // Width and minimum width get the same share. The seven shares add up to 139, not 100.
        c.width = {percent, true};
        c.minWidth = {percent, true};
        c.titleAlignment = Qt::AlignCenter;
        if (centredCells) c.alignment = Qt::AlignCenter;
        if (pinned) c.frozen = GridFrozen::start;
        if (kind == GridColumnKind::number) c.format = QStringLiteral("#,###.##");
        return c;
    };
    return {col(QStringLiteral("sn"), QStringLiteral("S/n"), GridColumnKind::text, 10, true, true),
            col(QStringLiteral("sku"), QStringLiteral("SKU"), GridColumnKind::text, 20, true, true),
            col(QStringLiteral("item"), QStringLiteral("Item"), GridColumnKind::text, 40, false, true),
            col(QStringLiteral("qty"), QStringLiteral("Qty"), GridColumnKind::text, 15, false, false),
            col(QStringLiteral("price"), QStringLiteral("Price"), GridColumnKind::number, 18, false, false),
            col(QStringLiteral("tax"), QStringLiteral("Tax"), GridColumnKind::number, 18, false, false),
            col(QStringLiteral("subTotal"), QStringLiteral("Subtotal"), GridColumnKind::number, 18, false, false)};
}

QList<GridRow> ledgerAioItemRows(const QList<GridColumn>& columns,
                                 const QList<ledger_aio_item_model::ItemLine>& lines) {
    QList<GridRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto& l = lines.at(i);
        // A missing quantity or price counts as 0. The subtotal is price times quantity with the
        // tax left out: 3 at 50 gives 150 whatever the tax cell shows.
        const double qty = l.quantity.value_or(0), price = l.price.value_or(0);
        rows.append(makeRow(columns, QString::number(i + 1),
                            {{QStringLiteral("sn"), QString::number(i + 1)},
                             {QStringLiteral("sku"), l.sku.value_or(QString())},
                             {QStringLiteral("item"), l.name.value_or(QString())},
                             {QStringLiteral("qty"), QString::number(qty)},
                             {QStringLiteral("price"), price},
                             {QStringLiteral("tax"), l.tax.value_or(0)},
                             {QStringLiteral("subTotal"), price * qty}}));
    }
    return rows;
}

}  // namespace kemora
