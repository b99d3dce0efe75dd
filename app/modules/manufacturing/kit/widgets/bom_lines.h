// The lines of a bill of materials (raw materials or by-products): a framed table (Sn, SKU, Item,
// Qty, Unit, at 1 : 2 : 4 : 2 : 2) with its "Total" row, or cards with "Total Qty:" on small windows.
// The details show them read-only; the form adds a remove button a line and its entry row.
#pragma once

#include "app/data/models/bill_of_material_model.h"

#include <QString>
#include <functional>

class QWidget;

namespace kemora::manufacturing_kit {

struct BomLinesOptions {
    std::function<void(int index)> onRemove;  // a round remove button a line (the form)
    QWidget* entryRow = nullptr;              // the form's entry row, laid in above the total
};

QWidget* bomLinesTable(const QList<bill_of_material_model::BomProductLine>& lines, BomLinesOptions options = {});
QWidget* bomLinesCards(const QList<bill_of_material_model::BomProductLine>& lines,
                       std::function<void(int index)> onRemove = {});

// The cells of the table's columns a row is made of (the form's entry row uses them too).
inline const QList<int> kBomLineStretch{1, 2, 4, 2, 2, 2};

// The entry quantity's filter of the line forms: the longest leading part that reads as digits, one
// point, digits.
QString leadingDecimal(const QString& oldText, const QString& newText);

}  // namespace kemora::manufacturing_kit
