/*
 * Builds the balance sheet screen from the values a registered controller holds. statementPage
 * calls back with a size flag, and balanceSheetLayout answers with a title bar over two tables,
 * one for each side. Each table subscribes to the groups and to the expanded flag, and on a change
 * of either it derives its whole row list again, so no figures are stored here. The bar's buttons
 * and toggle act on the controller, not on the tables. balanceSheetTableTexts uses the same row
 * derivation without widgets, so its texts match the tables for the same controller state.
 */
#include "app/modules/statements/balance_sheet/views/balance_sheet_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/statement_table.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::balance_sheet {

namespace {

// Reads the controller's values at the moment of the call and returns header, lines and total in
// display order. The total is asked of the controller, not added up from the lines listed here.
QList<StatementTableRow> tableRows(const BalanceSheetController* c, bool liabilities) {
    const bool expanded = c->isExpandedView.value();
    const QColor header = ThemeHelper::getTableHeaderColor();
    QColor shade = ThemeHelper::primaryColor();
    // 51 of 255 is an opacity of 0.2, so a shaded group row is a light tint of the primary colour.
    shade.setAlpha(51);
    QList<StatementTableRow> rows;
    rows.append(
        {.cells = {liabilities ? QStringLiteral("Liabilities") : QStringLiteral("Assets"), QStringLiteral("Total")},
         .fill = header,
         .weight = 600});
    for (const BalanceSheetLine& line : balanceSheetSide(c->balanceSheetGroups.value(), liabilities, expanded)) {
        StatementTableRow row{.cells = {line.name, line.amount}};
        if (line.group) {
            row.size = 15;
            row.weight = 600;
            // The fill is set only in the expanded view, where group rows stand among other lines.
            // Otherwise a group keeps the default fill and differs by size and weight alone.
            if (expanded) row.fill = getThemeStatus() ? shade : QColor(0x39, 0x3D, 0x44);
        }
        rows.append(row);
    }
    // Liabilities take the credit total and assets the debit total; swapping the two would put
    // each side's sum under the other table.
    rows.append({.cells = {QStringLiteral("Total"),
                           statementAmount(liabilities ? c->totalCreditValue() : c->totalDebitValue(), false)},
                 .fill = header,
                 .size = 15,
                 .weight = 500,
                 .roundedBottom = true});
    return rows;
}

// The table is created without a parent, so the caller must hand it to a layout or tile that takes
// it over.
StatementTable* sideTable(BalanceSheetController* c, bool liabilities) {
    auto* table = new StatementTable({1, 1}, {Qt::AlignLeft, Qt::AlignLeft});
    table->setObjectName(liabilities ? QStringLiteral("LiabilitiesTable") : QStringLiteral("AssetsTable"));
    // The lambda is given to the controller's values while it also points at the table. Either one
    // may be destroyed first, so both are held weakly and checked on each run.
    QPointer<BalanceSheetController> self(c);
    QPointer<StatementTable> t(table);
    auto rebuild = [self, t, liabilities] {
        if (self && t) t->setRows(tableRows(self, liabilities));
    };
    c->balanceSheetGroups.subscribe(table, rebuild);
    c->isExpandedView.subscribe(table, rebuild);
    // Fills the table with the present values, which would otherwise show only after the next
    // change.
    rebuild();
    return table;
}

// The controller must be registered by now, because c is dereferenced while the widgets are made.
// The callbacks use the weak self instead, since a click can come after the controller is gone.
QWidget* balanceSheetLayout(bool small) {
    BalanceSheetController* c = Registry::instance().find<BalanceSheetController>();
    QPointer<BalanceSheetController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("BalanceSheetSmallScreenView")
                              : QStringLiteral("BalanceSheetLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    bar->setSpacing(5);
    // The stretch of 1 gives the title the spare width and pushes the controls to the far end.
    bar->addWidget(new CustomText(QStringLiteral("Balance Sheet"), {.size = 16, .weight = 600}), 1);
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                     .onTap =
                                         [self] {
                                             if (self) self->openFilterMenuHandler();
                                         },
                                     .title = small ? QString() : QStringLiteral("Filter"),
                                     .icon = IconKind::filter,
                                     .gap = small ? 0 : 4});
    filter->setObjectName(QStringLiteral("filterButton"));
    auto* excel = new ExcelButton([self] {
        if (self) fire(self->exportExcel());
    });
    excel->setObjectName(QStringLiteral("excelButton"));
    // Typed as a plain QWidget because the two sizes use different button classes; both get the
    // same object name below.
    QWidget* print = nullptr;
    if (small)
        print = new PdfButton([self] {
            if (self) fire(self->printPdf());
        });
    else
        print = new IconButtonTo(
            QColor(Qt::transparent), inkColor(), std::nullopt,
            [self] {
                if (self) fire(self->printPdf());
            },
            {.title = QStringLiteral("Print PDF"), .icon = IconKind::print, .gap = 4, .showBorder = true});
    print->setObjectName(QStringLiteral("printButton"));
    auto* expanded = new CustomToggleButtonV2(c->isExpandedView.value(),
                                              [self](bool on) {
                                                  if (self) self->isExpandedView.set(on);
                                              },
                                              {.label = QStringLiteral("Expanded View"), .width = 150});
    expanded->setObjectName(QStringLiteral("expandedViewToggle"));
    QPointer<CustomToggleButtonV2> e(expanded);
    // The toggle writes the flag and this subscription writes the flag back to the toggle, so it
    // also follows a change made elsewhere.
    c->isExpandedView.subscribe(expanded, [self, e] {
        if (self && e) e->setValue(self->isExpandedView.value());
    });
    if (small) {
        bar->addWidget(filter);
        bar->addWidget(print);
        bar->addWidget(excel);
    } else {
        bar->addWidget(filter);
        bar->addWidget(excel);
        bar->addWidget(print);
    }
    bar->addWidget(expanded);
    column->addLayout(bar);

    auto* content = new QWidget;
    if (small) {
        auto* sections = new QVBoxLayout(content);
        sections->setContentsMargins(0, 0, 0, 0);
        auto* liabilities = new CustomExpansionTile(QStringLiteral("Liabilities"), {sideTable(c, true)});
        liabilities->setObjectName(QStringLiteral("liabilitiesSection"));
        auto* assets = new CustomExpansionTile(QStringLiteral("Assets"), {sideTable(c, false)});
        assets->setObjectName(QStringLiteral("assetsSection"));
        sections->addWidget(liabilities);
        sections->addWidget(assets);
    } else {
        auto* sides = new QHBoxLayout(content);
        sides->setContentsMargins(0, 0, 0, 0);
        sides->setSpacing(0);
        // Equal stretches split the width in half. The top alignment keeps a short table at its
        // own height instead of stretching it to match the longer one.
        sides->addWidget(sideTable(c, true), 1, Qt::AlignTop);
        sides->addWidget(sideTable(c, false), 1, Qt::AlignTop);
    }
    column->addWidget(statements_kit::statementBody(content, c->isLoading, QStringLiteral("balanceSheet")), 1);
    return view;
}

}  // namespace

// Only the cell texts are kept, without fills or weights. A side with no groups still gives two
// entries, the header and the total.
QList<QStringList> balanceSheetTableTexts(const BalanceSheetController* c, bool liabilities) {
    QList<QStringList> out;
    for (const StatementTableRow& row : tableRows(c, liabilities)) out << row.cells;
    return out;
}

BalanceSheetView::BalanceSheetView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BalanceSheetView"));
    // The lambda captures nothing, since each layout looks up the controller for itself when it is
    // built.
    statements_kit::statementPage(this, {QStringLiteral("View Balance Sheet"), QStringLiteral("View All Reports")},
                                  [](bool small) { return balanceSheetLayout(small); });
}

}  // namespace kemora::balance_sheet
