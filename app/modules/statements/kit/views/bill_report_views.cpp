/*
 * Builds the wide and the mobile layout of a two-view bill report from one BillReportScreen. Each
 * puts a title bar and the view switch over a stack of two grids. A tap on the switch only calls
 * selectView; the shared selectedView value then drives both the button styles and the visible
 * grid through subscriptions. The export buttons read that same value when tapped. The value, list
 * and grid-state pointers are dereferenced during building, so they must be set beforehand.
 */
#include "app/modules/statements/kit/views/bill_report_views.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/row_taps.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kemora::statements_kit {

namespace {

// The row chip of the "actions" column, and what a tap on it does.
void watchChipTaps(ListGrid* list, QList<GridColumn> columns, std::function<void(const QString&)> action) {
    // The columns are captured by value, so the watcher keeps working from the list the grid was
    // built with after the caller's local list has gone out of scope.
    new RowTaps(
        list, nullptr, [columns] { return columns; }, {QStringLiteral("actions")},
        [action](const RowTap& tap) {
            // With no action set the tap does nothing, and the handler returns true either way.
            if (action) action(tap.row.id);
            return true;
        });
}

// Sets the painter on the caller's list in place. It must run before that list is copied into the
// grid state, the row model and the tap watcher, since copies taken earlier would have no chip
// painter.
void chipColumn(QList<GridColumn>& columns, const QString& label, double fontSize) {
    for (GridColumn& c : columns)
        if (c.key == u"actions")
            c.painter = [label, fontSize](QPainter& p, const QRect& cell, const QVariant&, const GridRow&) {
                const QColor primary = ThemeHelper::primaryColor();
                QFont f = appFont(fontSize, 500);
                p.setFont(f);
                // The chip is the label plus 8 pixels on each side, centred in the cell: a label
                // 70 wide gives a chip 86 wide, and in a cell centred at x 100 it runs from 57 to
                // 143.
                const int w = QFontMetrics(f).horizontalAdvance(label) + 16;
                const QRectF chip(cell.center().x() - w / 2.0, cell.center().y() - 12, w, 24);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(withOpacity(primary, 0.1));
                p.drawRoundedRect(chip, 6, 6);
                p.setPen(primary);
                p.drawText(chip, Qt::AlignCenter, label);
            };
}

// Builds both grids up front and only flips between them, so switching views does not recreate a
// grid or its model.
QWidget* grids(const BillReportScreen& s, bool small) {
    auto* stack = new QStackedWidget;
    // Accounts.
    QList<GridColumn> accountColumns = bill_reports::accountColumns(small && s.mobileAccountColumns);
    chipColumn(accountColumns, QStringLiteral("Open Ledger"), small && s.mobileAccountColumns ? 12 : 13);
    // The grid state, the row builder and the tap watcher all get the same columns, so that cells,
    // headers and taps agree on positions. A change to the columns has to be made before this
    // point to reach them all.
    s.accountGrid->tableColumns = accountColumns;
    auto* accountRows = new RecordTableModel<AccountModel>(
        accountColumns,
        RecordTableModel<AccountModel>::NumberedRowBuilder([accountColumns](const AccountModel& a, qsizetype i) {
            return bill_reports::accountRow(accountColumns, a, i);
        }),
        stack);
    // The model is bound to the controller's own list and not to a copy, so the list must stay in
    // place while the grid shows it.
    accountRows->bind(*s.accounts);
    auto* accounts = new ListGrid(*s.accountGrid, {.variant = ListGridVariant::allRows, .rows = accountRows});
    accounts->setObjectName(QStringLiteral("AccountWiseTable"));
    watchChipTaps(accounts, accountColumns, s.openLedger);
    // Bills.
    QList<GridColumn> billColumns = bill_reports::billColumns();
    chipColumn(billColumns, QStringLiteral("View Bill"), 13);
    s.billGrid->tableColumns = billColumns;
    auto* billRows =
        new RecordTableModel<BillListReportModel>(billColumns,
                                                  RecordTableModel<BillListReportModel>::NumberedRowBuilder(
                                                      [billColumns](const BillListReportModel& b, qsizetype i) {
                                                          return bill_reports::billRow(billColumns, b, i);
                                                      }),
                                                  stack);
    billRows->bind(*s.bills);
    auto* bills = new ListGrid(*s.billGrid, {.variant = ListGridVariant::allRows, .rows = billRows});
    bills->setObjectName(QStringLiteral("BillWiseTable"));
    watchChipTaps(bills, billColumns, s.viewBill);
    // The order of these two calls fixes the page numbers that choose relies on: accounts are page
    // 0 and bills are page 1.
    stack->addWidget(accounts);
    stack->addWidget(bills);
    QPointer<QStackedWidget> st(stack);
    Rx<int>* view = s.selectedView;
    QPointer<QObject> owner = s.owner;
    auto choose = [st, view, owner] {
        // The owner is tested before view is read, because view points into the controller. A
        // value of 0 shows the accounts, and any other value shows the bills.
        if (st && owner) st->setCurrentIndex(view->value() == 0 ? 0 : 1);
    };
    view->subscribe(stack, choose);
    // The subscription serves later changes; this call applies the value selectedView already
    // holds, so the first page shown is right without waiting for a change.
    choose();
    return stack;
}

// The buttons never restyle themselves on a click. Their look follows selectedView, so if
// selectView leaves the value alone the old button stays highlighted.
QWidget* viewSwitch(const BillReportScreen& s, bool small) {
    auto* tray = new QWidget;
    tray->setObjectName(QStringLiteral("viewSwitch"));
    auto* row = new QHBoxLayout(tray);
    row->setContentsMargins(2, 2, 2, 2);
    // Guarded pointers let paint skip a button that has been destroyed.
    QList<QPointer<QPushButton>> buttons;
    for (int i = 0; i < s.viewTypes.size(); ++i) {
        auto* b = new QPushButton(s.viewTypes.at(i));
        b->setObjectName(i == 0 ? QStringLiteral("accountWiseView") : QStringLiteral("billWiseView"));
        b->setCursor(Qt::PointingHandCursor);
        auto select = s.selectView;
        // The second argument is withLoading: true from the wide layout, false from the mobile
        // one. The index is captured by value, so each button reports its own position in
        // viewTypes.
        QObject::connect(b, &QPushButton::clicked, tray, [select, i, small] {
            if (select) select(i, !small);
        });
        // In the mobile layout equal stretch makes the buttons share the width; in the wide one
        // they keep their natural size and the stretch added after the loop pushes them to the
        // left.
        row->addWidget(b, small ? 1 : 0);
        buttons.append(b);
    }
    if (!small) row->addStretch(1);
    Rx<int>* view = s.selectedView;
    auto paint = [buttons, view, small] {
        const QColor primary = ThemeHelper::primaryColor();
        for (int i = 0; i < buttons.size(); ++i) {
            if (!buttons[i]) continue;
            // The highlight needs an exact match between the value and the button's index. The
            // selected button is filled with the primary colour on mobile, but on wide windows it
            // has a plain surface with primary-coloured text.
            const bool on = view->value() == i;
            if (small)
                buttons[i]->setStyleSheet(
                    on ? QStringLiteral("QPushButton{background:%1;color:white;border-radius:14px;padding:6px;}")
                             .arg(primary.name())
                       : QStringLiteral("QPushButton{border:1px solid #c8c8c8;border-radius:14px;padding:6px;}"));
            else
                buttons[i]->setStyleSheet(
                    on ? QStringLiteral(
                             "QPushButton{background:%1;color:%2;border-radius:8px;padding:6px 14px;font-weight:500;}")
                             .arg(getThemeStatus() ? QStringLiteral("white") : QStringLiteral("#2a2a3a"),
                                  primary.name())
                       : QStringLiteral("QPushButton{border:none;padding:6px 14px;}"));
        }
    };
    view->subscribe(tray, paint);
    paint();
    return tray;
}

}  // namespace

QWidget* billReportLarge(const BillReportScreen& s) {
    auto* view = new QWidget;
    // simplified() first turns tabs and runs of whitespace into single spaces, so removing the
    // spaces leaves none: a title "Bill  Report" gives "BillReportLargeView".
    view->setObjectName(s.title.simplified().remove(QLatin1Char(' ')) + QStringLiteral("LargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(false));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(s.title, {.size = 16, .weight = 600}), 1);
    if (s.refresh) {
        auto* refresh = new RefreshButton(s.refresh, false);
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
    }
    if (s.filter) {
        auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                         .onTap = s.filter,
                                         .title = QStringLiteral("Filter"),
                                         .icon = IconKind::filter,
                                         .gap = 4});
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
    }
    // The button handlers run long after this function returns, so they copy the callbacks and
    // this pointer instead of holding a reference to s. Reading the value at the tap exports the
    // view shown then, not the one shown when the bar was built.
    Rx<int>* selected = s.selectedView;
    auto pdfAction = s.exportPdf;
    auto csvAction = s.exportCsv;
    auto* pdf = new PdfButton([pdfAction, selected] {
        if (pdfAction) pdfAction(selected->value());
    });
    pdf->setObjectName(QStringLiteral("pdfButton"));
    auto* excel = new ExcelButton([csvAction, selected] {
        if (csvAction) csvAction(selected->value());
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(pdf);
    bar->addWidget(excel);
    column->addLayout(bar);
    column->addWidget(dividerLine());
    column->addWidget(viewSwitch(s, false));
    // The stretch of 1 gives the grids the height left over by the bar, the divider and the
    // switch.
    column->addWidget(grids(s, false), 1);
    return view;
}

// Unlike the wide layout, this one does not use s.refresh or s.filter, and both exports sit behind
// a single button that opens a bottom sheet.
QWidget* billReportMobile(const BillReportScreen& s) {
    auto* view = new QWidget;
    view->setObjectName(s.title.simplified().remove(QLatin1Char(' ')) + QStringLiteral("MobileView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(true));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(s.title, {.size = 16, .weight = 600}), 1);
    Rx<int>* selected = s.selectedView;
    auto pdfAction = s.exportPdf;
    auto csvAction = s.exportCsv;
    auto* more = new FilterButtonMobile([pdfAction, csvAction, selected] {
        // The callbacks are copied a second time because the sheet's buttons are tapped after the
        // handler that opened the sheet has returned. The returned list sets the order in the
        // sheet: PDF, line, Excel.
        customBottomSheetMobile([pdfAction, csvAction, selected] {
            auto* pdf = new IconButtonV2({.bgColor = Qt::transparent,
                                          .onTap =
                                              [pdfAction, selected] {
                                                  if (pdfAction) pdfAction(selected->value());
                                              },
                                          .title = QStringLiteral("Export to PDF"),
                                          .icon = IconKind::pdf,
                                          .gap = 8});
            pdf->setObjectName(QStringLiteral("exportPdf"));
            auto* line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            auto* excel = new IconButtonV2({.bgColor = Qt::transparent,
                                            .onTap =
                                                [csvAction, selected] {
                                                    if (csvAction) csvAction(selected->value());
                                                },
                                            .title = QStringLiteral("Export to Excel"),
                                            .icon = IconKind::excel,
                                            .gap = 8});
            excel->setObjectName(QStringLiteral("exportExcel"));
            return QList<QWidget*>{pdf, line, excel};
        });
    });
    more->setObjectName(QStringLiteral("exportMenuButton"));
    bar->addWidget(more);
    column->addLayout(bar);
    column->addWidget(viewSwitch(s, true));
    column->addWidget(grids(s, true), 1);
    return view;
}

}  // namespace kemora::statements_kit
