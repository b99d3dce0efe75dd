/*
 * Shows the found records as a scrolling list of cards, or a busy ring while isLoading is set. The
 * constructor hands the Navigator's current argument to the controller, and layoutFor builds a
 * wide or a narrow page from the controller's results. Each layout subscribes to results and
 * isLoading, so a change refills its cards or switches its stack.
 */
#include "app/modules/catalogue/search_result/views/search_result_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/widgets/ledger_cards.h"
#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"
#include "app/modules/catalogue/search_result/controllers/search_results.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::search_result {

namespace {

QWidget* cardFor(const LedgerAioItemModel& m, bool small) {
    const ResultCard card = resultCardOf(m);
    if (card == ResultCard::transaction)
        return small ? static_cast<QWidget*>(new accounts_kit::TransactionWidgetMobile(m))
                     : new accounts_kit::TransactionWidget(m);
    const bool purchase = card == ResultCard::purchase;
    const QString label = purchase ? QStringLiteral("PURCHASE") : QStringLiteral("SALE");
    const QColor color = purchase ? ThemeHelper::primaryColor() : QColor(0xFF3BCF88);
    return small ? static_cast<QWidget*>(new accounts_kit::SaleWidgetMobile(m, label, color))
                 : new accounts_kit::SaleWidget(m, label, color);
}

void fillCards(QVBoxLayout* cards, const SearchResultController* c, bool small) {
    // The closing space and stretch are added on each fill as well, so the old rows must go first
    // or they would pile up.
    deleteLayoutRowsLater(cards);
    for (const LedgerAioItemModel& m : c->results.value()) cards->addWidget(cardFor(m, small));
    cards->addSpacing(small ? 50 : 70);
    cards->addStretch(1);
}

QWidget* layoutFor(SearchResultController* c, bool small) {
    PageScaffold s = makePageScaffold(QStringLiteral("Search Results"), nullptr, true);
    const ScrollingColumn pane = scrollingColumn({.parent = s.page});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* cards = pane.column;
    list->setObjectName(QStringLiteral("searchResults"));
    cards->setSpacing(10);
    // The first fill is done directly, so records already in the controller show without waiting
    // for a change.
    fillCards(cards, c, small);
    QPointer<SearchResultController> controller(c);
    c->results.subscribe(list, [cards, controller, small] {
        if (controller) fillCards(cards, controller, small);
    });
    // The default stacking mode shows one page at a time, so the ring replaces the cards instead
    // of lying over them.
    auto* stack = new QStackedLayout;
    stack->addWidget(scroll);
    auto* busy = new QWidget(s.page);
    auto* busyColumn = new QVBoxLayout(busy);
    busyColumn->addWidget(new CustomLoading(busy), 0, Qt::AlignCenter);
    stack->addWidget(busy);
    auto show = [stack, busy, scroll, controller] {
        if (controller) stack->setCurrentWidget(controller->isLoading.value() ? busy : static_cast<QWidget*>(scroll));
    };
    // Sets the page for the current state before the subscription takes over.
    show();
    c->isLoading.subscribe(busy, show);
    s.body->addLayout(stack, 1);
    return s.page;
}

}  // namespace

SearchResultView::SearchResultView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SearchResultView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<SearchResultController>();
    SearchResultController* c = r.find<SearchResultController>();
    // Has to come before the layouts are built, so that their first fill finds the records.
    // Without a Navigator the argument is an invalid QVariant, which gives an empty list.
    c->setArguments(Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    auto* responsive =
        new ResponsiveWidget([c] { return layoutFor(c, false); }, {}, [c] { return layoutFor(c, true); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(responsive);
}

}  // namespace kemora::search_result
