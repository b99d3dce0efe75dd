// The tables of first-generation documents, as the node renderer asks for them (template_nodes.h): the
// invoice item table with its totals, tax summary and round-off rows, the purchase item table, the
// voucher table with its closing row, the kitchen ticket table, the HSN tax tables and the GST block.
// Each line table leaves its look for the tax tables of the same document (RenderSession).
#pragma once

#include "app/helpers/template_helper/template_nodes.h"

#include <utility>
#include <vector>

namespace kemora::TemplateHelper {

// The builders the table registry starts with, one per kind.
std::vector<std::pair<TableKind, TableBuilder>> documentTables();

// How the document being built reads colour texts: a text that is not a colour takes the fallback and
// notes the document's colour warning.
ColourReader documentColours(RenderSession& render);

// The tables one by one, each for the page of its request.
pdf::ElementPtr getProductTableV2(const TableRequest& request);
pdf::ElementPtr getProductTablePurchase(const TableRequest& request);
pdf::ElementPtr getVoucherTable(const TableRequest& request);
pdf::ElementPtr getKotTable(const TableRequest& request);
pdf::ElementPtr getTaxTable(const TableRequest& request);
pdf::ElementPtr getPurchaseTaxTable(const TableRequest& request);
pdf::ElementPtr getGstSummaryBlock(const TableRequest& request);

}  // namespace kemora::TemplateHelper
