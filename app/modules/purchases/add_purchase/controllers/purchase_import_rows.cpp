/*
 * Reads one workbook row, keyed by header text, into a SKU and a set of line figures. Both go
 * through the same test for a filled cell, so a missing column and a blank cell read alike.
 */
#include "app/modules/purchases/add_purchase/controllers/purchase_import_rows.h"

#include "app/helpers/form_helper.h"

#include <cmath>

namespace kemora::purchase_import {

bool cellGiven(const QVariantMap& row, const QString& header) {
    const auto it = row.constFind(header);
    return it != row.constEnd() && it->isValid() && !it->toString().isEmpty();
}

QString skuOf(const QVariantMap& row) {
    const QString sku = QStringLiteral("SKU");
    return cellGiven(row, sku) ? row.value(sku).toString() : QString();
}

std::optional<Figures> readFigures(const QVariantMap& row) {
    Figures f;
    bool ok = true;
    auto read = [&](const QString& key, std::optional<double>& out) {
        if (!cellGiven(row, key)) return;
        out = readDecimalText(row.value(key).toString());
        // A blank cell has already returned and left its figure unset. A filled one without a
        // finite number spoils the whole row, however good its other cells are.
        if (!out || !std::isfinite(*out)) ok = false;
    };
    read(QStringLiteral("Qty"), f.qty);
    read(QStringLiteral("MRP"), f.mrp);
    read(QStringLiteral("Sale Price Inc"), f.sale);
    read(QStringLiteral("Unit Cost Exc"), f.costExc);
    read(QStringLiteral("Unit Cost Inc"), f.costInc);
    read(QStringLiteral("P1"), f.groups[0]);
    read(QStringLiteral("P2"), f.groups[1]);
    read(QStringLiteral("P3"), f.groups[2]);
    if (!ok) return std::nullopt;
    return f;
}

}  // namespace kemora::purchase_import
