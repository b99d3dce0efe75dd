// The tables of second-generation documents: the invoice, purchase, voucher, job-sheet and kitchen-ticket
// line tables and the HSN tax tables of invoices and purchase vouchers. Each reads its own node
// (`TableRequest::nodeV2`) into the first generation's table machinery (tables/table_styling.h,
// tables/tax_tables.h) and draws the page of its request. The node renderer asks for them through the
// table-builder registry; `installPdfTables` registers them.
#pragma once

#include "app/templates/first_generation/template_nodes.h"

namespace kemora::templates::second_generation::pdf_table_helper {

// "Left" left, "Right" right, any other word (or none) centred.
pdf::TextAlign getTextAlign(const std::optional<QString>& word);

// The invoice's line table: line rows (one, or a name row and a value row, per line), the tax rows on
// its last page, the footer with page or grand totals, and under the grand totals the round-off.
pdf::ElementPtr getProductTable(const templates::first_generation::TableRequest& request);
// The purchase voucher's line table; its tax rows list the sub-total, the tax lines, freight, discount
// and round-off, leaving out the entries of no amount.
pdf::ElementPtr getProductTablePurchase(const templates::first_generation::TableRequest& request);
// The voucher's transaction lines, the narration under the payee.
pdf::ElementPtr getVoucherTable(const templates::first_generation::TableRequest& request);
// The job sheet's reported problems, one a row, then the free room and the footer.
pdf::ElementPtr getJobSheetTable(const templates::first_generation::TableRequest& request);
// The kitchen ticket's items; it reads the general style fields (colour, fill colour, vertical
// alignment, full width) where the other tables read the table fields.
pdf::ElementPtr getKotTable(const templates::first_generation::TableRequest& request);
// The HSN tax tables of a sale and of a purchase, styled by the node's own header and item styles.
pdf::ElementPtr taxTable(const templates::first_generation::TableRequest& request);
pdf::ElementPtr taxTablePurchase(const templates::first_generation::TableRequest& request);

// Registers every table above as the second generation's builder of its kind.
void installPdfTables();

}  // namespace kemora::templates::second_generation::pdf_table_helper
