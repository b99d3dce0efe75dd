/*
 * Shows the quotations in a large and a small layout and connects their buttons to the list's
 * controller, which both get from QuotationsBinding. Each layout subscribes to the controller's
 * quotations and paging, and makes its cards anew when the list changes. The large one keeps a
 * single grid under a loading overlay, while the small one rebuilds its whole body, also when
 * loading starts or ends. Card buttons get their work from quotationCardActions, which leads back
 * to the controller or to the form's route. Those callbacks hold guarded pointers and do nothing
 * once the controller is gone.
 */
#include "app/modules/sales/quotations/views/quotations_view.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/modules/sales/kit/widgets/sale_list_filters.h"
#include "app/modules/sales/quotations/bindings/quotations_binding.h"
#include "app/modules/sales/quotations/widgets/quotation_card.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::quotations {

namespace {

// Registers the controller when it is missing, so a layout does not depend on a binding having run
// before it.
QuotationsController* quotationsList() {
    return QuotationsBinding::list();
}

QWidget* quotationsPager(QuotationsController* controller) {
    return listPager(controller, QStringLiteral("quotationsPager"));
}

}  // namespace

void openQuotationForm(QuotationsController* controller, const std::optional<QuotationModel>& quotation) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    QPointer<QuotationsController> c(controller);
    // A new quotation's form may ask the list to reload; an edited one's does nothing.
    const RouteCallback reload = quotation ? RouteCallback([] {}) : RouteCallback([c] {
        if (c) fire(c->getSales());
    });
    // Read by position: the path, whether a quotation is edited, that quotation as JSON (an empty
    // value for a new one), and the reload callback. A change of order has to be made in the form
    // as well.
    const QVariantList arguments{QStringLiteral("/add-quotation"), bool(quotation),
                                 quotation ? QVariant(quotation->toJson()) : QVariant(), QVariant::fromValue(reload)};
    fire(nav->pushNamed(QStringLiteral("/add-quotation"), arguments));
}

// Each callback holds its own copy of the quotation, since the reference points into a list that
// may be replaced while the card is still shown. A button therefore acts on the quotation as it
// was when the card was made.
QuotationCardActions quotationCardActions(QuotationsController* controller, const QuotationModel& quotation,
                                          bool mobile) {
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
        // Copies the two callbacks as they are now, so they must be set above. Capturing `a` by
        // reference would leave the menu with a local that ended with this function.
        a.more = [edit = a.edit, remove = a.remove](QWidget* anchor) {
            // Labels and callbacks pair up by position: "Edit" with edit, "Delete" with remove.
            popupMenuUnder(anchor, QStringLiteral("quotationCardMenu"),
                           {QStringLiteral("Edit"), QStringLiteral("Delete")}, {edit, remove});
        };
    } else {
        // The small card has no print button: "View" shows the quotation through its print dialog
        // (preview, PDF), which is how a quotation is seen anywhere in the program.
        a.view = a.print;
        // The button is not used as an anchor, because the choices open in a bottom sheet. `view`
        // has to be assigned before this line, which copies it.
        a.more = [view = a.view, remove = a.remove](QWidget*) {
            customBottomSheetMobile([view, remove] {
                return sheetOptionTiles({QStringLiteral("View"), QStringLiteral("Delete")},
                                        {IconKind::arrowRight, IconKind::remove}, {view, remove});
            });
        };
    }
    return a;
}

void openQuotationsFilter(QuotationsController* controller) {
    QPointer<QuotationsController> c(controller);
    // Runs when the panel is built, by which time the controller may be gone; an empty widget then
    // stands in, as the function has to return one.
    openFilterSideDialogue([c]() -> QWidget* {
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                auto* search = new CustomInputFormField(
                    {.controller = &c->searchController, .hintText = QStringLiteral("Search....."), .required = false});
                search->setObjectName(QStringLiteral("filterSearch"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Search"), search));
                column->addWidget(dividerLine());
                // The controller is passed as the owner because the three fields are its members
                // and end with it. The picked customer's id goes to customerIdController, apart
                // from the typed text.
                column->addWidget(sales_kit::customerFilter(c.data(), &c->customerController, &c->customerFocusNode,
                                                            &c->customerIdController));
            },
            [c] {
                if (c) c->searchHandler();
            },
            [c] {
                if (c) c->resetHandler();
            });
    });
}

// `topLevel` goes to both layouts, where it adds the back control to the bar.
QuotationsView::QuotationsView(bool topLevel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("QuotationsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([topLevel] { return new QuotationsLargeScreenView(topLevel); }, {},
                                           [topLevel] { return new QuotationsSmallScreenView(topLevel); }));
}

QuotationsLargeScreenView::QuotationsLargeScreenView(bool topLevel, QWidget* parent)
    : QWidget(parent), m_c(quotationsList()) {
    setObjectName(QStringLiteral("quotationsLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl(this));
    bar->addWidget(new CustomText(QStringLiteral("Quotations"), {.size = 18, .weight = 600}, this));
    bar->addStretch(1);
    QPointer<QuotationsController> c(m_c);
    addRefreshAndFilter(
        bar, false,
        [c] {
            if (c) fire(c->getSales());
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        this);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [c] {
                                          if (c) openQuotationForm(c, std::nullopt);
                                      },
                                  .title = QStringLiteral("New Quotation"),
                                  .icon = IconKind::add,
                                  .gap = 6},
                                 this);
    add->setObjectName(QStringLiteral("newQuotationButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    m_cards = new kemora::LazyCardGrid(2, QuotationCard::kLargeHeight, 12, this);
    m_cards->setObjectName(QStringLiteral("quotationCards"));
    column->addWidget(m_cards, 1);
    // Subscribed after the grid is made, because the handlers use it. The two calls that follow
    // show the quotations and paging the controller already holds.
    m_c->quotations.subscribe(this, [this] { showCards(); });
    onPagingChanged(*m_c, this, [this] { m_cards->setFooter(quotationsPager(m_c)); });
    showCards();
    m_cards->setFooter(quotationsPager(m_c));
    // Parented to the view, which deletes it. It is made last, and Qt stacks a later child above
    // its siblings.
    new kemora::LoadingOverlay(m_c->isLoading, this);
}

// The grid gets a count and a function that makes a card on request. The list may have changed in
// between, so the index is tested again: with 8 quotations cut to 5, a request for index 6 gives
// no card.
void QuotationsLargeScreenView::showCards() {
    QPointer<QuotationsController> c(m_c);
    m_cards->setCards(int(m_c->quotations.size()), [c](int i) -> QWidget* {
        if (!c || i >= c->quotations.size()) return nullptr;
        const QuotationModel& q = c->quotations.at(i);
        return new QuotationCard(q, false, quotationCardActions(c, q, false));
    });
}

QuotationsSmallScreenView::QuotationsSmallScreenView(bool topLevel, QWidget* parent)
    : QWidget(parent), m_c(quotationsList()) {
    setObjectName(QStringLiteral("quotationsSmall"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl(this));
    bar->addWidget(new CustomText(QStringLiteral("Quotations"), {.size = 18, .weight = 600}, this), 1);
    QPointer<QuotationsController> c(m_c);
    addRefreshAndFilter(
        bar, true,
        [c] {
            if (c) fire(c->getSales());
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        this);
    column->addLayout(bar);
    m_body = new QVBoxLayout;
    column->addLayout(m_body, 1);
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->quotations.subscribe(this, [this] { showBody(); });
    onPagingChanged(*m_c, this, [this] {
        // A paging change can arrive before a grid has been shown, hence the test. A grid made
        // later sets its own footer in showBody.
        if (m_cards) m_cards->setFooter(quotationsPager(m_c));
    });
    showBody();
}

// Runs at the start and after every change of the loading state or the quotations. The grid is
// made anew with the current count, so nothing has to be carried over from the one before.
void QuotationsSmallScreenView::showBody() {
    kemora::LazyCardGrid* cards = kemora::showCardBody(m_body, m_content, m_c->isLoading(), [this] {
        auto* cards = new kemora::LazyCardGrid(1, QuotationCard::kMobileHeight, 10);
        cards->setObjectName(QStringLiteral("quotationCards"));
        QPointer<QuotationsController> c(m_c);
        cards->setCards(int(m_c->quotations.size()), [c](int i) -> QWidget* {
            if (!c || i >= c->quotations.size()) return nullptr;
            const QuotationModel& q = c->quotations.at(i);
            return new QuotationCard(q, true, quotationCardActions(c, q, true));
        });
        // Set here as well as in the paging handler, since a new grid has no footer and paging
        // need not change again.
        cards->setFooter(quotationsPager(m_c));
        return cards;
    });
    // The grid known so far is kept when the call gives none back, so the paging handler is
    // pointed only at a grid that was really made.
    if (cards) m_cards = cards;
}

}  // namespace kemora::quotations
