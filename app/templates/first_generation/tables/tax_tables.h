// The HSN/SAC tax tables of invoices and purchase vouchers and the GST percentage breakup block. They
// take their look from the document's last line table (TaxTableLook) and show the document's own
// totals, never sums of the lines a page shows.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/templates/first_generation/tables/table_styling.h"

namespace kemora::templates::first_generation {

// Which HSN entries a tax table lists.
struct HsnSlice {
    qint64 from = 0;    // the first entry
    qint64 count = -1;  // at most this many; below 0 every entry from `from` on
    // The entries of a tax table counted from `position`: H (10 when not above 0) a page, the item
    // pages coming first. With `everyEntry` (a document without tax pages of its own) all of them.
    static HsnSlice at(int position, int itemPageCount, qint64 perPage, bool everyEntry);
};

// How a tax table is drawn, whichever generation's styles it was read from.
struct TaxLook {
    pdf::TextStyle head, body;
    QColor headFill = Qt::white;
    std::optional<QColor> rowFill;  // behind every entry row
    pdf::EdgeInsets headPadding;    // "HSN/SAC", "Taxable value" and "Central Tax" (a roll: "HSN/SAC")
    pdf::EdgeInsets codePadding;    // an entry's code
    pdf::EdgeInsets totalPadding;   // the "Total" label
    double headRule = 0.5;          // the header table's lines
    double splitRule = 0.5;         // the "Rate | Amount" tables under "Central Tax" and "State Tax"
    double integratedRule = 0.5;    // the one under "Integrated Tax"
    double bodyRule = 0.5;          // the entries' table
    pdf::Borders rowSides;          // around each entry row
    pdf::TextAlign codeAlign = pdf::TextAlign::Center;
    std::function<QString(double)> amount;  // an amount's text
};
// The first generation's look: the document's last line table. `purchase`: the purchase voucher's
// fixed amounts, 1-point lines and left-aligned codes.
TaxLook taxLookOf(const TaxTableLook& look, const ColourReader& colours, bool purchase);

// The invoice table: on "Roll80"/"Roll57" one compact table of every entry, else the local (Central and
// State Tax) or integrated layout of the slice. `isLocal`: the GST type is "LGST".
pdf::ElementPtr taxTable(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice, const QString& pageFormat,
                         const TaxTableLook& look, const ColourReader& colours);
// The purchase voucher's table: fixed two-decimal amounts, 1-point lines; the local layout for a local
// supply, the integrated one otherwise.
pdf::ElementPtr taxTablePurchase(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice,
                                 const TaxTableLook& look, const ColourReader& colours);
// The same tables in a look of the caller's own.
pdf::ElementPtr taxTable(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice, const QString& pageFormat,
                         const TaxLook& look);
pdf::ElementPtr taxTablePurchase(const sale_model::TaxData* tax, bool isLocal, const HsnSlice& slice,
                                 const TaxLook& look);

// A summary style's text (the GST block's "titleStyle" and "valueStyle"): `Size`, `color`, bold
// `fullWidth`, italic `style`, letter spacing `topMargin`, alignment `xAlignment`, right to left unless
// `boarderColor` is "LTR" (left to right when absent), font `fillColor` ("Default" or absent: the
// document's). `fontFor` gives the registered font of a name, or empty for the default.
using FontFinder = std::function<QString(const QString& name)>;
pdf::ElementPtr summaryText(const QString& text, const TemplateWidgetModel& style, const ColourReader& colours,
                            const FontFinder& fontFor);
// The GST percentage breakup: per rate (in first-seen order) an SGST and a CGST line with half the rate
// and half the tax ("LGST"), or one IGST line ("IGST"); nothing for another treatment.
pdf::ElementPtr getGstSummary(const TemplateWidgetModel& node, const sale_model::TaxData& tax,
                              const ColourReader& colours, const FontFinder& fontFor);

}  // namespace kemora::templates::first_generation
