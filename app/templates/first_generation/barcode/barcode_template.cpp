// The label sheet: every label drawn from the same template nodes with one record, in a grid, page
// after page, on A4/A5/A6 sheets, a roll, or pages of a custom size. Both generations lay their labels
// out here; the first generation's product labels are built at the end.
#include "app/templates/first_generation/template_document.h"

namespace kemora {

namespace templates::first_generation {

using namespace pdf;

namespace {

using Items = QList<barcode_item_model::BarcodeItemModel>;

// The geometry one grid needs. The height ratio is cell height per unit of width, the inverse of
// the ratio stored in a template, and the defaults give one column of square cells without gaps.
struct Sheet {
    int columns = 1;
    double heightPerWidth = 1;
    double columnGap = 0, rowGap = 0;
};

// Labels [from, to) of the sheet, then `blanks` empty cells, in one grid.
ElementPtr grid(const std::shared_ptr<DocumentState>& state, const LabelBuilder& label, qsizetype from, qsizetype to,
                qsizetype blanks, const Sheet& sheet) {
    auto g = make<Grid>();
    g->columns = sheet.columns;
    g->heightPerWidth = sheet.heightPerWidth;
    g->columnGap = sheet.columnGap;
    g->rowGap = sheet.rowGap;
    // Rows never run off a page: a grid taller than the page is made to fit it.
    g->capRowsToFit = true;
    // The index passed on counts through the whole sheet, not the page, so a second page continues
    // where the first ended.
    for (qsizetype i = from; i < to; ++i) g->children.push_back(label(*state, i));
    for (qsizetype i = 0; i < blanks; ++i) g->children.push_back(make<Spacer>());
    return g;
}

}  // namespace

QString customLabelPageProblem(const TemplateModel& t) {
    if (t.pageFormat.value_or(QString()) != QLatin1String("Custom")) return {};
    const bool endless = t.isHeightInfinity.value_or(false);
    // Written as a negated "greater than zero" so that a NaN size is refused along with zero and
    // negative ones. An endless page needs no height.
    if (!t.pageWidth || !(*t.pageWidth > 0) || (!endless && (!t.height || !(*t.height > 0))))
        return QStringLiteral("A custom label page needs its width and height");
    return {};
}

// Each page format adds its pages as builders that draw their range of labels when called, and
// finishDocument turns the result into the document. The formats differ in what the paddings mean:
// page margins on A4, A5 and A6, gaps between cells on a custom page, unused on a roll.
QCoro::Task<DocumentResult> labelSheet(std::shared_ptr<DocumentState> state, qsizetype total, LabelBuilder label,
                                       double customHeightPerWidth, double marginUnit, double rollExtraRight) {
    const TemplateModel& t = state->templ;
    // This has to come first: the custom branch below dereferences the page width and height
    // without testing them again.
    if (const QString problem = customLabelPageProblem(t); !problem.isEmpty()) co_return failedDocument(problem);
    const QString word = t.pageFormat.value_or(QString());
    const qint64 perPageSetting = t.noOfItemPerPage.value_or(1);
    // At least 1, because the page count divides by it and the custom loop advances by it.
    const qsizetype perPage = perPageSetting > 0 ? perPageSetting : 1;
    Sheet sheet;
    sheet.columns = int(std::max<qint64>(1, t.noOfItemPerRow.value_or(1)));
    const double margin = t.margin.value_or(0) * marginUnit;
    const double hPad = t.horizontalPadding.value_or(0), vPad = t.verticalPadding.value_or(0);
    Document document;

    if (word == QLatin1String("A4") || word == QLatin1String("A5") || word == QLatin1String("A6")) {
        const EdgeInsets margins = EdgeInsets::symmetric(hPad * kPointsPerMm, vPad * kPointsPerMm);
        const qsizetype pages = (total + perPage - 1) / perPage;
        for (qsizetype p = 0; p < pages; ++p) {
            const qsizetype from = p * perPage, to = std::min(total, from + perPage);
            // Only the last page is filled up with blanks, so its grid has as many cells as the
            // others. With 10 labels at 4 per page there are (10 + 3) / 4 = 3 pages, and the last
            // holds labels 8 and 9 and 2 blanks.
            const qsizetype blanks = p + 1 == pages ? perPage - (to - from) : 0;
            // The builder captures by value: from, to and blanks end with this turn of the loop,
            // and the copied shared pointer keeps the state alive for as long as the builder
            // exists.
            document.addPage(getPageFormat(word), margins,
                             [=](const PageContext&) { return grid(state, label, from, to, blanks, sheet); });
        }
    } else if (isRollFormat(word)) {
        // A roll is one page with all labels on it, so an empty sheet needs this test; the other
        // formats add no page by themselves when total is 0.
        if (total > 0)
            document.addPage(getPageFormat(word), {margin, margin, margin + rollExtraRight, margin},
                             [=](const PageContext&) {
                                 // The captured sheet is const inside the lambda, hence the copy.
                                 // Roll cells are square; customHeightPerWidth does not apply to
                                 // them.
                                 Sheet roll = sheet;
                                 roll.heightPerWidth = 1;
                                 return grid(state, label, 0, total, 0, roll);
                             });
    } else if (word == QLatin1String("Custom")) {
        sheet.heightPerWidth = customHeightPerWidth > 0 ? customHeightPerWidth : 1;
        sheet.columnGap = std::max(0.0, hPad);
        sheet.rowGap = std::max(0.0, vPad);
        const bool endless = t.isHeightInfinity.value_or(false);
        const PageFormat format = PageFormat::millimetres(*t.pageWidth, endless ? kUnbounded : *t.height);
        // An endless page takes every label in one step, so noOfItemPerPage counts only when the
        // page has a height.
        const qsizetype step = endless ? std::max<qsizetype>(total, 1) : perPage;
        for (qsizetype from = 0; from < total; from += step) {
            const qsizetype to = std::min(total, from + step);
            document.addPage(format, EdgeInsets::all(margin),
                             [=](const PageContext&) { return grid(state, label, from, to, 0, sheet); });
        }
    }
    // Any other word adds no page: the sheet answers "Nothing to print".
    co_return co_await finishDocument(std::move(document), state);
}

// Repeats each record's position as often as its count says: counts {2, 0, 1} give {0, 0, 2}. A
// negative count gives no label, and a count above kMaxLabelCount is cut to it.
QList<qsizetype> labelRecords(const QList<qint64>& counts) {
    QList<qsizetype> out;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const qint64 count = std::clamp<qint64>(counts[i], 0, barcode_item_model::kMaxLabelCount);
        for (qint64 k = 0; k < count; ++k) out.append(i);
    }
    return out;
}

// Each label is drawn as page one of a one-page document, whichever sheet page it lands on. The
// context points into the state's render data, so the state must outlive the call.
ElementPtr drawLabel(DocumentState& state, templates::template_values::TemplateDocument record) {
    PagePosition page;
    page.pageCount = 1;
    page.pageFormat = state.templ.pageFormat.value_or(QString());
    NodeContext c{&state.render, state.type, std::move(record), page, {}};
    auto column = state.nodes(c);
    column->mainAxis = MainAxisAlignment::Start;
    column->crossAxis = CrossAxisAlignment::Center;
    return column;
}

// ---- first-generation product labels -------------------------------------------------------------------

QCoro::Task<DocumentResult> getBarcodeTemplate(TemplateModel templ, Items items, TemplateResources resources) {
    // The counts and the ratio are read before the state is made, since templ and items are moved
    // into it.
    QList<qint64> counts;
    for (const auto& item : items) counts.append(item.labelCount.value_or(0));
    const QList<qsizetype> labels = labelRecords(counts);
    // The stored ratio is the cell's width per unit of height.
    const double ratio = templ.aspectRatio.value_or(1);
    auto state = std::make_shared<DocumentState>(std::move(templ), std::move(items), std::move(resources),
                                                 QStringLiteral("Barcode"), QString());
    LabelBuilder label = [labels](DocumentState& s, qsizetype index) {
        // The record is a pointer into the state's own item list, so repeated labels share one
        // item instead of copying it.
        return drawLabel(s, &std::get<Items>(s.data)[labels[index]]);
    };
    // Inverted because the sheet wants height per width: a stored ratio of 2 gives cells half as
    // high as wide. A ratio of zero or less gives square cells.
    co_return co_await labelSheet(state, labels.size(), std::move(label), ratio > 0 ? 1 / ratio : 1);
}

}  // namespace templates::first_generation

}  // namespace kemora
