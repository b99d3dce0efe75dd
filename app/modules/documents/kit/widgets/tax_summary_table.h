// The GST summary of a document's tax block on screen: one row per summary line the server
// computed, split into central and state halves for an intra-state document, then the total row.
// It adds up nothing of its own beyond what the tax block holds.
#pragma once

#include "app/data/models/sale_model.h"

#include <QStringList>

class QWidget;

namespace kemora::documents_kit {

// The shortest decimal text with at least one digit after the point (9 → "9.0", 2.5 → "2.5").
QString plainDecimal(double value);

struct TaxSummary {
    QString centralTitle;     // "Central Tax", or "Integrated Tax" for a document that is not intra-state
    QList<QStringList> rows;  // seven cells each
    QStringList total;        // seven cells
    bool isEmpty() const { return rows.isEmpty() && total.isEmpty(); }
};

// Nothing when there is no tax block or it has no tax lines.
TaxSummary taxSummary(const sale_model::TaxData* taxData, bool isLocal, int decimals);

// The table as a screen element (an empty one when the summary is empty).
QWidget* getTaxSummaryTable(const sale_model::TaxData* taxData, bool isLocal, int decimals, QWidget* parent = nullptr);

}  // namespace kemora::documents_kit
