/*
 * Builds the expenses page and opens its side panels. The page creates the controller first and
 * then switches between the large view and a placeholder for small screens. Buttons in the large
 * view call the controller, whose hooks lead back to the open functions at the end, so the view
 * and the panels meet through the controller. The grid, the pager and the date filter all work on
 * that one controller's state.
 */
#include "app/modules/purchases/expenses/views/expenses_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/purchases/expenses/bindings/expenses_binding.h"
#include "app/modules/purchases/kit/bindings/add_expense_binding.h"
#include "app/modules/purchases/kit/views/add_expense_view.h"
#include "app/modules/purchases/kit/views/expense_category_side_form.h"
#include "app/modules/statements/kit/views/statement_period_filter.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::expenses {

namespace {

// Safe to repeat: the binding registers the controller when it is missing, and later calls get the
// one already there.
ExpensesController* expensesController() {
    ExpensesBinding::dependencies();
    return Registry::instance().find<ExpensesController>();
}

// Measures the navigator's host, because the side panels that ask have no page widget of their own
// to measure. Without a navigator a null widget is passed on.
bool narrowWindow() {
    Navigator* nav = Navigator::instance();
    return ResponsiveWidget::isSmallScreen(nav ? nav->host() : nullptr);
}

QWidget* largeView(bool topLevel) {
    ExpensesController* c = expensesController();
    // The button callbacks test this pointer before use, as the controller may be destroyed before
    // the view.
    QPointer<ExpensesController> self(c);
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("ExpensesLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    // The back arrow is for the page opened above the shell; inside the shell the bar starts with
    // the title.
    if (topLevel) bar->addWidget(backControl());
    bar->addWidget(new CustomText(QStringLiteral("Expenses"), {.size = 16, .weight = 500}));
    // Separates the title from the buttons, which end up at the right edge.
    bar->addStretch(1);
    // Nothing lists expenses yet: the refresh has nothing to ask.
    auto* refresh = new RefreshButton([] {}, false);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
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
    auto* category = new IconButtonV2({.bgColor = Qt::transparent,
                                       .onTap =
                                           [self] {
                                               if (self) self->addExpenseCategoryHandler();
                                           },
                                       .title = QStringLiteral("Add Expense Category"),
                                       .icon = IconKind::add,
                                       .gap = 4,
                                       .showBorder = true});
    category->setObjectName(QStringLiteral("addCategoryButton"));
    bar->addWidget(category);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [self] {
                                          if (self) self->addNewExpenseHandler();
                                      },
                                  .title = QStringLiteral("Add Expense"),
                                  .icon = IconKind::add,
                                  .gap = 6});
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // The painters are set on the controller's own columns, before the grid below is built from
    // them. A rebuilt view sets them again, which replaces the earlier ones and does no harm.
    for (GridColumn& col : c->grid.tableColumns) {
        if (col.key == u"action")
            col.painter = [](QPainter& p, const QRect& cell, const QVariant&, const GridRow& row) {
                // A row without an id stands for no stored expense, so it gets no icons.
                if (row.id.isEmpty()) return;
                // Both icons are 16 wide and lie evenly about the centre. With the centre at x =
                // 100, edit covers 78 to 94 and remove 106 to 122, a gap of 12 between them. They
                // are drawn pictures, not widgets, so this painter handles no clicks.
                p.drawPixmap(QRect(cell.center().x() - 22, cell.center().y() - 8, 16, 16),
                             iconPixmap(IconKind::edit, QColor(0x3B, 0xCF, 0x88), 16));
                p.drawPixmap(QRect(cell.center().x() + 6, cell.center().y() - 8, 16, 16),
                             iconPixmap(IconKind::remove, QColor(0xEB, 0x63, 0x63), 16));
            };
        else if (col.key == u"amount")
            col.painter = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
                // An expense without an amount leaves the cell blank instead of showing 0.00.
                if (!value.isValid() || value.isNull()) return;
                // Keeps the green pen from carrying over into whatever is painted next.
                p.save();
                p.setPen(QColor(0x3B, 0xCF, 0x88));
                // Two decimals are fixed and thousands are not grouped: 1500 is drawn as
                // "1500.00".
                p.drawText(cell, Qt::AlignCenter, QString::number(cellNumber(value), 'f', 2));
                p.restore();
            };
    }
    // The grid is set for server paging and gets no row model here; the pager is a separate widget
    // below it.
    auto* list = new ListGrid(c->grid, {.variant = ListGridVariant::serverPaging, .grid = {.filterRow = true}});
    list->setObjectName(QStringLiteral("ExpensesTable"));
    column->addWidget(list, 1);
    // The controller is also a ListPaging, so it can be handed to the pager directly, which then
    // shares its page number and limit.
    column->addWidget(listPagerSlot(c, QStringLiteral("expensesPager"), nullptr));
    return view;
}

}  // namespace

ExpensesView::ExpensesView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpensesView"));
    // Done here because the small layout never asks for this controller; without the call it would
    // not exist on a narrow screen.
    expensesController();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([topLevel] { return largeView(topLevel); }, {},
                                           [] {
                                               // Registers what the add-expense form needs before
                                               // the small page is shown.
                                               AddExpenseBinding::dependencies();
                                               return purchases_kit::placeholderPage(
                                                   QStringLiteral("ExpensesSmallScreenView"), true);
                                           },
                                           this));
}

// The width is tested inside the builder, when the panel's content is made. Resizing the window
// afterwards does not swap the placeholder for the form or the other way round.
void openExpenseDialog() {
    administration_kit::openSidePanel(
        []() -> QWidget* {
            if (narrowWindow())
                return purchases_kit::placeholderPage(QStringLiteral("AddExpenseSmallScreenView"), true);
            return new purchases_kit::AddExpenseLargeScreenView(false);
        },
        false);
}

void openCategoryDialog() {
    // The category form is supplied through a hook. While it is unset the function returns before
    // a panel is opened, so no empty panel appears.
    if (!purchases_kit::expenseCategorySideForm) return;
    administration_kit::openSidePanel(
        []() -> QWidget* { return purchases_kit::expenseCategorySideForm(narrowWindow()); }, false);
}

void openExpensesFilter(ExpensesController* c) {
    // The panel's content is built by a callback, so the controller is held by a guarded pointer
    // and tested there; if it has gone, the date fields are left out.
    QPointer<ExpensesController> self(c);
    openFilterSideDialogue([self]() -> QWidget* {
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        auto* column = pane.column;
        column->setContentsMargins(0, 10, 6, 0);
        if (self) {
            statements_kit::addStatementPeriod(column, self.data(),
                                               statements_kit::statementDateCaption(self.data(), {.size = 15}),
                                               QStringLiteral("filterDate"));
        }
        column->addStretch(1);
        // The range is kept; nothing reads it yet.
        return new FilterSideDialogueWrapper(
            scroll, [] { navigatorBack(); }, [] { navigatorBack(); });
    });
}

}  // namespace kemora::expenses
