/*
 * Builds the quotation list screen in a wide form with two cards to a row and a narrow form with
 * one, both over the registered QuotationsController. The list and the paging fields are
 * observable: each form subscribes to them and redraws its cards or its pager when they change,
 * while buttons and card menus call back into the controller. Printing and deleting go to
 * controller handlers, and editing or adding opens the "/add-quotation" route with a callback that
 * can reload the list. Callbacks given to buttons, menus and panels hold the controller in a
 * QPointer and do nothing once it is gone.
 */
#include "app/modules/quotations/views/quotations_view.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/auth/views/auth_widgets.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/widgets/quotation_card.h"
#include "app/modules/sales/widgets/lazy_card_grid.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace kemora::quotations {

namespace {

// Registers the controller on first use, so the screen can be built even when nothing has
// registered it before. Both forms get their controller here instead of creating one of their own.
QuotationsController* quotationsList() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<QuotationsController>()) r.lazyPut<QuotationsController>();
    return r.find<QuotationsController>();
}

// The pager is a snapshot: it copies the six paging fields and does not follow later changes, so
// the views build a new one whenever one of those fields changes. Choosing a page or a page size
// goes straight to getData.
QWidget* quotationsPager(QuotationsController* controller) {
    QPointer<QuotationsController> c(controller);
    auto* pager = new PaginationWidgetV2({.from = controller->from(), .to = controller->to(), .totalDocs = controller->totalDocs(),
                                          .pageNo = controller->pageNo(), .limit = QString::number(controller->limit()),
                                          .totalPages = controller->totalPages()},
                                         [c](int page, int size) {
                                             if (c) c->getData(page, size);
                                         });
    pager->setObjectName(QStringLiteral("quotationsPager"));
    return pager;
}

QWidget* quotationsBack(QWidget* parent) {
    auto* back = new FormIconButton(IconKind::chevronLeft, [] { navigatorBack(); }, {}, parent);
    back->setObjectName(QStringLiteral("backButton"));
    return back;
}

}  // namespace

// Opens the form with four arguments told apart by position alone: the route name, whether this is
// an edit, the quotation as JSON and the reload callback. For std::nullopt the second is false and
// the third an invalid QVariant. A change of order or count here has to be matched where the route
// reads them. Without a navigator nothing happens.
void openQuotationForm(QuotationsController* controller, const std::optional<QuotationModel>& quotation) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QPointer<QuotationsController> c(controller);
    // A new quotation's form may ask the list to reload; an edited one's does nothing.
    const RouteCallback reload = quotation ? RouteCallback([] {}) : RouteCallback([c] {
        if (c) fire(c->getSales());
    });
    const QVariantList arguments{QStringLiteral("/add-quotation"), bool(quotation),
                                 quotation ? QVariant(quotation->toJson()) : QVariant(), QVariant::fromValue(reload)};
    fire(nav->pushNamed(QStringLiteral("/add-quotation"), arguments));
}

// Each callback keeps its own copy of the quotation, because the reference passed in may point
// into the controller's list, which a reload can replace while the card or its menu is still in
// use. The mobile flag changes only what "more" opens: a popup menu or a bottom sheet.
QuotationCardActions quotationCardActions(QuotationsController* controller, const QuotationModel& quotation, bool mobile) {
    QPointer<QuotationsController> c(controller);
    QuotationCardActions a;
    a.print = [c, quotation] {
        if (c) c->printQuoteHandler(quotation);
    };
    a.edit = [c, quotation] {
        if (c) openQuotationForm(c, quotation);
    };
    a.remove = [c, quotation] {
        if (c) c->deleteQuoteHandler(quotation);
    };
    if (!mobile) {
        // Copies of the two callbacks are captured, not the struct, since `a` is a local that is
        // gone by the time the menu opens.
        a.more = [edit = a.edit, remove = a.remove](QWidget* anchor) {
            auto* menu = new QMenu(anchor);
            menu->setObjectName(QStringLiteral("quotationCardMenu"));
            // The menu frees itself on closing; otherwise each opening would leave one more QMenu
            // behind as a child of the anchor.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // The anchor is the context object of both actions, so they are disconnected if it is
            // destroyed first.
            menu->addAction(QStringLiteral("Edit"), anchor, edit);
            menu->addAction(QStringLiteral("Delete"), anchor, remove);
            // The point (0, height) is the anchor's lower left corner, so the menu drops down from
            // the button. popup() returns at once and does not wait for a choice.
            menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
        };
    } else {
        a.more = [remove = a.remove](QWidget*) {
            customBottomSheetMobile([remove] {
                QList<QWidget*> tiles;
                auto* view = new MobileBottomSheetOptionTile(QStringLiteral("View"), IconKind::arrowRight, [] { navigatorBack(); });
                view->setObjectName(QStringLiteral("sheetEntry"));
                tiles << view << dividerLine();
                auto* del = new MobileBottomSheetOptionTile(QStringLiteral("Delete"), IconKind::remove, [remove] {
                    navigatorBack();  // the sheet closes first
                    remove();
                });
                del->setObjectName(QStringLiteral("sheetEntry"));
                tiles << del;
                return tiles;
            });
        };
    }
    return a;
}

// The panel keeps no filter state of its own. Its fields are bound to text controllers inside the
// QuotationsController, so a reopened panel shows what they hold at that time, and the search and
// reset handlers need no arguments.
void openQuotationsFilter(QuotationsController* controller) {
    QPointer<QuotationsController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The builder has to return a widget, so a blank one is given if the controller went away
        // before the panel was built.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                auto* search = new CustomInputFormField({.controller = &c->searchController, .hintText = QStringLiteral("Search....."), .required = false});
                search->setObjectName(QStringLiteral("filterSearch"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
                column->addWidget(dividerLine());
                // The picker's text and the chosen account's id live in two separate text
                // controllers. Choosing an account writes its id to customerIdController, or an
                // empty string when the account has none.
                auto* customer = CustomerDropDownSearch({.controller = &c->customerController, .focusNode = &c->customerFocusNode},
                                                        [c](const AccountModel& account) {
                                                            if (c) c->customerIdController.setText(account.id.value_or(QString()));
                                                        },
                                                        {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
                customer->setObjectName(QStringLiteral("filterCustomer"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Customer"), customer));
            },
            [c] { if (c) c->searchHandler(); },
            [c] { if (c) c->resetHandler(); });
    });
}

// Hands ResponsiveWidget one builder for each form and leaves the middle slot empty, so there is
// no third layout. topLevel is copied into both builders and decides whether the bar starts with a
// back button.
QuotationsView::QuotationsView(bool topLevel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QuotationsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([topLevel] { return new QuotationsLargeScreenView(topLevel); }, {},
                                           [topLevel] { return new QuotationsSmallScreenView(topLevel); }));
}

// Keeps one card grid for its whole life: a change of the list refills that grid through
// showCards, while the small form replaces its grid. The grid has to exist before the
// subscriptions are made, as their callbacks use m_cards directly.
QuotationsLargeScreenView::QuotationsLargeScreenView(bool topLevel, QWidget* parent) : QWidget(parent), m_c(quotationsList()) {
    setObjectName(QStringLiteral("quotationsLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(quotationsBack(this));
    bar->addWidget(new CustomText(QStringLiteral("Quotations"), {.size = 18, .weight = 600}, this));
    bar->addStretch(1);
    QPointer<QuotationsController> c(m_c);
    auto* refresh = new RefreshButton([c] { if (c) fire(c->getSales()); }, true, this);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* filter = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1), .onTap = [c] { if (c) c->openFilterMenuHandler(); },
                                     .title = QStringLiteral("Filter"), .icon = IconKind::filter, .gap = 6, .showBorder = true},
                                    this);
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(), .titleColor = QColor(Qt::white), .iconColor = QColor(Qt::white),
                                  .onTap = [c] { if (c) openQuotationForm(c, std::nullopt); },
                                  .title = QStringLiteral("New Quotation"), .icon = IconKind::add, .gap = 6},
                                 this);
    add->setObjectName(QStringLiteral("newQuotationButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    m_cards = new sales::LazyCardGrid(2, QuotationCard::kLargeHeight, 12, this);
    m_cards->setObjectName(QStringLiteral("quotationCards"));
    column->addWidget(m_cards, 1);
    m_c->quotations.subscribe(this, [this] { showCards(); });
    // One page load can change several of these fields. Each change swaps in a fresh pager,
    // because an existing one keeps the numbers it was built with.
    for (auto* field : {&m_c->from, &m_c->to, &m_c->totalDocs, &m_c->pageNo, &m_c->limit, &m_c->totalPages})
        field->subscribe(this, [this] { m_cards->setFooter(quotationsPager(m_c)); });
    // Draws what the controller already holds, since its list may have been loaded before this
    // form was built.
    showCards();
    m_cards->setFooter(quotationsPager(m_c));
    // Created last, so it is stacked above the bar and the cards.
    new auth::LoadingOverlay(m_c->isLoading, this);
}

// Gives the grid a count and a builder that is called by index. The builder checks the index again
// because the list may have shrunk since the count was taken: with 25 cards announced and 10 left,
// a call for 12 returns null and does not read past the end.
void QuotationsLargeScreenView::showCards() {
    QPointer<QuotationsController> c(m_c);
    m_cards->setCards(int(m_c->quotations.size()), [c](int i) -> QWidget* {
        if (!c || i >= c->quotations.size()) return nullptr;
        const QuotationModel& q = c->quotations.at(i);
        return new QuotationCard(q, false, quotationCardActions(c, q, false));
    });
}

// Builds the bar once and leaves m_body as the place whose content showBody replaces. Loading is
// shown by swapping that content, not by an overlay, so this form also listens to isLoading.
QuotationsSmallScreenView::QuotationsSmallScreenView(bool topLevel, QWidget* parent) : QWidget(parent), m_c(quotationsList()) {
    setObjectName(QStringLiteral("quotationsSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(quotationsBack(this));
    bar->addWidget(new CustomText(QStringLiteral("Quotations"), {.size = 18, .weight = 600}, this), 1);
    QPointer<QuotationsController> c(m_c);
    auto* refresh = new RefreshButtonMobile([c] { if (c) fire(c->getSales()); }, this);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    auto* filter = new FilterButtonMobile([c] { if (c) c->openFilterMenuHandler(); }, IconKind::filter, this);
    filter->setObjectName(QStringLiteral("filterButton"));
    bar->addWidget(filter);
    column->addLayout(bar);
    m_body = new QVBoxLayout;
    column->addLayout(m_body, 1);
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->quotations.subscribe(this, [this] { showBody(); });
    for (auto* field : {&m_c->from, &m_c->to, &m_c->totalDocs, &m_c->pageNo, &m_c->limit, &m_c->totalPages})
        field->subscribe(this, [this] {
            // Before the first grid is built there is nothing to update. showBody gives each new
            // grid its pager itself, so no paging change is lost by skipping it here.
            if (m_cards) m_cards->setFooter(quotationsPager(m_c));
        });
    showBody();
}

// Replaces the whole content with either the loading sign or a new grid. While isLoading is set it
// stops after the loading sign, so a list that arrives during a load is drawn when isLoading falls
// and calls this again.
void QuotationsSmallScreenView::showBody() {
    if (QWidget* old = m_content) {
        // The old content leaves the layout first, so the old and the new widget do not share the
        // space. It is retired and not deleted directly, because this can run from a click on the
        // pager inside that very content.
        m_body->removeWidget(old);
        retireWidget(old);
    }
    if (m_c->isLoading()) {
        m_content = new CustomLoading;
        m_body->addWidget(m_content, 1, Qt::AlignCenter);
        return;
    }
    auto* cards = new sales::LazyCardGrid(1, QuotationCard::kMobileHeight, 10);
    cards->setObjectName(QStringLiteral("quotationCards"));
    QPointer<QuotationsController> c(m_c);
    cards->setCards(int(m_c->quotations.size()), [c](int i) -> QWidget* {
        if (!c || i >= c->quotations.size()) return nullptr;
        const QuotationModel& q = c->quotations.at(i);
        return new QuotationCard(q, true, quotationCardActions(c, q, true));
    });
    cards->setFooter(quotationsPager(m_c));
    // Both members point to the same widget: m_cards for later footer updates, m_content for the
    // next replacement.
    m_cards = cards;
    m_content = cards;
    m_body->addWidget(cards, 1);
}

}  // namespace kemora::quotations
