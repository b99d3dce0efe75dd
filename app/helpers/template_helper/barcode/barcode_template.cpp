// The label sheet: every label drawn from the same template nodes with one product line, in a grid,
// page after page, on A4/A5/A6 sheets, a roll, or pages of a custom size.
#include "app/helpers/template_helper/template_document.h"

namespace kemora {

namespace TemplateHelper {

using namespace pdf;

namespace {

using Items = QList<barcode_item_model::BarcodeItemModel>;

// One label: the template's nodes with one line's values, on a page that counts as a tax page.
ElementPtr label(DocumentState& state, const barcode_item_model::BarcodeItemModel& item) {
    PagePosition page;
    page.pageCount = 1;
    page.pageFormat = state.templ.pageFormat.value_or(QString());
    NodeContext c{&state.render, QStringLiteral("Barcode"), &item, page, {}};
    auto column = state.nodes(c);
    column->mainAxis = MainAxisAlignment::Start;
    column->crossAxis = CrossAxisAlignment::Center;
    return column;
}

// The item of every label, in order: each line as many times as its label count.
QList<int> labelItems(const Items& items) {
    QList<int> out;
    for (int i = 0; i < items.size(); ++i) {
        const qint64 count = std::clamp<qint64>(items[i].labelCount.value_or(0), 0, barcode_item_model::kMaxLabelCount);
        for (qint64 k = 0; k < count; ++k) out.append(i);
    }
    return out;
}

struct Sheet {
    int columns = 1;
    double heightPerWidth = 1;
    double columnGap = 0, rowGap = 0;
};

// Labels [from, to) of the sheet, then `blanks` empty cells, in one grid.
ElementPtr grid(const std::shared_ptr<DocumentState>& state, const QList<int>& labels, qsizetype from, qsizetype to,
                qsizetype blanks, const Sheet& sheet) {
    const auto& items = std::get<Items>(state->data);
    auto g = make<Grid>();
    g->columns = sheet.columns;
    g->heightPerWidth = sheet.heightPerWidth;
    g->columnGap = sheet.columnGap;
    g->rowGap = sheet.rowGap;
    // Rows never run off a page: a grid taller than the page is made to fit it.
    g->capRowsToFit = true;
    for (qsizetype i = from; i < to; ++i) g->children.push_back(label(*state, items[labels[i]]));
    for (qsizetype i = 0; i < blanks; ++i) g->children.push_back(make<Spacer>());
    return g;
}

}  // namespace

QCoro::Task<DocumentResult> getBarcodeTemplate(TemplateModel templ, Items items, TemplateResources resources) {
    const QString word = templ.pageFormat.value_or(QString());
    const qint64 perPageSetting = templ.noOfItemPerPage.value_or(1);
    const qsizetype perPage = perPageSetting > 0 ? perPageSetting : 1;
    Sheet sheet;
    sheet.columns = int(std::max<qint64>(1, templ.noOfItemPerRow.value_or(1)));
    const double margin = templ.margin.value_or(0);
    const double hPad = templ.horizontalPadding.value_or(0), vPad = templ.verticalPadding.value_or(0);
    const QList<int> labels = labelItems(items);

    if (word == QLatin1String("Custom")) {
        const bool endless = templ.isHeightInfinity.value_or(false);
        if (!templ.pageWidth || !(*templ.pageWidth > 0) || (!endless && (!templ.height || !(*templ.height > 0))))
            co_return failedDocument(QStringLiteral("A custom label page needs its width and height"));
    }
    const double ratio = templ.aspectRatio.value_or(1);
    auto state = std::make_shared<DocumentState>(std::move(templ), std::move(items), std::move(resources),
                                                 QStringLiteral("Barcode"), QString());
    const TemplateModel& t = state->templ;
    Document document;
    const qsizetype total = labels.size();

    if (word == QLatin1String("A4") || word == QLatin1String("A5") || word == QLatin1String("A6")) {
        const EdgeInsets margins = EdgeInsets::symmetric(hPad * kPointsPerMm, vPad * kPointsPerMm);
        const qsizetype pages = (total + perPage - 1) / perPage;
        for (qsizetype p = 0; p < pages; ++p) {
            const qsizetype from = p * perPage, to = std::min(total, from + perPage);
            const qsizetype blanks = p + 1 == pages ? perPage - (to - from) : 0;
            document.addPage(getPageFormat(word), margins, [=](const PageContext&) {
                return grid(state, labels, from, to, blanks, sheet);
            });
        }
    } else if (isRollFormat(word)) {
        if (total > 0)
            document.addPage(getPageFormat(word), {margin, margin, margin + 25, margin}, [=](const PageContext&) {
                Sheet roll = sheet;
                roll.heightPerWidth = 1;
                return grid(state, labels, 0, total, 0, roll);
            });
    } else if (word == QLatin1String("Custom")) {
        // The stored ratio is the cell's width per unit of height.
        sheet.heightPerWidth = ratio > 0 ? 1 / ratio : 1;
        sheet.columnGap = std::max(0.0, hPad);
        sheet.rowGap = std::max(0.0, vPad);
        const bool endless = t.isHeightInfinity.value_or(false);
        const PageFormat format = PageFormat::millimetres(*t.pageWidth, endless ? kUnbounded : *t.height);
        const qsizetype step = endless ? std::max<qsizetype>(total, 1) : perPage;
        for (qsizetype from = 0; from < total; from += step) {
            const qsizetype to = std::min(total, from + step);
            document.addPage(format, EdgeInsets::all(margin),
                             [=](const PageContext&) { return grid(state, labels, from, to, 0, sheet); });
        }
    }
    // Any other word adds no page: the sheet answers "Nothing to print".
    co_return co_await finishDocument(std::move(document), state);
}

}  // namespace TemplateHelper

}  // namespace kemora
