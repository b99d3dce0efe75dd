// What the purchase's import reads of one row of the workbook (its cells by header text), apart from
// the screen: the SKU that finds the product and the figures of its line.
#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace kemora::purchase_import {

// A cell is given when present and its text is not empty.
bool cellGiven(const QVariantMap& row, const QString& header);

// The row's "SKU"; empty when the row has none (then it is no line).
QString skuOf(const QVariantMap& row);

// One row's figures, all read before anything is changed; a figure not given stays unset.
struct Figures {
    std::optional<double> qty, mrp, sale, costExc, costInc;
    std::optional<double> groups[3];  // "P1", "P2", "P3": the first three price groups
};

// Nothing when a figure's cell holds something that is no finite number (the import stops).
std::optional<Figures> readFigures(const QVariantMap& row);

}  // namespace kemora::purchase_import
