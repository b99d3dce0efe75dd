/*
 * Builds the parts of a thermal receipt that do not depend on one template generation: placeholder
 * values, item tables, GST lines, logos, barcodes and QR codes. ReceiptValues builds its value
 * tables when first asked and reuses them for later nodes and cells. The table builders take a
 * callback for cell text, so a caller decides how a key becomes a value while the row layout stays
 * here. Table errors end the node with a message, whereas a picture or code that cannot be drawn
 * is replaced by a zero feed and the receipt goes on.
 */
#include "app/templates/pos_receipt_common.h"

#include "app/data/models/money.h"
#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/escpos/escpos_raster.h"
#include "app/platform/picture_reading.h"
#include "app/platform/toasts.h"
#include "app/templates/first_generation/template_values.h"

#include <QImage>
#include <memory>

namespace kemora::templates::pos_receipt {

using escpos::PaperSize;
using escpos::PosFontType;
using templates::template_values::fixed2;
using templates::template_values::shortestNumber;

namespace {

// Pieces are appended until the first failure, which ends the node.
class NodeBytes {
public:
    // For bytes that cannot fail, such as rules; it leaves any stored error alone.
    void add(const QByteArray& bytes) { m_bytes += bytes; }
    // On false the caller must stop and return result(), which then carries this piece's message.
    bool add(const EscPosResult& piece) {
        if (!piece.ok()) {
            m_error = piece.error;
            return false;
        }
        m_bytes += piece.bytes;
        return true;
    }
    // A stored error discards the bytes gathered so far, so half a table is never handed on as a
    // finished node.
    EscPosResult result() const {
        return m_error.isEmpty() ? EscPosResult{m_bytes, {}} : EscPosResult::failure(m_error);
    }

private:
    QByteArray m_bytes;
    QString m_error;
};

// Works on a copy, so the style a table shares between its columns keeps its own alignment.
PosStyles withAlign(PosStyles styles, PosAlign align) {
    styles.align = align;
    return styles;
}

PosStyles fontB(PosStyles styles) {
    styles.fontType = PosFontType::fontB;
    return styles;
}

PosStyles fontBAligned(PosAlign align) {
    PosStyles s;
    s.align = align;
    s.fontType = PosFontType::fontB;
    return s;
}

QList<PosColumn> headerRow(const PosTable& table) {
    QList<PosColumn> row;
    for (const PosTableColumn& c : table.columns) row << headerColumn(c, table.headerStyle);
    return row;
}

// One row of all columns; the "$itemName" cells stay blank when `nameOnly` is set, since the name
// already stands on its own line above.
QList<PosColumn> itemRow(const PosTable& table, qsizetype index, const CellValue& cellValue, bool nameOnly) {
    QList<PosColumn> row;
    for (const PosTableColumn& c : table.columns) {
        const bool blank = nameOnly && c.key == kItemNameKey;
        row << itemColumn(c, table.itemStyle, blank ? QString() : cellValue(c.key, index));
    }
    return row;
}

// A row is 12 units wide, so this single column fills the whole line.
PosColumn fullWidth(const QString& text, const PosStyles& styles) {
    return PosColumn{12, text, styles};
}

bool addHeader(NodeBytes& out, EscPosGenerator& g, const PosTable& table) {
    if (!out.add(g.row(headerRow(table)))) return false;
    out.add(g.hr(QLatin1Char('-')));
    return true;
}

}  // namespace

// The session is kept as a pointer, not copied, so it must outlive this object.
ReceiptValues::ReceiptValues(const TemplateDocument& document, const QString& type, const TemplateSession& session,
                             templates::template_values::Generation generation, Lookup fallback)
    : m_document(document),
      m_type(type),
      m_session(&session),
      m_generation(generation),
      m_fallback(std::move(fallback)) {}

// The caches are tied to the sale's address. A different sale drops both the document values and
// the line cells; the same one keeps them, so a sale must not be edited between calls that should
// show the change.
void ReceiptValues::useSale(const sale_model::SaleModel& sale) {
    if (m_sale == &sale) return;
    m_sale = &sale;
    m_saleValues.reset();
    m_lineValues.clear();
}

QString ReceiptValues::fill(const QString& text) {
    if (m_type == kInvoicePos) {
        const auto* sale = templates::template_values::documentAs<sale_model::SaleModel>(m_document);
        return sale ? fillFromSale(text, *sale) : QString();
    }
    if (m_type == kKotPos) {
        const auto* kot = templates::template_values::documentAs<order_model::KotModel>(m_document);
        if (!kot) return {};
        // Built on the first node and reused for the rest; the document is set once in the
        // constructor, so this table needs no reset.
        if (!m_kotValues) m_kotValues.emplace(templates::template_values::kotValues(*kot, *m_session));
        return templates::template_values::fillDocumentText(text, *m_kotValues, m_type);
    }
    // Types other than the two receipt kinds are left to the caller's fallback, and give empty
    // text when none was set.
    return m_fallback ? m_fallback(text) : QString();
}

QString ReceiptValues::fillFromSale(const QString& text, const sale_model::SaleModel& sale) {
    useSale(sale);
    // Has to follow useSale, which empties this table when the sale changes; otherwise the
    // previous sale's values would be filled in.
    if (!m_saleValues)
        m_saleValues.emplace(templates::template_values::invoiceValues(sale, *m_session, {}, m_generation));
    return templates::template_values::fillDocumentText(text, *m_saleValues, QStringLiteral("InvoicePos"));
}

QString ReceiptValues::cell(const QString& key, const sale_model::SaleModel& sale, qsizetype index) {
    useSale(sale);
    if (!sale.itemLines || index < 0 || index >= sale.itemLines->size()) return {};
    // After useSale has cleared the list, this makes one empty slot per line. It must run before
    // the reference below is taken, because resizing can move the slots.
    if (m_lineValues.size() != sale.itemLines->size()) m_lineValues.resize(sale.itemLines->size());
    // A receipt prints a few of a line's cells: each is made when its column asks for it.
    std::optional<templates::template_values::LazyValues>& line = m_lineValues[index];
    if (!line) {
        // The lambda holds a shared pointer to the cells, which keeps them alive for as long as
        // the stored LazyValues can call it. The line's number is index + 1, so the first line
        // prints as 1.
        auto cells = std::make_shared<templates::template_values::SaleCells>(sale, sale.itemLines->at(index), index + 1,
                                                                             m_generation);
        line.emplace(templates::template_values::SaleCells::keys(),
                     [cells](qsizetype key) { return cells->value(key); });
    }
    return line->fill(key);
}

// Only "Roll58" selects the narrow paper; a missing format or any other text means 80 mm.
PaperSize receiptPaper(const std::optional<QString>& pageFormat) {
    return pageFormat == QStringLiteral("Roll58") ? PaperSize::mm58 : PaperSize::mm80;
}

// Gives no generator when the profile cannot be loaded; profileMissingMessage holds the text for
// that case.
std::optional<EscPosGenerator> receiptGenerator(const std::optional<QString>& pageFormat,
                                                escpos::EscPosDialect dialect) {
    const std::optional<escpos::CapabilityProfile> profile = escpos::CapabilityProfile::load(QStringLiteral("default"));
    if (!profile) return std::nullopt;
    return EscPosGenerator(receiptPaper(pageFormat), *profile, dialect);
}

QString profileMissingMessage() {
    return QStringLiteral("The printer profile \"default\" is missing");
}

// A missing flex counts as 1. The limits lie just outside the useful range of a 12-unit row, and
// bounding comes before the narrowing to int: 4294967302 becomes 13, where a bare cast would
// typically wrap to a plausible 6.
int columnWidth(const std::optional<qint64>& flex) {
    // Pinned to a small range so that a huge number still reaches the row's width check as too wide.
    return int(qBound(qint64(-1), flex.value_or(qint64(1)), qint64(13)));
}

PosColumn headerColumn(const PosTableColumn& column, const PosStyles& headerStyle) {
    return PosColumn{column.width, column.title, withAlign(headerStyle, column.align)};
}

PosColumn itemColumn(const PosTableColumn& column, const PosStyles& itemStyle, const QString& text) {
    return PosColumn{column.width, text, withAlign(itemStyle, column.align)};
}

// Prints the heading and a rule, then each line in one of two layouts: all cells in one row, or
// the name across the full width followed by a row whose name cell is blank. The first piece that
// fails ends the table.
EscPosResult saleTable(EscPosGenerator& g, const PosTable& table, const sale_model::SaleModel& sale,
                       const CellValue& cellValue) {
    // An absent list is an error, but a list that is present and empty still prints the heading
    // and rule.
    if (!sale.itemLines) return EscPosResult::failure(saleWithoutLinesMessage());
    NodeBytes out;
    if (!addHeader(out, g, table)) return out.result();
    const QList<sale_model::ItemLine>& lines = *sale.itemLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!table.nameOnOwnLine) {
            if (!out.add(g.row(itemRow(table, i, cellValue, false)))) return out.result();
            continue;
        }
        const sale_model::ItemLine& line = lines.at(i);
        // A line without a product, or with the flag unset, counts as not variable and prints just
        // its name above the cells.
        const bool variable = line.product && line.product->isVariable.value_or(false);
        // Searches the columns for the item name to take over its alignment. A template without
        // that column prints no name, variation or note lines.
        for (const PosTableColumn& c : table.columns) {
            if (c.key != kItemNameKey) continue;
            const PosStyles styles = withAlign(table.itemStyle, c.align);
            if (!out.add(g.row({fullWidth(cellValue(kItemNameKey, i), styles)}))) return out.result();
            if (!variable) continue;
            if (line.variationId) {
                for (const auto* v :
                     {&line.variationId->variation1, &line.variationId->variation2, &line.variationId->variation3}) {
                    // Each of the three variations is optional, and so is its id, so both are
                    // tested before the name is read. A variation named Size with value XL prints
                    // as "Size: XL".
                    if (!*v || !(*v)->id) continue;
                    const QString text =
                        (*v)->id->name.value_or(QString()) + QStringLiteral(": ") + (*v)->value.value_or(QString());
                    if (!out.add(g.row({fullWidth(text, styles)}))) return out.result();
                }
            }
            const QString note = line.sellLineNote.value_or(QString());
            if (!note.isEmpty() && !out.add(g.row({fullWidth(note, styles)}))) return out.result();
        }
        if (!out.add(g.row(itemRow(table, i, cellValue, true)))) return out.result();
    }
    return out.result();
}

// Follows the two layouts of saleTable, but variation and note come from the order item itself and
// print in font B, with no test for a variable product.
EscPosResult kotTable(EscPosGenerator& g, const PosTable& table, const order_model::KotModel& kot,
                      const CellValue& cellValue) {
    NodeBytes out;
    if (!addHeader(out, g, table)) return out.result();
    // A variation or note row of the column layout: the text under the item name, font B.
    const auto underName = [&](const QString& text) {
        // Every column is still emitted, blank except under the item name, so the text lines up
        // with the name above it.
        QList<PosColumn> row;
        for (const PosTableColumn& c : table.columns)
            row << itemColumn(c, fontB(table.itemStyle), c.key == kItemNameKey ? text : QString());
        return row;
    };
    for (qsizetype i = 0; i < kot.orderItems.size(); ++i) {
        const order_model::OrderItem& item = kot.orderItems.at(i);
        const QString note = item.itemNote.value_or(QString());
        if (!table.nameOnOwnLine) {
            if (!out.add(g.row(itemRow(table, i, cellValue, false)))) return out.result();
            const QString variation = item.variationName.value_or(QString());
            // In this layout an empty variation or note adds no row.
            if (!variation.isEmpty() && !out.add(g.row(underName(variation)))) return out.result();
            if (!note.isEmpty() && !out.add(g.row(underName(note)))) return out.result();
            continue;
        }
        for (const PosTableColumn& c : table.columns) {
            if (c.key != kItemNameKey) continue;
            const PosStyles styles = withAlign(table.itemStyle, c.align);
            if (!out.add(g.row({fullWidth(cellValue(kItemNameKey, i), styles)}))) return out.result();
            // A variation given as an empty text still prints its (empty) line.
            if (item.variationName && !out.add(g.row({fullWidth(*item.variationName, fontB(styles))})))
                return out.result();
            if (!note.isEmpty() && !out.add(g.row({fullWidth(note, fontB(styles))}))) return out.result();
        }
        if (!out.add(g.row(itemRow(table, i, cellValue, true)))) return out.result();
    }
    return out.result();
}

EscPosResult itemTable(EscPosGenerator& g, const PosTable& table, const TemplateDocument& document, const QString& type,
                       const SaleCell& saleCell) {
    if (type == kInvoicePos) {
        const auto* sale = templates::template_values::documentAs<sale_model::SaleModel>(document);
        if (!sale) return EscPosResult::failure(documentMismatchMessage());
        // Taken once per table and shared by reference with the cell callback, so the list is not
        // fetched again for each cell. saleTable stops on a sale without lines before the empty
        // fallback could be used.
        const QList<sale_model::ItemLine> lines = sale->itemLines.value_or(QList<sale_model::ItemLine>());
        return saleTable(g, table, *sale,
                         [&](const QString& key, qsizetype i) { return saleCell(key, *sale, i, lines); });
    }
    if (type == kKotPos) {
        const auto* kot = templates::template_values::documentAs<order_model::KotModel>(document);
        if (!kot) return EscPosResult::failure(documentMismatchMessage());
        // The column key itself is the text to fill, so a key such as "$qty" is replaced by that
        // row's value.
        return kotTable(g, table, *kot, [&](const QString& key, qsizetype i) {
            return templates::first_generation::getKotTableValue(key, i, kot->orderItems);
        });
    }
    // Any other type prints nothing and reports no error.
    return {};
}

EscPosResult gstLines(EscPosGenerator& g, const QString& kind, const TemplateDocument& document,
                      const QString& otherStateTitle) {
    const auto* sale = templates::template_values::documentAs<sale_model::SaleModel>(document);
    if (!sale) return EscPosResult::failure(kotWithoutGstMessage());
    // Every kind other than "taxTable" is printed as the summary.
    return kind == QLatin1String("taxTable") ? taxTable(g, *sale) : taxSummary(g, *sale, otherStateTitle);
}

// Turns each tax entry into printable lines. A local entry at 18 gives "CGST 9%" and "SGST 9%"
// with half the amount each; otherwise it gives one line, the other-state title followed by "18%",
// with the full amount. Missing numbers count as 0.
QList<TaxSummaryLine> getTaxData(const sale_model::TaxData& taxData, bool isLocal, const QString& otherStateTitle) {
    QList<TaxSummaryLine> out;
    for (const sale_model::TaxIdSummary& entry : taxData.taxIdSummary) {
        const double percentage = entry.taxPercentage.value_or(0);
        const double amount = entry.taxAmount.value_or(0);
        if (isLocal) {
            const QString half = shortestNumber(percentage / 2) + QLatin1Char('%');
            // The amount is split by money::halves at the document's decimal places, so the two
            // printed parts come from one rounding step and not from two separate divisions.
            const money::Halves h = money::halves(amount, money::kDocumentPlaces);
            out << TaxSummaryLine{QStringLiteral("CGST ") + half, h.first}
                << TaxSummaryLine{QStringLiteral("SGST ") + half, h.second};
        } else {
            out << TaxSummaryLine{otherStateTitle + QLatin1Char(' ') + shortestNumber(percentage) + QLatin1Char('%'),
                                  amount};
        }
    }
    return out;
}

EscPosResult taxTable(EscPosGenerator& g, const sale_model::SaleModel& sale) {
    // A sale without a GST type has no tax lines, which is a normal case: the node succeeds with a
    // zero feed.
    if (sale.gstType.value_or(QString()).isEmpty()) return {g.feed(0), {}};
    const bool local = sale.gstType == QStringLiteral("LGST");
    const PosStyles left = fontBAligned(PosAlign::left);
    const PosStyles right = fontBAligned(PosAlign::right);
    // On 58 mm a two-unit column holds six characters, fewer than an amount such as "1444.00": each
    // entry takes two lines there (code and taxable amount; then the three taxes), so that every
    // amount stays on one line.
    const bool narrow = g.paper() == PaperSize::mm58;
    const auto entryRows = [&](const QString& code, const QString& taxable, const QString& cgst, const QString& sgst,
                               const QString& tax) -> QList<QList<PosColumn>> {
        // Each row adds up to 12 units: 6 + 6 and 4 + 4 + 4 on narrow paper, 4 + 2 + 2 + 2 + 2 on
        // wide. Headings and entries share this function, so they stay aligned.
        if (narrow)
            return {{{6, code, left}, {6, taxable, right}}, {{4, cgst, left}, {4, sgst, left}, {4, tax, right}}};
        return {{{4, code, left}, {2, taxable, left}, {2, cgst, left}, {2, sgst, left}, {2, tax, right}}};
    };
    NodeBytes out;
    out.add(g.hr(QLatin1Char('-')));
    for (const QList<PosColumn>& row : entryRows(QStringLiteral("HSN/SAC"), QStringLiteral("Taxable"),
                                                 QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("Tax")))
        if (!out.add(g.row(row))) return out.result();
    out.add(g.hr(QLatin1Char('-')));
    // With no tax data the loop does not run, and the headings stand between their rules alone.
    for (const sale_model::TaxIdSummary& entry : sale_model::taxDataOrEmpty(sale).taxIdSummary) {
        const double tax = entry.taxAmount.value_or(0);
        const QString percentage = entry.taxPercentage ? shortestNumber(*entry.taxPercentage) : QString();
        // Code and rate share one cell: tax id 8471 at 18 prints "8471(18%)".
        const QString code = entry.taxId.value_or(QString()) + QLatin1Char('(') + percentage + QStringLiteral("%)");
        const money::Halves h = money::halves(tax, money::kDocumentPlaces);
        for (const QList<PosColumn>& row :
             entryRows(code, fixed2(entry.taxableAmount.value_or(0)), fixed2(local ? h.first : tax),
                       local ? fixed2(h.second) : QString(), fixed2(tax)))
            if (!out.add(g.row(row))) return out.result();
    }
    out.add(g.hr(QLatin1Char('-')));
    return out.result();
}

EscPosResult taxSummary(EscPosGenerator& g, const sale_model::SaleModel& sale, const QString& otherStateTitle) {
    if (sale.gstType.value_or(QString()).isEmpty()) return {g.feed(0), {}};
    const bool local = sale.gstType == QStringLiteral("LGST");
    NodeBytes out;
    for (const TaxSummaryLine& line : getTaxData(sale_model::taxDataOrEmpty(sale), local, otherStateTitle)) {
        // Amounts are money: two decimals, as everywhere else on the receipt.
        if (!out.add(g.row({{3, QString(), g.startingStyles()},
                            {4, line.title, fontBAligned(PosAlign::left)},
                            {5, fixed2(line.taxAmount), fontBAligned(PosAlign::right)}})))
            return out.result();
    }
    return out.result();
}

// Every step that can fail, from an empty path to a band the generator rejects, ends in a zero
// feed without a message, so a bad logo never stops the receipt.
QByteArray logoImage(EscPosGenerator& g, const QString& logoPath, PosAlign align) {
    if (logoPath.isEmpty()) return g.feed(0);
    const QImage logo = readPictureFile(logoPath, {.upright = true}).image;
    if (logo.isNull()) return g.feed(0);
    const QImage band = escpos::makeLogoBand(logo);
    if (band.isNull()) return g.feed(0);
    const EscPosResult image = g.image(band, align);
    return image.ok() ? image.bytes : g.feed(0);
}

// Unlike a missing logo, a skipped code is reported to the user with its reason, while the receipt
// still gets valid bytes.
QByteArray skippedCode(EscPosGenerator& g, const QString& reason) {
    snackbarV2(AlertType::warning, reason);
    return g.feed(0);
}

QByteArray barcodeOrFeed(EscPosGenerator& g, const QString& data, const escpos::BarcodeOptions& options) {
    const EscPosResult barcode = g.barcode(data, options);
    return barcode.ok() ? barcode.bytes : skippedCode(g, barcode.error);
}

EscPosResult qrCode(EscPosGenerator& g, const QrNode& node, const TemplateDocument& document, ReceiptContext& context,
                    const SaleValue& saleValue) {
    // The notice is called before the content is built, so it also runs when the link turns out
    // empty and the node is skipped below.
    if (node.value == QLatin1String(templates::template_values::kPaymentLinkKey))
        context.upiNotice.paymentLinkMissing(node.value, context.session);
    // The title is the fixed content; a node with a value key replaces it with the sale's value,
    // which is why a kitchen ticket is refused only when such a key is set.
    QString content = node.title;
    if (!node.value.isEmpty()) {
        const auto* sale = templates::template_values::documentAs<sale_model::SaleModel>(document);
        if (!sale) return EscPosResult::failure(kotQrValueMessage());
        content = saleValue(node.value, *sale);
    }
    // Nothing to encode (a payment link without a UPI id): a printer stores no empty code, so the
    // node is skipped with a feed, as an undrawable barcode is.
    if (content.isEmpty()) return {g.feed(0), {}};
    // A code the printer cannot take (over the level's capacity, wider than the paper) is left out
    // like a barcode that does not fit, and the rest of the receipt prints.
    const EscPosResult qr =
        g.qrcode(content, node.align, escpos::getQrType(node.levelWord), escpos::getQrSize(node.sizeWord));
    // The error stays empty even for a skipped code, because a message here would end the receipt.
    return {qr.ok() ? qr.bytes : skippedCode(g, qr.error), {}};
}

QString tableStylesMissingMessage() {
    return QStringLiteral("The receipt table has no header or item style");
}
QString saleWithoutLinesMessage() {
    return QStringLiteral("The sale has no item lines to print");
}
QString kotWithoutGstMessage() {
    return QStringLiteral("A kitchen ticket has no GST lines to print");
}
QString kotQrValueMessage() {
    return QStringLiteral("A kitchen ticket QR code can only hold its fixed text");
}

QString documentMismatchMessage() {
    return QStringLiteral("The document does not match the receipt template");
}

}  // namespace kemora::templates::pos_receipt
