/*
 * Turns label lines into a PDF of A4 pages, each a grid of equal cells. readSheetLayout parses the
 * text settings into checked numbers; generatePdf then repeats each line by its count, works out
 * the price codes and loads the fonts before a worker lays out and writes the pages. The worker
 * owns copies of all its input and shares nothing with the caller but the registered fonts.
 * Failures come back as text in the result, with errorForUser set where the settings or the lines
 * are the cause.
 */
#include "app/modules/labels/print_labels_v2/controllers/label_sheet_v2.h"

#include "app/platform/pdf/pdf_codes.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace kemora::print_labels_v2 {

// A named namespace keeps the layout layer's names (Box, Text, …) and these helpers out of the files
// this one is compiled together with.
namespace label_sheet_detail {

using namespace kemora::pdf;

// 72 points to the inch over 25.4 mm, so a padding of 10 mm becomes about 28.35 points.
constexpr double kPointsPerMillimetre = 2.834645669291339;

// A paragraph cut to a number of lines: the child keeps its width, its height is capped and what is
// below the cap is not drawn.
class LineLimit final : public Element {
public:
    LineLimit(ElementPtr child, double maxHeight) : m_child(std::move(child)), m_maxHeight(maxHeight) {}

protected:
    // The child is laid out with no height limit, so it wraps as it would on its own, and just the
    // reported height is capped. Three lines of 18 under a cap of 18.01 report 18.01, and the next
    // element in the column starts right below that.
    QSizeF doLayout(const Constraints& c) override {
        Constraints inner = c;
        inner.minHeight = 0;
        inner.maxHeight = kUnbounded;
        const QSizeF s = m_child->layout(inner);
        return {s.width(), std::min(s.height(), m_maxHeight)};
    }
    void doPaint(PaintContext& ctx, QPointF at) const override {
        ctx.painter->save();
        // The child still paints all of its lines, so the clip is what hides the extra ones.
        // Intersecting keeps the cell's own clip in force, and the restore below lifts this one
        // before the next element is painted.
        ctx.painter->setClipRect(QRectF(at, size()), Qt::IntersectClip);
        m_child->paint(ctx, at);
        ctx.painter->restore();
    }

private:
    ElementPtr m_child;
    double m_maxHeight;
};

// How a text setting reads: empty takes the default; anything else must be a number of its kind.
bool readReal(const QString& text, double fallback, double& out) {
    if (text.trimmed().isEmpty()) {
        out = fallback;
        return true;
    }
    bool ok = false;
    out = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

// Whole numbers only: "5" and " 5 " are taken, "5.5" and "5.0" are refused. A blank text counts as
// success with the fallback.
bool readInt(const QString& text, int fallback, int& out) {
    if (text.trimmed().isEmpty()) {
        out = fallback;
        return true;
    }
    bool ok = false;
    out = text.trimmed().toInt(&ok, 10);
    return ok;
}

// Fonts are asked for by name, so the names here must be the ones ensureLabelFonts registers.
TextStyle labelStyle(double size, bool bold = false) {
    return {.font = labelFontName(), .size = size, .bold = bold};
}
TextStyle arabicStyle(double size) {
    return {.font = arabicFontName(), .size = size};
}
// Names no font and so takes the style's default one; ensureLabelFonts makes sure of the default
// font too.
TextStyle plainStyle(double size) {
    return {.size = size};
}

double lineHeight(const TextStyle& style) {
    return QFontMetricsF(FontRegistry::instance().font(style)).height();
}

// The style must be the one the text was made with, or the cap falls in the middle of a line. The
// extra 0.01 keeps rounding from shaving the last line: two lines of 18 give 36.01.
ElementPtr limited(ElementPtr text, const TextStyle& style, int lines) {
    return make<LineLimit>(std::move(text), lineHeight(style) * lines + 0.01);
}

// A spacer for rows: it has a width but no height, so it never makes the row taller.
ElementPtr gap(double width) {
    auto box = make<pdf::Box>();
    box->width = Dimension::fixed(width);
    box->height = Dimension::fixed(0);
    return box;
}

// Two decimals with a point and no grouping, whatever the system's locale: 1234.5 gives "1234.50".
QString money(double value) {
    return QString::number(value, 'f', 2);
}

// One price line: "MRP: INR 120.00", with its right-to-left companion when the Arabic switch is on.
ElementPtr priceLine(const QString& title, double price, const SheetSettings& settings, const SheetSession& session,
                     double size) {
    const QString text =
        (settings.showPriceTitle ? title : QString()) + session.currency + QLatin1Char(' ') + money(price);
    if (!session.arabic) return make<Text>(text, labelStyle(size), TextAlign::Center);
    auto row = make<Row>();
    row->mainAxis = MainAxisAlignment::SpaceEvenly;
    row->add(make<Text>(text, labelStyle(size)));
    row->add(make<Text>(money(price) + QStringLiteral(" ر.ق"), arabicStyle(size), TextAlign::Unset, true));
    return row;
}

// One label to print, with its strings worked out beforehand, so that buildLabel has no choice of
// code left to make. A line with a count of 3 becomes three of these.
struct PreparedLabel {
    BarcodeItemModel item;
    QString data;       // what the barcode carries
    QString priceCode;  // empty without a word
};

// Stacks one label from top to bottom: business name, bars, code row, prices, item names,
// variations. Parts that are switched off or missing are left out, so heights differ within a
// sheet and the cell has to even them out. A null return means the barcode failed, with the reason
// in `error`.
ElementPtr buildLabel(const PreparedLabel& label, const SheetLayout& layout, const SheetSettings& settings,
                      const SheetSession& session, QString* error) {
    const double s = layout.textSize;
    const BarcodeItemModel& item = label.item;
    auto column = make<Column>();
    column->mainAxis = MainAxisAlignment::Center;
    column->crossAxis = CrossAxisAlignment::Center;
    // The column is just as tall as its content, which lets the cell centre it.
    column->mainAxisMax = false;
    column->add(make<Text>(session.businessName, labelStyle(s, true), TextAlign::Center));
    if (label.data.isEmpty()) {
        // Nothing to encode: the bars' room stays empty so that the label keeps its shape.
        auto blank = make<pdf::Box>();
        blank->width = Dimension::fixed(80);
        blank->height = Dimension::fixed(layout.barcodeHeight);
        column->add(std::move(blank));
    } else {
        // The width is fixed at 80 and the height is used as entered, without the millimetre
        // conversion the paddings get.
        Barcode::Result code = Barcode::create(Symbology::Code128, label.data, 80, layout.barcodeHeight);
        if (!code.element) {
            if (error)
                *error = QStringLiteral("The barcode of \"%1\" could not be drawn: %2").arg(label.data, code.error);
            return nullptr;
        }
        column->add(std::move(code.element));
    }
    auto codeRow = make<Row>();
    codeRow->mainAxis = MainAxisAlignment::SpaceEvenly;
    // The row spreads its free space evenly, but a long code may leave none. These gaps are the
    // least distance that then remains between the texts and at the edges.
    codeRow->add(gap(1));
    codeRow->add(make<Text>(label.data, labelStyle(s + 1, true)));
    codeRow->add(gap(5));
    if (!label.priceCode.isEmpty()) codeRow->add(make<Text>(label.priceCode, labelStyle(s)));
    codeRow->add(gap(1));
    column->add(std::move(codeRow));
    // A missing price is printed as 0.00; the line is dropped by its switch alone.
    if (settings.showMrp) column->add(priceLine(QStringLiteral("MRP: "), item.mrp.value_or(0), settings, session, s));
    if (settings.showSalePrice)
        column->add(priceLine(QStringLiteral("Price: "), item.salePrice.value_or(0), settings, session, s));
    column->add(limited(make<Text>(item.itemName.value_or(QString()), plainStyle(s), TextAlign::Center), plainStyle(s),
                        layout.maxLines));
    const QString second = item.itemSecondName.value_or(QString());
    if (!second.isEmpty())
        column->add(
            limited(make<Text>(second, arabicStyle(s), TextAlign::Center, true), arabicStyle(s), layout.maxLines));
    // Pointers again spare the copies. A variation needs both its key and its value; the test is
    // for presence, so a value that is present but empty still prints its key.
    const std::pair<const std::optional<QString>*, const std::optional<QString>*> variations[] = {
        {&item.variation1Key, &item.variation1Value},
        {&item.variation2Key, &item.variation2Value},
        {&item.variation3Key, &item.variation3Value}};
    for (const auto& [key, value] : variations)
        if (*key && *value)
            column->add(limited(make<Text>(**key + QStringLiteral(": ") + **value, plainStyle(s), TextAlign::Center),
                                plainStyle(s), layout.maxLines));
    return column;
}

// Gives whatever it holds the exact size of a grid cell, so no label can push its neighbours out
// of line. Labels and fillers both pass through here.
ElementPtr cell(ElementPtr content, double w, double h) {
    auto box = make<pdf::Box>(std::move(content));
    box->width = Dimension::fixed(w);
    box->height = Dimension::fixed(h);
    box->alignment = Alignment::center();
    // A label taller than its cell (a large text size, many lines) is cut at the cell's edges
    // instead of printing over the next row.
    box->clip = true;
    return box;
}

}  // namespace label_sheet_detail

using namespace label_sheet_detail;

// Made on the first call and kept until the program ends, so the returned reference stays valid.
const QString& labelFontName() {
    static const QString name = QStringLiteral("IBM Plex Serif Labels");
    return name;
}

const QString& arabicFontName() {
    static const QString name = QStringLiteral("Noto Naskh Arabic Labels");
    return name;
}

// Has to succeed before a label is measured or drawn. Fonts already registered are skipped, so
// repeated calls read no files, and after a failure the next call tries again. It stops at the
// first font that fails.
bool ensureLabelFonts() {
    FontRegistry& fonts = FontRegistry::instance();
    if (!fonts.ensureDefaultFont()) return false;
    const auto load = [&fonts](const QString& name, const QString& path) {
        if (fonts.contains(name)) return true;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && fonts.registerFont(name, file.readAll());
    };
    return load(labelFontName(), QStringLiteral(":/fonts/labels/ibm-plex-serif-latin-700-normal.woff")) &&
           load(arabicFontName(), QStringLiteral(":/fonts/labels/NotoNaskhArabic-Bold.ttf"));
}

// Reads every field first and checks the ranges afterwards; the first problem found is the one
// reported. With `error` set the remaining fields may be half filled, so callers must look at it
// before using them. All blank gives 65 labels a page, 5 a row and margins of 5 and 10.
SheetLayout readSheetLayout(const SheetSettings& s) {
    SheetLayout l;
    const auto fail = [&l](const QString& message) {
        l.error = message;
        return l;
    };
    if (!readReal(s.fontSize, 15, l.textSize)) return fail(QStringLiteral("The text size is not a number"));
    if (!readInt(s.maxLines, 1, l.maxLines)) return fail(QStringLiteral("The line limit is not a whole number"));
    if (!readReal(s.labelHeight, 25, l.fillerHeight)) return fail(QStringLiteral("The label height is not a number"));
    if (!readReal(s.labelWidth, 38, l.fillerWidth)) return fail(QStringLiteral("The label width is not a number"));
    if (!readReal(s.barcodeHeight, 15, l.barcodeHeight))
        return fail(QStringLiteral("The barcode height is not a number"));
    if (!readInt(s.itemPerPage, 65, l.perPage))
        return fail(QStringLiteral("The labels per page are not a whole number"));
    if (!readInt(s.itemPerRow, 5, l.perRow)) return fail(QStringLiteral("The labels per row are not a whole number"));
    if (!readReal(s.horizontalPadding, 5, l.horizontalMargin))
        return fail(QStringLiteral("The horizontal padding is not a number"));
    if (!readReal(s.verticalPadding, 10, l.verticalMargin))
        return fail(QStringLiteral("The vertical padding is not a number"));
    // generatePdf divides by both counts, so a zero must not get past these two checks.
    if (l.perPage <= 0) return fail(QStringLiteral("The labels per page must be at least 1"));
    if (l.perRow <= 0) return fail(QStringLiteral("The labels per row must be at least 1"));
    if (l.textSize <= 0) return fail(QStringLiteral("The text size must be above 0"));
    if (l.maxLines <= 0) return fail(QStringLiteral("The line limit must be at least 1"));
    if (l.barcodeHeight <= 0) return fail(QStringLiteral("The barcode height must be above 0"));
    // Zero is allowed for the filler sizes and the paddings: a sheet may print up to its edges.
    if (l.fillerHeight < 0 || l.fillerWidth < 0) return fail(QStringLiteral("The label sizes cannot be negative"));
    if (l.horizontalMargin < 0 || l.verticalMargin < 0) return fail(QStringLiteral("The paddings cannot be negative"));
    return l;
}

// Whole units only: 99.5 gives "100" and 120.4 gives "120". The 'f' format never turns to an
// exponent, which matters because getPurchaseCode reads the text one character at a time.
QString priceDigits(double price) {
    const double rounded = std::round(price);  // halves away from zero
    return QString::number(rounded, 'f', 0);
}

// Each digit picks the letter at its own position, counted from 0: with the word ABCDEFGHIJ, "120"
// becomes "BCA". A shorter word will do as long as it covers the digits that occur: ABC can write
// 120 but fails on 125. No partial code is returned.
std::optional<QString> getPurchaseCode(const QString& word, const QString& digits, QString* error) {
    QString out;
    for (const QChar ch : digits) {
        // Stops a minus sign as well as the letters of "inf" or "nan", which priceDigits would
        // pass on.
        if (!ch.isDigit() || ch.digitValue() < 0 || ch.digitValue() > 9) {
            if (error)
                *error = digits.startsWith(QLatin1Char('-'))
                             ? QStringLiteral("A negative price (%1) has no price code").arg(digits)
                             : QStringLiteral("\"%1\" is not a price the price code can stand for").arg(digits);
            return std::nullopt;
        }
        const int d = ch.digitValue();
        if (d >= word.size()) {
            if (error)
                *error =
                    QStringLiteral("The barcode MRP code \"%1\" has no letter for the digit %2: it needs 10 letters")
                        .arg(word)
                        .arg(d);
            return std::nullopt;
        }
        out += word.at(d);
    }
    return out;
}

// The arguments are taken by value because the coroutine suspends while the worker runs, and
// references could outlive what the caller passed.
QCoro::Task<SheetResult> generatePdf(QList<BarcodeItemModel> lines, SheetSettings settings, SheetSession session) {
    SheetResult result;
    const SheetLayout layout = readSheetLayout(settings);
    if (!layout.error.isEmpty()) {
        result.error = layout.error;
        result.errorForUser = true;
        co_return result;
    }
    // The labels, each line as many times as its count, and their price codes (a word that cannot
    // form one fails the build, saying why).
    std::vector<PreparedLabel> labels;
    for (const BarcodeItemModel& item : lines) {
        const qint64 count = item.labelCount.value_or(0);
        // A missing, zero or negative count prints nothing and is no error by itself.
        if (count <= 0) continue;
        // A variable item is known by its sub-SKU, any other by its SKU. If that is missing the
        // data is empty, and buildLabel leaves the room for the bars blank.
        PreparedLabel label{
            item, item.isVariable.value_or(false) ? item.subSku.value_or(QString()) : item.sku.value_or(QString()), {}};
        // Worked out once per line, before the copies are made. Without a word the code stays
        // empty and buildLabel leaves it off the row.
        if (!session.priceCodeWord.isEmpty()) {
            QString why;
            const std::optional<QString> code =
                getPurchaseCode(session.priceCodeWord, priceDigits(item.salePrice.value_or(0)), &why);
            if (!code) {
                result.error = why;
                result.errorForUser = true;
                co_return result;
            }
            label.priceCode = *code;
        }
        for (qint64 i = 0; i < count; ++i) {
            // Checked for each copy, so an enormous count stops at the limit instead of filling
            // the memory.
            if (qint64(labels.size()) >= kMaxSheetLabels) break;
            labels.push_back(label);
        }
        // Reaching the limit exactly also ends the loop, so the full demand is added up again
        // here: a list that asks for just the limit gets no warning. Negative counts add nothing
        // to the sum.
        if (qint64(labels.size()) >= kMaxSheetLabels) {
            qint64 asked = 0;
            for (const BarcodeItemModel& l : lines) asked += std::max<qint64>(0, l.labelCount.value_or(0));
            if (asked > kMaxSheetLabels)
                result.warning =
                    QStringLiteral("Only the first %1 of %2 labels are printed").arg(kMaxSheetLabels).arg(asked);
            break;
        }
    }
    if (labels.empty()) {
        result.error = QStringLiteral("There are no labels to print");
        result.errorForUser = true;
        co_return result;
    }
    // Done here and not in the worker, so that the fonts are registered before any layout starts.
    // Settings and lines are not to blame for a failure, so errorForUser is not set.
    if (!ensureLabelFonts()) {
        result.error = QStringLiteral("The label fonts could not be loaded");
        co_return result;
    }
    // The grid and the pages are laid out and written on a worker.
    auto work = [labels = std::move(labels), layout, settings, session]() -> SheetResult {
        SheetResult out;
        const qint64 n = qint64(labels.size());
        const int perPage = layout.perPage;
        const int perRow = layout.perRow;
        // Rounded up: with 65 a page, 130 labels take 2 pages and 131 take 3.
        const qint64 pages = (n + perPage - 1) / perPage;
        const PageFormat a4 = PageFormat::a4();
        const double mx = layout.horizontalMargin * kPointsPerMillimetre;
        const double my = layout.verticalMargin * kPointsPerMillimetre;
        const double contentW = a4.width - 2 * mx;
        const double contentH = a4.height - 2 * my;
        const int rows = (perPage + perRow - 1) / perRow;
        const double w = contentW / perRow;
        // A cell is never taller than it is wide, and the rows together never exceed the page.
        // With blank settings on A4 the width is about 566.9 / 5 = 113.4 points and the height
        // about 785.2 / 13 = 60.4.
        const double h = std::min(w, contentH / rows);
        Document doc;
        doc.setCompressed(false);
        QString failure;
        for (qint64 p = 0; p < pages; ++p) {
            std::vector<ElementPtr> cells;
            // Runs over all places of the page, even on the last one: 70 labels at 65 a page leave
            // 5 labels and 60 fillers on page 2.
            for (qint64 i = p * perPage; i < (p + 1) * perPage; ++i) {
                if (i < n) {
                    QString why;
                    ElementPtr label = buildLabel(labels[size_t(i)], layout, settings, session, &why);
                    // One barcode that cannot be drawn fails the whole sheet; no PDF with a label
                    // missing is returned.
                    if (!label) {
                        out.error = why;
                        out.errorForUser = true;
                        return out;
                    }
                    cells.push_back(cell(std::move(label), w, h));
                } else {
                    // A filler keeps the grid whole; it takes the cell's size like a label.
                    auto filler = make<pdf::Box>();
                    filler->width = Dimension::fixed(layout.fillerWidth);
                    filler->height = Dimension::fixed(layout.fillerHeight);
                    cells.push_back(cell(std::move(filler), w, h));
                }
            }
            // The elements can be moved but not copied, so sharing the vector keeps the page
            // builder copyable. The builder moves the elements out, which makes it good for one
            // run per page.
            auto shared = std::make_shared<std::vector<ElementPtr>>(std::move(cells));
            doc.addPage(a4, EdgeInsets::symmetric(mx, my), [shared, perRow](const PageContext&) -> ElementPtr {
                auto column = make<Column>();
                column->mainAxis = MainAxisAlignment::Start;
                column->crossAxis = CrossAxisAlignment::Start;
                std::unique_ptr<Row> row;
                for (size_t i = 0; i < shared->size(); ++i) {
                    if (!row) {
                        row = make<Row>();
                        row->mainAxisMax = false;
                        row->crossAxis = CrossAxisAlignment::Start;
                    }
                    row->add(std::move((*shared)[i]));
                    // Moving a full row into the column leaves `row` null, and that is what starts
                    // a new row for the next cell.
                    if (row->children.size() == size_t(perRow)) column->add(std::move(row));
                }
                // The rest of a page that does not divide evenly: 12 places at 5 a row make rows
                // of 5, 5 and 2.
                if (row) column->add(std::move(row));
                return column;
            });
        }
        const PdfResult written = doc.save();
        if (!written.ok()) {
            out.error = written.message;
            return out;
        }
        out.bytes = written.bytes;
        out.pageCount = written.pageCount;
        // Counts the labels alone, without the fillers.
        out.labelCount = n;
        return out;
    };
    // The worker returns a fresh result that knows nothing of the limit, so the warning is carried
    // across by hand. It is set on a failed build as well.
    const QString warning = result.warning;
    SheetResult built = co_await QtConcurrent::run(std::move(work));
    built.warning = warning;
    co_return built;
}

}  // namespace kemora::print_labels_v2
