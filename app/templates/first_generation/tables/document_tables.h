// The tables of first-generation documents, as the node renderer asks for them (template_nodes.h): the
// invoice item table with its totals, tax summary and round-off rows, the purchase item table, the
// voucher table with its closing row, the kitchen ticket table, the HSN tax tables and the GST block.
// Each line table leaves its look for the tax tables of the same document (RenderSession).
#pragma once

#include "app/templates/first_generation/tables/tax_tables.h"
#include "app/templates/first_generation/template_nodes.h"

#include <utility>
#include <vector>

namespace kemora::templates::first_generation {

// The builders the table registry starts with, one per kind.
std::vector<std::pair<TableKind, TableBuilder>> documentTables();

// How the document being built reads colour texts: a text that is not a colour takes the fallback and
// notes the document's colour warning.
ColourReader documentColours(RenderSession& render);
// The session font of that name, or the default font (empty) with the document's font warning.
QString sessionFont(RenderSession& render, const QString& name);

// The variation lines under a line's name (variable products only): "Colour: Red" for each variation
// of a sale line; one "v1 v2 v3," line for each variation of a purchase line (null without any).
std::vector<pdf::ElementPtr> variationLines(const sale_model::ItemLine& line, double size, QColor colour);
pdf::ElementPtr variationLines(const purchase_model::ItemLine& line, double size, QColor colour);

// The line rows of a purchase voucher's page: each cell's value, its right-to-left copy (not in the name
// or serial column) when the item style asks for one, and the variations under the name.
// The rows between a document's lines and its grand total, on the table's last page: the freight
// added and the bill discount taken off (as a negative amount), each only when it is not zero, so the
// printed figures add up to the total under them.
void addChargeRows(pdf::Table& table, const TableStyling& styling, double freight, double discount);

void addPurchaseRows(pdf::Table& table, const TableStyling& styling, const purchase_model::PurchaseModel& purchase,
                     const QList<purchase_model::ItemLine>& lines, double variationSize);

// The line rows of a kitchen ticket's page: items `from` to `from + count` of `items`, numbered by their
// place in `items`, the variation and the note under the name. `itemSize`: the item style's text size.
void addKotRows(pdf::Table& table, const TableStyling& styling, const QList<order_model::OrderItem>& items,
                qsizetype from, qsizetype count, std::optional<double> itemSize);

// The HSN entries a tax table request shows. A "taxTable" node counts from the page count: with no tax
// pages of its own the document's last item page lists every entry; with them it shows its header and
// totals while the tax pages list the lines.
HsnSlice sliceOf(const TableRequest& request);

// The tables one by one, each for the page of its request.
pdf::ElementPtr getProductTableV2(const TableRequest& request);
pdf::ElementPtr getProductTablePurchase(const TableRequest& request);
pdf::ElementPtr getVoucherTable(const TableRequest& request);
pdf::ElementPtr getKotTable(const TableRequest& request);
pdf::ElementPtr getTaxTable(const TableRequest& request);
pdf::ElementPtr getPurchaseTaxTable(const TableRequest& request);
pdf::ElementPtr getGstSummaryBlock(const TableRequest& request);

}  // namespace kemora::templates::first_generation
