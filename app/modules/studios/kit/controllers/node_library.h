// The node kinds of first-generation templates: the library tiles the designer adds nodes from, and
// the default node of each kind, for page templates and for the receipt types ("InvoicePos",
// "KotPos"). The kind codes of the two families overlap (16 is a rotation on a page, a flexible
// text on a receipt; 17 a GST breakup or a Row V2).
#pragma once

#include "app/data/models/template_widget_model.h"

#include <QList>
#include <QString>
#include <functional>

namespace kemora::invoice_library {

struct LibraryTile {
    QString label;
    quint32 color = 0;  // ARGB
    int kind = 0;
    QString type;  // the stored node type
};

// The page library (17 tiles), the receipt library for top-level nodes (11) and the receipt row
// library (one tile, "Flexible Text").
const QList<LibraryTile>& nodeLibrary();
const QList<LibraryTile>& posNodeLibrary();
const QList<LibraryTile>& posRowLibrary();

// True for "InvoicePos" and "KotPos".
bool isReceiptType(const QString& templateType);

// The default node of `kind`, every node of it with an id from `newId`. A "taxTable" also sets
// `hsnSummary` (the template's isHsnSummary). An unknown kind gives a bare node with its id only.
using IdSource = std::function<QString()>;
TemplateWidgetModel pageNode(int kind, const IdSource& newId, bool& hsnSummary);
TemplateWidgetModel receiptNode(int kind, const IdSource& newId, bool& hsnSummary);

}  // namespace kemora::invoice_library

namespace kemora {
using invoice_library::LibraryTile;
}
