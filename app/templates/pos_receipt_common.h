// What the thermal receipts of both template generations build alike: the job's settings, the item
// table once its columns are read from the nodes, the GST lines, the logo band and the QR code. The
// node readers of each generation (pos_template_helper.h, app/templates/
// pos_template_helper_v2.h) turn their nodes into these pieces.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/platform/escpos/escpos_generator.h"
#include "app/templates/template_document_values.h"
#include "app/templates/template_values_core.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kemora::templates::pos_receipt {

using escpos::EscPosGenerator;
using escpos::EscPosResult;
using escpos::PosAlign;
using escpos::PosColumn;
using escpos::PosStyles;
using templates::template_values::TemplateDocument;
using templates::template_values::TemplateSession;

inline const QString kInvoicePos = QStringLiteral("InvoicePos");
inline const QString kKotPos = QStringLiteral("KotPos");
inline const QString kItemNameKey = QStringLiteral("$itemName");

// What one receipt job reads besides the template and the document: the session values and the local
// settings' logo file. The UPI warning is shown once per job, however many QR nodes use the link.
struct ReceiptContext {
    TemplateSession session;
    QString logoPath;
    templates::template_values::UpiNotice upiNotice;
};

// The value tables of one job, each built once and filled from by every placeholder: the document's
// (texts, rows, QR codes) and one per item line (the table's cells). A receipt type ("InvoicePos",
// "KotPos") with its own kind of document reads from them; anything else goes to `fallback`, the
// generation's own lookup, as before.
class ReceiptValues {
public:
    using Lookup = std::function<QString(const QString& text)>;
    ReceiptValues(const TemplateDocument& document, const QString& type, const TemplateSession& session,
                  templates::template_values::Generation generation, Lookup fallback);

    // A node's text filled from the document, as the generation's `getValue` fills it.
    QString fill(const QString& text);
    // A text filled from the sale (a QR code's value), as `getInvoiceValue` fills it.
    QString fillFromSale(const QString& text, const sale_model::SaleModel& sale);
    // One cell of item line `index` of the sale, as the generation's `getTableValue` fills it.
    QString cell(const QString& key, const sale_model::SaleModel& sale, qsizetype index);

private:
    void useSale(const sale_model::SaleModel& sale);

    TemplateDocument m_document;
    QString m_type;
    const TemplateSession* m_session;
    templates::template_values::Generation m_generation;
    Lookup m_fallback;
    std::optional<templates::template_values::ValueTable> m_kotValues;
    // The sale's tables; built again only if another sale is asked for.
    const sale_model::SaleModel* m_sale = nullptr;
    std::optional<templates::template_values::ValueTable> m_saleValues;
    QList<std::optional<templates::template_values::LazyValues>> m_lineValues;
};

// "Roll58" prints on 58 mm paper; every other format (absent, "Roll80", "Roll57", "A4") on 80 mm.
escpos::PaperSize receiptPaper(const std::optional<QString>& pageFormat);

// The generator of one job on the paper of `pageFormat` with the built-in "default" profile; nothing
// when the profile is missing.
std::optional<EscPosGenerator> receiptGenerator(const std::optional<QString>& pageFormat,
                                                escpos::EscPosDialect dialect);
QString profileMissingMessage();

// One job: ESC @, the bytes of every node in order (the first failure ends it), the cut.
template <class Node, class BuildNode>
EscPosResult buildJob(const QList<Node>& nodes, const std::optional<QString>& pageFormat, escpos::EscPosDialect dialect,
                      BuildNode buildNode) {
    std::optional<EscPosGenerator> g = receiptGenerator(pageFormat, dialect);
    if (!g) return EscPosResult::failure(profileMissingMessage());
    escpos::EscPosJob job(*g);
    for (const Node& node : nodes)
        if (!job.append(buildNode(node, *g))) break;
    return job.finish();
}

// An item table with its columns read from the nodes: widths, cell keys, captions and alignments, and
// the header and item styles (whose alignment each column replaces with its own).
struct PosTableColumn {
    int width = 1;
    QString key;    // the cell key ("$itemName", "$qty", ...)
    QString title;  // the header caption
    PosAlign align = PosAlign::left;
};
struct PosTable {
    QList<PosTableColumn> columns;
    PosStyles headerStyle;
    PosStyles itemStyle;
    bool nameOnOwnLine = false;  // each item's name on a full-width line of its own
};
// The text of one cell: the column key and the item index.
using CellValue = std::function<QString(const QString& key, qsizetype index)>;

// A node's column width: `flex`, 1 when absent; values outside 1..12 stay outside so that the row
// reports them.
int columnWidth(const std::optional<qint64>& flex);

PosColumn headerColumn(const PosTableColumn& column, const PosStyles& headerStyle);
PosColumn itemColumn(const PosTableColumn& column, const PosStyles& itemStyle, const QString& text);

// The whole item table of a sale receipt or a kitchen ticket: header, rule, the items in the table's
// layout. No rule after the last item.
EscPosResult saleTable(EscPosGenerator& g, const PosTable& table, const sale_model::SaleModel& sale,
                       const CellValue& cellValue);
EscPosResult kotTable(EscPosGenerator& g, const PosTable& table, const order_model::KotModel& kot,
                      const CellValue& cellValue);

// The item table of the template's type: a sale's lines ("InvoicePos", cells from `saleCell`) or a
// ticket's items ("KotPos"); nothing for another type, a failure for a document of the other kind.
using SaleCell = std::function<QString(const QString& key, const sale_model::SaleModel& sale, qsizetype index,
                                       const QList<sale_model::ItemLine>& lines)>;
EscPosResult itemTable(EscPosGenerator& g, const PosTable& table, const TemplateDocument& document, const QString& type,
                       const SaleCell& saleCell);
// A "taxTable" or "taxSummary" node; a kitchen ticket has none and fails.
EscPosResult gstLines(EscPosGenerator& g, const QString& kind, const TemplateDocument& document,
                      const QString& otherStateTitle);

// The GST lines of a sale receipt. `otherStateTitle` names the tax of a sale across states in the
// summary ("IGST" in both generations: a tax prints under its own title).
EscPosResult taxTable(EscPosGenerator& g, const sale_model::SaleModel& sale);
EscPosResult taxSummary(EscPosGenerator& g, const sale_model::SaleModel& sale, const QString& otherStateTitle);

// One summary line: a title ("CGST 9.0%") and its amount.
struct TaxSummaryLine {
    QString title;
    double taxAmount = 0;
};
QList<TaxSummaryLine> getTaxData(const sale_model::TaxData& taxData, bool isLocal, const QString& otherStateTitle);

// The business logo on its 380 x 130 band; ESC d 0 when the file is missing or cannot be drawn.
QByteArray logoImage(EscPosGenerator& g, const QString& logoPath, PosAlign align);
// A code the printer cannot take: a warning with the generator's reason, and ESC d 0 in its place.
QByteArray skippedCode(EscPosGenerator& g, const QString& reason);
// A Code 128 barcode; skipped (skippedCode) when the generator refuses the data.
QByteArray barcodeOrFeed(EscPosGenerator& g, const QString& data, const escpos::BarcodeOptions& options);

// A QR code: the title when the value is empty, else the value filled from the sale (a kitchen ticket
// has no sale to fill it from, which ends the job). A code the generator refuses is skipped as a
// barcode is (skippedCode).
struct QrNode {
    QString value;
    QString title;
    QString sizeWord;
    QString levelWord;
    PosAlign align = PosAlign::left;
};
using SaleValue = std::function<QString(const QString& text, const sale_model::SaleModel& sale)>;
EscPosResult qrCode(EscPosGenerator& g, const QrNode& node, const TemplateDocument& document, ReceiptContext& context,
                    const SaleValue& saleValue);

// The failures of a receipt, as the user reads them.
QString tableStylesMissingMessage();
QString saleWithoutLinesMessage();
QString kotWithoutGstMessage();
QString kotQrValueMessage();
// The document is not of the template's kind: a sale for "InvoicePos", a kitchen ticket for "KotPos".
QString documentMismatchMessage();

}  // namespace kemora::templates::pos_receipt
