/*
 * Builds the profit and loss screen and its filter panel over a ProfitLoss2Controller, which the
 * registry must already hold. The view hands a layout builder to the permission-gated page, and
 * the builder arranges the same section tables and profit boxes for a large or a small window.
 * Data comes down by subscription: a change of profitLossData rebuilds the tables and the two
 * profit figures, and isLoading switches a stack between the content and the spinner. Taps go back
 * up as calls such as getReports, printPdf or openLedger. The callbacks hold the controller
 * through a QPointer, so one that runs late does nothing.
 */
#include "app/modules/statements/profit_loss_2/views/profit_loss_2_view.h"

#include "app/helpers/export/statement_export.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/modules/statements/kit/views/statement_period_filter.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/report_filter_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/statement_table.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kemora::profit_loss_2 {

namespace {

// These are captions only. The figures beside them come from the controller's grossProfit() and
// netProfit(), so a change of formula there needs new wording here.
const QString kGrossExplanation = QStringLiteral("Total sales (exc tax) - Total purchase cost againts sales (exc tax)");
const QString kNetExplanation = QStringLiteral("Gross Profit + Income - Total Expenses");

// Gives the object name of a section's table; the small layout adds "Section" to it for the tile,
// as in "SalesTableSection". The switch has no default, so a compiler that checks enum switches
// can point out a section added without a name.
QString sectionName(PlSection s) {
    switch (s) {
        case PlSection::purchases:
            return QStringLiteral("PurchasesTable");
        case PlSection::sales:
            return QStringLiteral("SalesTable");
        case PlSection::expenses:
            return QStringLiteral("ExpensesTable");
        case PlSection::income:
            return QStringLiteral("IndirectIncomeTable");
        case PlSection::inventory:
            return QStringLiteral("InventoryTable");
    }
    // Reached only by a value outside the cases above, which gets an empty name.
    return {};
}

// One section's table: "Name" / "Amount", then its rows; an account line's name opens its ledger.
StatementTable* sectionTable(ProfitLoss2Controller* c, PlSection section) {
    const bool wide = section == PlSection::purchases || section == PlSection::sales;
    auto* table = new StatementTable(wide ? QList<int>{3, 2} : QList<int>{1, 2}, {Qt::AlignLeft, Qt::AlignRight});
    table->setObjectName(sectionName(section));
    QPointer<ProfitLoss2Controller> self(c);
    QPointer<StatementTable> t(table);
    // Replaces the whole row list from the controller's present statement instead of patching it.
    // Both pointers are weak, because a change may arrive when the controller or the table is
    // already gone.
    auto rebuild = [self, t, section] {
        if (!self || !t) return;
        // The header is an ordinary row at index 0, so the statement's rows start at 1. The tap
        // handler below relies on that shift.
        QList<StatementTableRow> rows{{.cells = {QStringLiteral("Name"), QStringLiteral("Amount")},
                                       .fill = ThemeHelper::getTableHeaderColor(),
                                       .weight = 500}};
        for (const PlRow& r : profitLossRows(self->profitLossData.value(), section))
            rows.append({.cells = {r.name, r.amount}, .inks = {r.nameColor, r.amountColor}, .link = r.isAccount});
        t->setRows(rows);
    };
    // The table goes along as the subscription's context. The direct call after it shows a
    // statement that is already loaded, which would otherwise wait for the next change.
    c->profitLossData.subscribe(table, rebuild);
    rebuild();
    QObject::connect(table, &StatementTable::linkTapped, table, [self, section](qsizetype row) {
        if (!self) return;
        // The rows are worked out again by the same call that filled the table, so the indexes
        // match. With the header at 0, a tap on row 3 opens rows.at(2); row 0 and a row past the
        // end of the present list are ignored.
        const QList<PlRow> rows = profitLossRows(self->profitLossData.value(), section);
        if (row >= 1 && row - 1 < rows.size()) self->openLedger(rows.at(row - 1));
    });
    return table;
}

// Frames a section's table under a title and a grey subtitle. The layout makes the new frame the
// table's parent, so the table is deleted with the card.
QWidget* card(const QString& title, const QString& subtitle, QWidget* table) {
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("plCard"));
    // The #plCard selector keeps the background and border on the frame itself; a rule without it
    // would also reach the widgets inside. HexArgb keeps the border colour's alpha, which a plain
    // name() would drop.
    box->setStyleSheet(QStringLiteral("#plCard{background:%1;border:1px solid %2;border-radius:10px;}")
                           .arg(getThemeStatus() ? QStringLiteral("white") : ThemeHelper::getDarkThemeColor(2).name(),
                                getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(box);
    column->addWidget(new CustomText(title, {.size = 15, .weight = 600}));
    column->addWidget(new CustomText(subtitle, {.size = 12, .color = QColor(Qt::gray)}));
    column->addWidget(table);
    return box;
}

// The profit summary's row: label, explanation and amount in green above 0, else orange.
class ProfitLine : public QFrame {
public:
    // Lays the three texts out one below the other when small, side by side otherwise. The amount
    // stays empty until show() is called, so the owner has to call it once after construction.
    ProfitLine(const QString& objectName, const QString& title, const QString& explanation, bool small) {
        setObjectName(objectName);
        // The casts are needed because the two layout classes are unrelated pointer types to the
        // conditional operator; QBoxLayout is the base that offers addWidget with a stretch.
        auto* layout =
            small ? static_cast<QBoxLayout*>(new QVBoxLayout(this)) : static_cast<QBoxLayout*>(new QHBoxLayout(this));
        m_title = new CustomText(
            title, {.size = small ? 14.0 : 20.0, .weight = 600, .align = small ? Qt::AlignLeft : Qt::AlignCenter});
        m_text = new CustomText(
            explanation,
            {.size = small ? 13.0 : 14.0, .align = small ? Qt::AlignLeft : Qt::AlignCenter, .maxLines = 2});
        m_amount =
            new CustomText(QString(), {.size = small ? 15.0 : 20.0, .align = small ? Qt::AlignLeft : Qt::AlignCenter});
        // The name is derived from the row's own: "grossProfit" gives "grossProfitAmount".
        m_amount->setObjectName(objectName + QStringLiteral("Amount"));
        layout->addWidget(m_title, 1);
        layout->addWidget(m_text, 2);
        layout->addWidget(m_amount, 2);
        m_small = small;
    }
    // Sets the amount and recolours the whole row from its sign. It hides QWidget::show(), so a
    // call through a ProfitLine pointer needs an amount and does not change visibility.
    void show(double amount) {
        const QColor ink = plProfitColour(amount);
        m_amount->setText(statementAmount(amount, false));
        for (CustomText* t : {m_title, m_text, m_amount}) t->setStyleSheet(QStringLiteral("color:%1;").arg(ink.name()));
        // The selector uses the object name, so the row must keep a name that is valid in a style
        // sheet. On the large layout the border has opacity 0.0: it is invisible but still takes
        // up its one pixel.
        setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:10px;}")
                          .arg(objectName(), withOpacity(ink, 0.1).name(QColor::HexArgb),
                               withOpacity(ink, m_small ? 0.5 : 0.0).name(QColor::HexArgb)));
    }

private:
    // The layout's parent widget owns the three texts; these pointers only let show() reach them.
    CustomText* m_title;
    CustomText* m_text;
    CustomText* m_amount;
    bool m_small = false;
};

// Builds one complete layout, with its own tables, profit rows and subscriptions. The controller
// must be registered by now, since it is subscribed to directly further down.
QWidget* profitLossLayout(bool small) {
    ProfitLoss2Controller* c = Registry::instance().find<ProfitLoss2Controller>();
    QPointer<ProfitLoss2Controller> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("ProfitLoss2MobileView") : QStringLiteral("ProfitLoss2LargeView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(ThemeHelper::getAppPadding(small));
    auto* bar = new QHBoxLayout;
    bar->setSpacing(5);
    bar->addWidget(new CustomText(QStringLiteral("Profit and Loss V2"), {.size = 16, .weight = 600}), 1);
    // Each branch below creates its own kind of print button and must assign it here, because the
    // name is set once after the branches.
    QWidget* print = nullptr;
    auto printNow = [self] {
        if (self) fire(self->printPdf());
    };
    if (small) {
        auto* refresh = new RefreshButtonMobile([self] {
            if (self) fire(self->getReports());
        });
        refresh->setObjectName(QStringLiteral("refreshButton"));
        bar->addWidget(refresh);
        print = new IconButtonV2(
            {.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12), .onTap = printNow, .icon = IconKind::print});
        bar->addWidget(print);
        auto* filter = new FilterButtonMobile([self] {
            if (self) self->openFilterMenuHandler();
        });
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
    } else {
        print = new IconButtonTo(
            QColor(Qt::transparent), inkColor(), std::nullopt, printNow,
            {.title = QStringLiteral("Print PDF"), .icon = IconKind::print, .gap = 4, .showBorder = true});
        bar->addWidget(print);
        auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                         .onTap =
                                             [self] {
                                                 if (self) self->openFilterMenuHandler();
                                             },
                                         .title = QStringLiteral("Filter"),
                                         .icon = IconKind::filter,
                                         .gap = 4});
        filter->setObjectName(QStringLiteral("filterButton"));
        bar->addWidget(filter);
    }
    print->setObjectName(QStringLiteral("printButton"));
    column->addLayout(bar);

    // The order in which pages are added fixes their index: the content is 0 and the spinner 1,
    // and showLoading below counts on it.
    auto* stack = new QStackedWidget;
    auto* loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addWidget(new CustomLoading, 0, Qt::AlignCenter);
    loading->setObjectName(QStringLiteral("profitLossLoading"));
    const ScrollingColumn pane = scrollingColumnToFill({.horizontalBar = Qt::ScrollBarAlwaysOff});
    auto* scroll = pane.scroll;
    auto* content = pane.body;
    auto* body = pane.column;
    // Clears the background of the scroll area and of the content inside it, so that the page's
    // own colour shows through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget{background:transparent;}"));
    body->setContentsMargins(0, 0, 0, 0);
    // Both profit rows are made before the branch, since either layout places them and the
    // subscription at the end updates them.
    auto* gross =
        new ProfitLine(QStringLiteral("grossProfit"), QStringLiteral("Gross Profit"), kGrossExplanation, small);
    auto* net = new ProfitLine(QStringLiteral("netProfit"), QStringLiteral("Net Profit"), kNetExplanation, small);
    if (small) {
        // A single column needs one reading order, so sales come straight after purchases here,
        // while the large layout sets them side by side.
        const QList<std::pair<QString, PlSection>> order{
            {QStringLiteral("Purchases / Direct Expenses"), PlSection::purchases},
            {QStringLiteral("Sales / Direct Income"), PlSection::sales},
            {QStringLiteral("Expenses"), PlSection::expenses},
            {QStringLiteral("Indirect Income"), PlSection::income},
            {QStringLiteral("Inventory"), PlSection::inventory}};
        for (const auto& [title, section] : order) {
            auto* tile = new CustomExpansionTile(title, {sectionTable(c, section)});
            tile->setObjectName(sectionName(section) + QStringLiteral("Section"));
            body->addWidget(tile);
        }
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        body->addWidget(divider);
        body->addWidget(gross);
        body->addSpacing(10);
        body->addWidget(net);
    } else {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(10);
        auto* left = new QVBoxLayout;
        left->setSpacing(10);
        left->addWidget(card(QStringLiteral("Purchases / Direct Expense"), QStringLiteral("Total Purchase Value"),
                             sectionTable(c, PlSection::purchases)));
        left->addWidget(card(QStringLiteral("Expenses"),
                             QStringLiteral("Total Expenses Like Payments and Expense Purchases"),
                             sectionTable(c, PlSection::expenses)));
        // The stretch takes up the spare height, so the two cards on the left keep to the top when
        // the three on the right are taller.
        left->addStretch(1);
        auto* right = new QVBoxLayout;
        right->setSpacing(10);
        right->addWidget(card(QStringLiteral("Sales / Direct Income"), QStringLiteral("Total Sales Value"),
                              sectionTable(c, PlSection::sales)));
        right->addWidget(card(QStringLiteral("Indirect Income"),
                              QStringLiteral("The Total Income Receivable Other Than Sales"),
                              sectionTable(c, PlSection::income)));
        right->addWidget(card(QStringLiteral("Inventory"), QStringLiteral("The Inventory Value"),
                              sectionTable(c, PlSection::inventory)));
        right->addStretch(1);
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
        body->addLayout(columns);
        body->addSpacing(40);
        body->addWidget(new CustomText(QStringLiteral("Profit & Loss"), {.size = 18, .weight = 600}));
        body->addSpacing(20);
        body->addWidget(gross);
        body->addWidget(net);
        body->addSpacing(100);
    }
    body->addStretch(1);
    scroll->setWidget(content);
    stack->addWidget(scroll);
    stack->addWidget(loading);
    column->addWidget(stack, 1);

    // The subscription is tied to the gross row but also writes to the net row, so both are
    // checked: during teardown one may be deleted before the other.
    QPointer<ProfitLine> g(gross), n(net);
    auto showProfit = [self, g, n] {
        if (!self || !g || !n) return;
        g->show(self->grossProfit());
        n->show(self->netProfit());
    };
    // Both profits are read again whenever the statement changes, the same signal that rebuilds
    // the section tables, so figures and tables move together.
    c->profitLossData.subscribe(gross, showProfit);
    showProfit();
    QPointer<QStackedWidget> st(stack);
    // Loading only swaps the visible page. The tables stay built underneath, and showLoading() is
    // called once by hand so that the first page matches the present state.
    auto showLoading = [self, st] {
        if (self && st) st->setCurrentIndex(self->isLoading.value() ? 1 : 0);
    };
    c->isLoading.subscribe(stack, showLoading);
    showLoading();
    return view;
}

}  // namespace

// Opens the side panel with a builder that runs against a weak pointer. If the controller has gone
// by then, the panel still opens, with an empty body.
void openProfitLossFilter(ProfitLoss2Controller* c) {
    QPointer<ProfitLoss2Controller> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        if (self) {
            statements_kit::addStatementPeriod(
                column, self.data(), new CustomText(QStringLiteral("Date:") + self->dateLabel(), {.size = 15}),
                QStringLiteral("profitLossPeriod"));
            auto* divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            column->addWidget(divider);
            // The button and the chips below get the address of the same controller list, not
            // copies, so both work on the selection that the controller holds.
            column->addWidget(new FormChildWithTitle(QStringLiteral("Locations"),
                                                     statements_kit::locationsButton(self, &self->selectedLocations)));
            column->addWidget(reportChips(&self->selectedLocations, QStringLiteral("locationChips")));
            auto* end = new QFrame;
            end->setFrameShape(QFrame::HLine);
            column->addWidget(end);
        }
        column->addStretch(1);
        // The first callback is the panel's filter action and the second its reset; both check the
        // controller again, because the panel may outlast it.
        return closingFilterPanel(
            body,
            [self] {
                if (self) fire(self->getReports());
            },
            [self] {
                if (self) fire(self->resetFilters());
            });
    });
}

ProfitLoss2View::ProfitLoss2View(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProfitLoss2View"));
    // Passes a builder instead of a finished widget, so the page asks for a layout when it needs
    // one and says which size it wants.
    statements_kit::statementPage(this, {QStringLiteral("View All Reports"), QStringLiteral("View Profit Loss")},
                                  [](bool small) { return profitLossLayout(small); });
}

}  // namespace kemora::profit_loss_2
