/*
 * Builds the sales report screen in a wide and a narrow layout, and the side panel that edits its
 * filters. The layout builder fetches the shared controller, sets the bill grid's columns for its
 * width, then lays out a toolbar, the bill grid and five summary cards whose grids start empty. A
 * refill closure writes the cards from the controller's current values, once at the end of
 * building and again when the sales, the two summaries or either date text changes. Toolbar and
 * panel handlers act through a guarded controller pointer, and the layouts keep no report data of
 * their own, so the controller must be bound before a layout is built.
 */
#include "app/modules/reports/dsr/views/dsr_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/catalogue/kit/widgets/inventory_pickers.h"
#include "app/modules/reports/dsr/bindings/dsr_binding.h"
#include "app/modules/reports/dsr/controllers/dsr_controller.h"
#include "app/modules/reports/dsr/views/print_dsr_pos.h"
#include "app/modules/reports/kit/widgets/report_filter_rows.h"
#include "app/modules/reports/kit/widgets/report_picker_rows.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scroll_end_button.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::dsr {

namespace {

// Orange marks tax, returned and payment figures, and the sold figures of the narrow item list;
// green marks the total amounts, the final value and what was sold on wide windows.
const QColor kOrange(0xF6, 0x76, 0x1A);
const QColor kGreen(0x3B, 0xCF, 0x88);
// The bill grid pages its rows; its card is as tall as one page of them at most.
constexpr int kShownBills = 25;

// Amounts and quantities: two decimals, no grouping, the minus kept.
QString fixed2(double v) {
    // QString::number ignores the user's locale, so the decimal sign is a point everywhere: 1234.5
    // becomes "1234.50".
    return QString::number(v, 'f', 2);
}

// "Total (from - to)": the word bold, the dates smaller on the narrow layout.
QString totalCaption(const DsrController* c, bool small) {
    // The date texts are taken as they stand in the filter fields, so the caption follows an edit
    // of the fields even before a new load.
    const QString dates = QLatin1Char('(') + c->fromDateController.text.value() + QStringLiteral(" - ") +
                          c->toDateController.text.value() + QLatin1Char(')');
    // The result is markup for a QLabel, so the dates are escaped in both branches before they
    // join the tags.
    return QStringLiteral("<b>Total </b>") +
           (small ? QStringLiteral("<span style='font-size:12px'>%1</span>").arg(dates.toHtmlEscaped())
                  : dates.toHtmlEscaped());
}

// Takes plain text and returns markup: the text is escaped here, so a caller must not escape it
// first. Results can be joined with other markup, as fillItems does for sold and returned figures.
QString coloured(const QString& text, const QColor& color) {
    return QStringLiteral("<span style='color:%1'>%2</span>").arg(color.name(), text.toHtmlEscaped());
}

// The label has no parent until a layout takes it. Leaving out the colour keeps the default text
// colour, because a default QColor is invalid. The colour is set as the whole style sheet, so a
// caller that sets its own style sheet afterwards replaces it.
QLabel* cell(const QString& text, bool bold = false, const QColor& color = {}, const QString& name = {}) {
    auto* l = new QLabel(text);
    l->setFont(appFont(13, bold ? 600 : 400));
    if (color.isValid()) l->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QLabel* caption(const QString& text, const QString& name = {}) {
    auto* l = cell(text, true);
    l->setAlignment(Qt::AlignCenter);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// The name serves twice, as object name and as the style sheet's id selector. The selector keeps
// the border on this frame; a bare rule would also reach the labels inside, since QLabel is a
// QFrame. The theme is read once, when the card is made.
QFrame* card(const QString& name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setStyleSheet(QStringLiteral("#%1 { border: 1px solid %2; border-radius: 8px; }")
                             .arg(name, getThemeStatus() ? QStringLiteral("rgba(31, 29, 44, 26)")
                                                         : QStringLiteral("rgba(255, 255, 255, 30)")));
    return frame;
}

// A value of a summary: its text, its colour, and the name tests find it by.
struct Figure {
    // The fields after the label have defaults, so a figure can be written with two, three or four
    // values. An invalid colour leaves the text colour alone and an empty name sets no object
    // name.
    QString label;
    double value = 0;
    QColor color = {};
    QString name = {};
};

// A wide summary: one band of bold centred headers in the primary tint, one row of centred values,
// columns in the given proportions.
void fillWideTable(QGridLayout* grid, const QList<Figure>& figures, const QList<int>& widths) {
    // The same grid is filled again on each refill. Without clearing it first, new labels would be
    // laid over the old ones in the same cells.
    deleteLayoutRowsNow(grid);
    grid->setSpacing(0);
    const QString band = QStringLiteral("background: %1; padding: 8px;")
                             .arg(withOpacity(ThemeHelper::primaryColor(), 0.2).name(QColor::HexArgb));
    for (int i = 0; i < figures.size(); ++i) {
        auto* head = cell(figures.at(i).label, true);
        head->setAlignment(Qt::AlignCenter);
        head->setStyleSheet(band);
        grid->addWidget(head, 0, i);
        auto* value = cell(fixed2(figures.at(i).value), false, figures.at(i).color, figures.at(i).name);
        value->setAlignment(Qt::AlignCenter);
        value->setContentsMargins(0, 8, 0, 8);
        grid->addWidget(value, 1, i);
        // A figure beyond the end of the widths list gets a stretch of 1, so a list that is too
        // short does not fail but gives uneven columns.
        grid->setColumnStretch(i, widths.value(i, 1));
    }
}

// A narrow summary: label and value rows in two equal columns, labels in medium weight.
void fillLabelList(QGridLayout* grid, const QList<Figure>& figures) {
    // Cleared for the same reason as the wide table. Here each figure takes a row of its own, so
    // the row number is simply its index.
    deleteLayoutRowsNow(grid);
    for (int r = 0; r < figures.size(); ++r) {
        auto* label = cell(figures.at(r).label);
        label->setFont(appFont(13, 500));
        grid->addWidget(label, r, 0);
        grid->addWidget(cell(fixed2(figures.at(r).value), false, figures.at(r).color, figures.at(r).name), r, 1);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
    }
}

// Gives five figures on wide windows and four on narrow ones, where the quantity is left out. The
// widths that refill passes for the wide table must keep one entry for each figure here, in the
// same order.
QList<Figure> salesFigures(const DsrTotals& t, bool small) {
    QList<Figure> out{{QStringLiteral("Taxable Value"), t.totalTaxableValue},
                      {QStringLiteral("Tax Value"), t.totalTaxValue, kOrange},
                      {QStringLiteral("Discount"), t.totalDiscountValue},
                      {QStringLiteral("Total Amount"), t.grandTotalValue, kGreen, QStringLiteral("salesTotal")}};
    if (!small) out << Figure{QStringLiteral("Total Quantity"), t.totalQuantity};
    return out;
}

// Reads the return side of the same totals, the fields that begin with "r". There is no quantity
// among them, so the wide table has four columns where the sales have five.
QList<Figure> returnFigures(const DsrTotals& t) {
    return {{QStringLiteral("Taxable Value"), t.rTotalTaxableValue},
            {QStringLiteral("Tax Value"), t.rTotalTaxValue, kOrange},
            {QStringLiteral("Discount"), t.rTotalDiscountValue},
            {QStringLiteral("Total Amount (SR)"), t.rGrandTotalValue, kGreen, QStringLiteral("returnsTotal")}};
}

// The first two figures repeat the grand totals of the cards above it; the last comes from
// finalValue(), so the rule for the net amount stays with the totals and not with the view.
QList<Figure> finalFigures(const DsrTotals& t) {
    return {{QStringLiteral("Total Sales"), t.grandTotalValue},
            {QStringLiteral("Total Sale Returns"), t.rGrandTotalValue, kOrange},
            {QStringLiteral("Final"), t.finalValue(), kGreen, QStringLiteral("finalTotal")}};
}

// Fills row 0 only, so callers must clear the grid before it and start their own rows at 1. With
// the band the titles are bold on a tint; without it they are medium weight and have no
// background.
void addHeaderRow(QGridLayout* grid, const QStringList& titles, bool band) {
    const QString style = band ? QStringLiteral("background: %1; padding: 8px;")
                                     .arg(withOpacity(ThemeHelper::primaryColor(), 0.2).name(QColor::HexArgb))
                               : QStringLiteral("padding: 6px 0px;");
    for (int i = 0; i < titles.size(); ++i) {
        auto* head = cell(titles.at(i), band);
        if (!band) head->setFont(appFont(13, 500));
        // The conditional binds looser than the "|", so AlignVCenter joins only the plain header's
        // side; AlignCenter already covers both directions. In a plain header the first title goes
        // left and the others right, above right-aligned figures.
        head->setAlignment(band ? Qt::AlignCenter : (i ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        head->setStyleSheet(style);
        grid->addWidget(head, 0, i);
    }
}

// Accounts and their amounts, then the dues of the sales as "DUE".
void fillPayments(QGridLayout* grid, const DsrController* c, bool small) {
    deleteLayoutRowsNow(grid);
    // setSpacing sets both directions, so it has to come before the horizontal gap; the other way
    // round it would put the 8 pixels back to 0.
    grid->setSpacing(0);
    grid->setHorizontalSpacing(8);
    addHeaderRow(grid, {QStringLiteral("Account"), QStringLiteral("Amount")}, !small);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    int r = 1;
    // Writes one account line and moves on: both cells use the same r, which is raised only as the
    // second one is added.
    const auto row = [&](const QString& account, double amount, const QString& name) {
        auto* a = cell(account);
        a->setContentsMargins(0, 6, 0, 6);
        grid->addWidget(a, r, 0);
        grid->addWidget(cell(fixed2(amount), false, kOrange, name), r++, 1, Qt::AlignRight);
    };
    for (const AccountAmount& a : c->accountWiseReports.value())
        row(a.account, a.amount, QStringLiteral("paymentAmount"));
    // Written even when there are no accounts or nothing is due, so an empty report still shows
    // the header and "DUE" with 0.00. The amount is taken from the totals, not from the account
    // list.
    row(QStringLiteral("DUE"), c->totals().totalDueValue, QStringLiteral("dueAmount"));
}

// Items: the name over its SKU; on wide windows the quantity and amount in green, each followed by
// what was returned of it in orange; on narrow ones the quantity and amount only, in orange.
void fillItems(QGridLayout* grid, const DsrController* c, bool small) {
    deleteLayoutRowsNow(grid);
    grid->setSpacing(0);
    grid->setHorizontalSpacing(8);
    addHeaderRow(grid, {QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Amount")}, !small);
    // One stretch per column, in the order of the headers: on narrow windows the item takes 4 of 9
    // shares, on wide ones 4 of 10.
    const QList<int> widths = small ? QList<int>{4, 2, 3} : QList<int>{4, 3, 3};
    for (int i = 0; i < widths.size(); ++i) grid->setColumnStretch(i, widths.at(i));
    int r = 1;
    for (const ItemSummary& item : c->itemWiseReports.value()) {
        const QString name = item.name.isEmpty() ? QStringLiteral("N/A") : item.name;
        // Name and SKU are escaped one by one because they are set into markup; a name holding "<"
        // would otherwise be read as a tag.
        auto* named = new QLabel(
            name.toHtmlEscaped() +
            QStringLiteral("<br><span style='font-size:12px; color:gray'>%1</span>").arg(item.sku.toHtmlEscaped()));
        named->setFont(appFont(13));
        named->setObjectName(QStringLiteral("itemName"));
        named->setContentsMargins(0, 6, 0, 6);
        grid->addWidget(named, r, 0);
        const auto figure = [&](double sold, double returned, const QString& objectName) {
            QString text = coloured(fixed2(sold), small ? kOrange : kGreen);
            // Two figures side by side, not a subtraction: 5 sold and 2 returned reads "5.00 -
            // 2.00", and the first stays the full sold figure. A return of zero adds nothing.
            if (!small && returned > 0) text += QStringLiteral(" - ") + coloured(fixed2(returned), kOrange);
            auto* l = new QLabel(text);
            l->setFont(appFont(13));
            l->setObjectName(objectName);
            l->setAlignment((small ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
            return l;
        };
        grid->addWidget(figure(item.qty, item.returnQty, QStringLiteral("itemQty")), r, 1);
        grid->addWidget(figure(item.amount, item.returnAmount, QStringLiteral("itemAmount")), r, 2);
        ++r;
    }
}

// A summary's card: a caption above (when given) and the grid the refill writes into.
QGridLayout* addSummary(QVBoxLayout* column, const QString& title, const QString& name) {
    // The caption's object name is the card's with "Caption" added, so "dsrFinal" gives
    // "dsrFinalCaption". An empty title adds no caption at all.
    if (!title.isEmpty()) column->addWidget(caption(title, name + QStringLiteral("Caption")));
    auto* frame = card(name);
    // The grid is installed on the frame and belongs to it, so the returned pointer is good only
    // while the card lives.
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 12);
    column->addWidget(frame);
    return grid;
}

QWidget* dsrLayout(bool small) {
    // The binding comes before the lookup, which needs the controller to be registered.
    DsrBinding::dependencies();
    DsrController* c = Registry::instance().find<DsrController>();
    // The handlers below can run after the controller is destroyed. A QPointer turns null then, so
    // each of them tests it before use.
    QPointer<DsrController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("DsrMobileView") : QStringLiteral("DsrLargescreenView"));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Sales Report"), {.size = 16, .weight = 500}), 1);
    // This handler and the two after it are shared by the narrow options sheet and the wide
    // toolbar, so that both run the same action.
    const auto print80 = [self] {
        if (self) fire(printDsr80(DsrRollInput::of(*self)));
    };
    const auto printPdf = [self] {
        if (self) self->printPdfHandler();
    };
    // Works from the bill grid's state, so this PDF is of the bills; the summary cards are not
    // passed to it.
    const auto gridPdf = [self] {
        if (self) fire(plutoToPdf(QStringLiteral("Sale Report"), self->grid.gridState()));
    };
    if (small) {
        auto* refresh = new RefreshButtonMobile([self] {
            if (self) fire(self->getReports());
        });
        refresh->setObjectName(QStringLiteral("refreshButton"));
        auto* filter = new FilterButtonMobile([self] {
            if (self) self->openFilterMenuHandler();
        });
        filter->setObjectName(QStringLiteral("filterButton"));
        // The narrow bar's other actions live in a sheet; each option closes it, then runs.
        auto* options =
            new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                              .onTap =
                                  [self, print80, printPdf, gridPdf] {
                                      // The sheet is built when the button is tapped, long after
                                      // this function has returned, so the handlers are captured
                                      // by copy.
                                      customBottomSheetMobile([self, print80, printPdf, gridPdf] {
                                          // The lists run in step: the second label, the second
                                          // icon and the second action together make "Export to
                                          // Excel". An option added to one must be added to the
                                          // others at the same place.
                                          return sheetOptionTiles(
                                              {QStringLiteral("Export to PDF"), QStringLiteral("Export to Excel"),
                                               QStringLiteral("Print PDF"), QStringLiteral("Print 80MM")},
                                              {IconKind::pdf, IconKind::excel, IconKind::document, IconKind::document},
                                              {gridPdf,
                                               [self] {
                                                   // The narrow layout exports the workbook of fixed
                                                   // columns with totals, while the wide Excel button
                                                   // calls exportToCsv, which exports the bill grid as
                                                   // shown.
                                                   if (self) fire(self->exportExcel());
                                               },
                                               printPdf, print80});
                                      });
                                  },
                              .icon = IconKind::menu});
        options->setObjectName(QStringLiteral("optionsButton"));
        for (QWidget* w :
             {static_cast<QWidget*>(refresh), static_cast<QWidget*>(filter), static_cast<QWidget*>(options)})
            bar->addWidget(w);
    } else {
        auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                         .onTap =
                                             [self] {
                                                 if (self) self->openFilterMenuHandler();
                                             },
                                         .title = QStringLiteral("Filter"),
                                         .icon = IconKind::filter,
                                         .gap = 4});
        filter->setObjectName(QStringLiteral("filterButton"));
        // The two prints: the 80 mm roll to the report printers, and the A4 document by way of its options.
        auto* roll = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                       .onTap = print80,
                                       .title = QStringLiteral("Print 80MM"),
                                       .icon = IconKind::document,
                                       .gap = 4});
        roll->setObjectName(QStringLiteral("print80Button"));
        auto* a4 = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap = printPdf,
                                     .title = QStringLiteral("Print PDF"),
                                     .icon = IconKind::pdf,
                                     .gap = 4});
        a4->setObjectName(QStringLiteral("printPdfButton"));
        auto* pdf = new PdfButton(gridPdf);
        pdf->setObjectName(QStringLiteral("pdfButton"));
        auto* excel = new ExcelButton([self] {
            if (self) fire(self->exportToCsv());
        });
        excel->setObjectName(QStringLiteral("excelButton"));
        for (QWidget* w : {static_cast<QWidget*>(filter), static_cast<QWidget*>(roll), static_cast<QWidget*>(a4),
                           static_cast<QWidget*>(pdf), static_cast<QWidget*>(excel)})
            bar->addWidget(w);
    }
    outer->addLayout(bar);

    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("dsrScroll"));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Each layout has its own columns; the rows follow the columns' order.
    if (small)
        c->getTableHeadMobile();
    else
        c->getTableHead();
    // Read only after the layout's own column set has been chosen above, as the row model is built
    // against this copy.
    const QList<GridColumn> columns = c->grid.tableColumns;
    // The model takes its rows from the controller's bills, which is why refill leaves the rows
    // alone and sets only the grid's height.
    auto* rows = recordRows(columns, c->bills, &dsrBillRow, body);
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::localPaging,
                                        .grid = {.style = {.borderRadius = 10, .isScaleMode = !small}},
                                        .rows = rows});
    list->setObjectName(QStringLiteral("DsrItemTable"));
    auto* period = new QLabel;
    period->setObjectName(QStringLiteral("dsrPeriod"));
    period->setAlignment(Qt::AlignCenter);
    period->setFont(appFont(14));
    // Both branches below must set all five pointers, and do so before refill is made: it captures
    // them by value, so a later assignment would not reach it.
    QGridLayout* sales = nullptr;
    QGridLayout* returns = nullptr;
    QGridLayout* finals = nullptr;
    QGridLayout* payments = nullptr;
    QGridLayout* items = nullptr;
    if (small) {
        column->addWidget(period);
        sales = addSummary(column, {}, QStringLiteral("dsrSales"));
        returns = addSummary(column, QStringLiteral("Sales Return"), QStringLiteral("dsrReturns"));
        finals = addSummary(column, QStringLiteral("Final"), QStringLiteral("dsrFinal"));
        payments = addSummary(column, QStringLiteral("Payment Wise (Summery)"), QStringLiteral("dsrPayments"));
        items = addSummary(column, QStringLiteral("Item Wise (Summery)"), QStringLiteral("dsrItems"));
        column->addWidget(caption(QStringLiteral("Bill Wise (Detailed)"), QStringLiteral("dsrBillsCaption")));
        column->addWidget(list);
        column->addSpacing(80);
    } else {
        column->addWidget(list);
        column->addSpacing(10);
        column->addWidget(period);
        sales = addSummary(column, {}, QStringLiteral("dsrSales"));
        returns = addSummary(column, QStringLiteral("Sales Return"), QStringLiteral("dsrReturns"));
        finals = addSummary(column, QStringLiteral("Final"), QStringLiteral("dsrFinal"));
        // Payments beside items, one share to two.
        auto* pair = new QHBoxLayout;
        pair->setSpacing(10);
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        payments = addSummary(left, QStringLiteral("Payment Wise (Sales)"), QStringLiteral("dsrPayments"));
        items = addSummary(right, QStringLiteral("Item Wise (Summery)"), QStringLiteral("dsrItems"));
        left->addStretch();
        right->addStretch();
        pair->addLayout(left, 1);
        pair->addLayout(right, 2);
        // Until this point the two summary cards sit in layouts that belong to no widget. Adding
        // the pair to the column gives them their parent, so it must be done before the view is
        // shown.
        column->addLayout(pair);
    }
    column->addStretch();
    outer->addWidget(scroll, 1);
    auto* scrollButton =
        new ScrollEndButton(c->isScrolledPastHalf, c, view, {.flagAtHalf = true, .glideByFlag = !small});
    scrollButton->follow(scroll);

    // Rebuilds everything from the controller's present values and keeps nothing between runs. One
    // answer may change several of the sources it is subscribed to, so it must stay harmless to
    // run repeatedly.
    const auto refill = [self, small, list, sales, returns, finals, payments, items, period] {
        if (!self) return;
        const DsrTotals t = self->totals();
        if (small) {
            fillLabelList(sales, salesFigures(t, true));
            fillLabelList(returns, returnFigures(t));
            fillLabelList(finals, finalFigures(t));
        } else {
            // The numbers are shares of the width, one for each figure. For the returns they add
            // up to 12, so the last column takes 4 of 12, a third of the card.
            fillWideTable(sales, salesFigures(t, false), {2, 3, 3, 3, 3});
            fillWideTable(returns, returnFigures(t), {2, 3, 3, 4});
            fillWideTable(finals, finalFigures(t), {2, 3, 3});
        }
        fillPayments(payments, self, small);
        fillItems(items, self, small);
        period->setText(totalCaption(self, small));
        // The bill grid's card: its head and one row height per bill of the page shown.
        const int rows = int(qMin<qsizetype>(self->sales().size(), kShownBills));
        // With 3 bills the wide card is 150 + 51 * 3 = 303 high; with 40 the count stops at 25,
        // giving 150 + 51 * 25 = 1425. Without bills only the base height is left. Returns are not
        // counted, as they have no row in the grid.
        list->setFixedHeight(small ? 160 + 50 * rows : 150 + 51 * rows);
    };
    // The closure holds bare pointers to widgets inside view, so it must not run once view is
    // gone; view is therefore passed with each subscription. Any further value that refill comes
    // to read needs a subscription here too.
    c->itemWiseReports.subscribe(view, refill);
    c->accountWiseReports.subscribe(view, refill);
    c->salesList.subscribe(view, refill);
    c->fromDateController.text.subscribe(view, refill);
    c->toDateController.text.subscribe(view, refill);
    // Fills the cards with what the controller already holds, for instance when the window changes
    // width after a report was loaded and the other layout is built.
    refill();
    return view;
}

}  // namespace

// Choices in the panel are written straight to the controller, so they are kept there when the
// panel closes. Changing a field here does not load by itself; the two handlers at the end do.
void openDsrFilter(DsrController* c) {
    QPointer<DsrController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        const ScrollingColumn body = scrollingColumn();
        QVBoxLayout* column = body.column;
        if (self) {
            // The field works directly on the controller's text and focus objects, so text typed
            // earlier is there when the panel is opened again. Choosing an account stores the
            // whole model, not just its name.
            auto* customer = reports_kit::partySearch(
                QStringLiteral("filterCustomer"),
                {.controller = &self->customerController, .focusNode = &self->customerFocusNode},
                [self](const AccountModel& a) {
                    if (self) self->selectedCustomer.set(a);
                });
            column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer));
            column->addWidget(dividerLine());
            reports_kit::addPeriodRows(column, self, &self->fromDateController, &self->toDateController,
                                       {.pickerName = QStringLiteral("dsrPeriodPicker")});
            column->addWidget(dividerLine());
            column->addWidget(reports_kit::titledUserSearch(
                QStringLiteral("Staff"), QStringLiteral("filterStaff"),
                {.controller = &self->staffController, .focusNode = &self->staffFocusNode}, [self](const UserModel& u) {
                    if (self) self->selectedStaff.set(u);
                }));
            // Unlike customer and staff, this row takes a second text controller for the id
            // instead of a handler that stores a model.
            reports_kit::addAddedByRow(column, self,
                                       {.controller = &self->addedByController, .focusNode = &self->addedByFocusNode},
                                       &self->addedByIdController);
            reports_kit::addCategoryAndAccountRows(column, self, &self->selectedCategories,
                                                   &self->selectedPaymentAccounts);
            column->addWidget(dividerLine());
            reports_kit::addLocationRows(column, self, &self->selectedLocations);
        }
        column->addStretch(1);
        // These handlers are set even if the controller was already gone and the panel has no
        // rows; they then do nothing. The second needs no getReports call, because resetFilters
        // loads after clearing.
        return closingFilterPanel(
            body.scroll,
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) fire(self->resetFilters());
            });
    });
}

DsrView::DsrView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DsrView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions, so dsrLayout runs when the switcher asks for one. The
    // first is the wide layout and the last the narrow one; the middle one is left empty.
    auto* switcher = new ResponsiveWidget([] { return dsrLayout(false); }, {}, [] { return dsrLayout(true); });
    // The whole switcher goes inside the permission view, so the toolbar with its prints and
    // exports comes under the same check as the figures.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Reports"), QStringLiteral("View DSR/DSEP")},
                                                switcher, true, this));
}

}  // namespace kemora::dsr
