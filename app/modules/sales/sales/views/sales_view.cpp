/*
 * Shows the sales card list and turns taps on a card, its menu and the filter panel into calls on
 * the session's SalesController. SalesView gates a width switcher that builds the large screen
 * with three or two columns, or the mobile one. The large screen keeps one grid for its whole life
 * and refreshes cards and pager separately, while the mobile screen swaps its body as loading
 * starts and ends. Both get their card actions from saleCardActions, whose closures copy the sale
 * and watch the controller through a QPointer where they need it. Filter conditions live in the
 * controller, so they outlast the panel.
 */
#include "app/modules/sales/sales/views/sales_view.h"

#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/helpers/customer_message.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/modules/sales/kit/widgets/sale_list_filters.h"
#include "app/modules/sales/sales/bindings/sales_binding.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/auth_widgets.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::sales {

using sales_kit::SaleCard;
using sales_kit::SaleCardKind;
using sales_kit::setSaleCards;

namespace {

// Falls back to registering the controller through SalesBinding::build when the session has not
// done so, which also sets the hook that opens the filter panel.
SalesController* salesList() {
    Registry& r = Registry::instance();
    if (!r.isRegistered<SalesController>()) return r.put<SalesController>(&SalesBinding::build);
    return r.find<SalesController>();
}

PrintInvoiceControllerV2* printer(QObject* owner) {
    Registry& r = Registry::instance();
    if (r.isRegistered<PrintInvoiceControllerV2>()) return r.find<PrintInvoiceControllerV2>();
    // A dispatch of its own serves without being registered.
    return documents_kit::newPrintInvoiceController(owner);
}

void printNow(const SaleModel& sale, QObject* owner) {
    fire(printer(owner)->printInvoice(sale));
}
void previewNow(const SaleModel& sale, QObject* owner) {
    fire(printer(owner)->previewInvoice(sale));
}

// Nothing is checked before sending: a sale without a customer passes no phone and an empty name,
// and a missing amount goes out as 0. For example, a sale with only finalTotal set to 250 sends
// 250, 0 and 0.
void whatsappNow(const SaleModel& sale) {
    const std::optional<QString> phone = sale.customer ? sale.customer->phone : std::nullopt;
    fire(documents_kit::customer_message::sendLocalWhatsAppMessage(
        phone, sale.invoiceNo.value_or(QString()), sale.customer ? sale.customer->name.value_or(QString()) : QString(),
        sale.uId, sale.finalTotal.value_or(0), sale.discount.value_or(0), sale.subTotal.value_or(0), true));
}

QWidget* barTitle(const QString& text, QWidget* parent) {
    return new CustomText(text, {.size = 18, .weight = 600}, parent);
}

}  // namespace

namespace {}  // namespace

// The order is a contract with saleCardActions, which pairs labels and actions by index. The two
// lists differ in more than wording: on mobile "Send Whatsapp Notification" is last, at index 8,
// while on large it is at 7 with "Save PDF" after it.
QStringList saleMenuLabels(bool mobile) {
    if (mobile)
        return {QStringLiteral("View"),
                QStringLiteral("Edit"),
                QStringLiteral("Print Invoice"),
                QStringLiteral("Sale Return"),
                QStringLiteral("Delete"),
                QStringLiteral("Share Invoice"),
                QStringLiteral("Preview Invoice"),
                QStringLiteral("Save PDF to Downloads"),
                QStringLiteral("Send Whatsapp Notification")};
    return {QStringLiteral("View"),        QStringLiteral("Edit"),
            QStringLiteral("Edit (POS)"),  QStringLiteral("Print Invoice"),
            QStringLiteral("Sale Return"), QStringLiteral("Delete"),
            QStringLiteral("Preview PDF"), QStringLiteral("Send Whatsapp Notification"),
            QStringLiteral("Save PDF")};
}

// Builds the actions of one card for either layout. The direct buttons are the same in both; only
// a.more differs, with a popup under the button on large and a bottom sheet on mobile. The sale is
// copied into the closures, so a later reload of the list does not change what an open menu acts
// on.
SaleCardActions saleCardActions(SalesController* controller, const SaleModel& sale, bool mobile) {
    QPointer<SalesController> c(controller);
    // A sale without an id gives an empty string here, and view still opens the route with it.
    const QString id = sale.id.value_or(QString());
    auto view = [id] { documents_kit::document_actions::openRoute(QStringLiteral("/sale-detail"), QVariantList{id}); };
    // Makes an edit closure for one route. The route is captured by value because the parameter
    // refers to a temporary string that is gone long before the tap.
    auto editIn = [c, sale](const QString& route) {
        return [c, sale, route] {
            if (c) documents_kit::document_actions::editSale(route, sale, c);
        };
    };
    auto remove = [c, sale] {
        if (c) c->deleteSaleHandler(sale);
    };
    auto printDialog = [sale] { documents_kit::sale_print::showPrintDialogue(sale); };
    // Opens the sales-return screen with this sale as its record and false, so a new return is
    // started from it. The returns list passes true on the same route to edit a return.
    auto newReturn = [c, sale] {
        if (c)
            documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), false, sale, c, false);
    };
    SaleCardActions a;
    a.view = view;
    a.print = [c, sale] {
        if (c) printNow(sale, c);
    };
    a.printLong = printDialog;
    // The plain edit goes to /pos-v2 and the long one to /pos. In the large menu "Edit" is /pos
    // and "Edit (POS)" is /pos-v2, while the single "Edit" on mobile is /pos-v2.
    a.edit = editIn(QStringLiteral("/pos-v2"));
    a.editLong = editIn(QStringLiteral("/pos"));
    a.remove = remove;
    if (!mobile) {
        // Must follow saleMenuLabels(false) entry by entry: index 2, "Edit (POS)", is the /pos-v2
        // edit, and index 6, "Preview PDF", is previewNow.
        const QList<std::function<void()>> actions = {
            view,
            editIn(QStringLiteral("/pos")),
            editIn(QStringLiteral("/pos-v2")),
            printDialog,
            newReturn,
            remove,
            [c, sale] {
                if (c) previewNow(sale, c);
            },
            [sale] { whatsappNow(sale); },
            [sale] { fire(documents_kit::sale_print::sharePdfHandler(sale, QString(), false, true)); }};
        a.more = [actions](QWidget* anchor) {
            popupMenuUnder(anchor, QStringLiteral("saleCardMenu"), saleMenuLabels(false), actions);
        };
    } else {
        // Must follow saleMenuLabels(true) and the icon list below, nine entries each. Index 5 is
        // "Share Invoice", the sharePdfHandler call without flags, and index 7 is "Save PDF to
        // Downloads", the call ending in false, true.
        const QList<std::function<void()>> actions = {
            view,
            editIn(QStringLiteral("/pos-v2")),
            printDialog,
            newReturn,
            remove,
            [sale] { fire(documents_kit::sale_print::sharePdfHandler(sale, QString())); },
            [c, sale] {
                if (c) previewNow(sale, c);
            },
            [sale] { fire(documents_kit::sale_print::sharePdfHandler(sale, QString(), false, true)); },
            [sale] { whatsappNow(sale); }};
        a.more = [actions](QWidget*) {
            customBottomSheetMobile([actions] {
                return sheetOptionTiles(
                    saleMenuLabels(true),
                    {IconKind::arrowRight, IconKind::edit, IconKind::print, IconKind::swap, IconKind::remove,
                     IconKind::chat, IconKind::zoom, IconKind::download, IconKind::chat},
                    actions);
            });
        };
    }
    return a;
}

QWidget* salesPager(SalesController* controller) {
    return listPager(controller, QStringLiteral("salesPager"));
}

void openSalesFilter(SalesController* controller) {
    QPointer<SalesController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The builder has to hand back a widget, so an empty one stands in when the controller is
        // gone by now.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                sales_kit::addInvoiceNoFilter(column, &c->searchController);
                // The drop-down shows the status in force (nothing chosen: its hint).
                const QString status = c->paymentController.text();
                // Except for statusShown, the filters are given pointers to the controller's own
                // fields. Input therefore lands in the controller directly, and the apply callback
                // below has nothing to collect.
                sales_kit::addSaleListFilters(
                    column, {.owner = c.data(),
                             .statuses = &c->paymentStatuses,
                             .status = &c->paymentController,
                             .statusShown = status.isEmpty() ? std::nullopt : std::optional<QString>(status),
                             .customerInput = &c->customerInputController,
                             .customerFocus = &c->customerFocusNode,
                             .customer = &c->customerController,
                             .from = &c->fromDateController,
                             .to = &c->toDateController});
            },
            [c] {
                // One handler serves both buttons: false applies the conditions entered, true
                // drops them and reloads the full list.
                if (c) c->filterHandler(false);
            },
            [c] {
                if (c) c->filterHandler(true);
            });
    });
}

// ---- page ------------------------------------------------------------------------------------------

SalesView::SalesView(bool topLevel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SalesView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The number is the count of card columns: three on large windows, two on medium. Mobile is a
    // class of its own because it treats loading differently.
    auto* switcher = new ResponsiveWidget([topLevel] { return new SalesLargeScreen(3, topLevel); },
                                          [topLevel] { return new SalesLargeScreen(2, topLevel); },
                                          [topLevel] { return new SalesMobileView(topLevel); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Sales"), QStringLiteral("View Own Sales")},
                                                switcher, true, this));
}

SalesLargeScreen::SalesLargeScreen(int columns, bool topLevel, QWidget* parent) : QWidget(parent), m_c(salesList()) {
    setObjectName(QStringLiteral("salesLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl(this));
    bar->addWidget(barTitle(QStringLiteral("Sales"), this));
    bar->addStretch(1);
    QPointer<SalesController> c(m_c);
    // Refresh makes the same filterHandler(true) call as the panel's reset, so it clears the
    // conditions in force as well as reloading.
    addRefreshAndFilter(
        bar, false,
        [c] {
            if (c) c->filterHandler(true);
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        this);
    column->addLayout(bar);
    // Created before the subscriptions because showCards and rebuildPager use m_cards without
    // checking it. The grid is never replaced; later changes only refill it.
    m_cards = new LazyCardGrid(columns, SaleCard::kLargeHeight, 12, this);
    m_cards->setObjectName(QStringLiteral("salesCards"));
    column->addWidget(m_cards, 1);
    m_c->sales.subscribe(this, [this] { showCards(); });
    onPagingChanged(*m_c, this, [this] { rebuildPager(); });
    // The first fill is done by hand, so a list the session has already loaded appears at once.
    showCards();
    rebuildPager();
    // Takes the observable itself, not its current value as showCardBody does, so the overlay can
    // follow loading while the cards stay in place underneath.
    new kemora::LoadingOverlay(m_c->isLoading, this);
}

// The kind has to match the kLargeHeight given to the grid in the constructor, as the row height
// is not set again here.
void SalesLargeScreen::showCards() {
    QPointer<SalesController> c(m_c);
    setSaleCards(m_cards, m_c, m_c->sales, SaleCardKind::saleLarge,
                 [c](const SaleModel& sale) { return saleCardActions(c, sale, false); });
}

void SalesLargeScreen::rebuildPager() {
    m_cards->setFooter(salesPager(m_c));
}

SalesMobileView::SalesMobileView(bool topLevel, QWidget* parent) : QWidget(parent), m_c(salesList()) {
    setObjectName(QStringLiteral("salesMobile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(8);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl(this));
    bar->addWidget(barTitle(QStringLiteral("Sales"), this), 1);
    QPointer<SalesController> c(m_c);
    addRefreshAndFilter(
        bar, true,
        [c] {
            if (c) c->filterHandler(true);
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        this);
    column->addLayout(bar);
    // The layout comes before the subscriptions, which call showBody to fill it.
    m_body = new QVBoxLayout;
    column->addLayout(m_body, 1);
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->sales.subscribe(this, [this] { showBody(); });
    // A paging change swaps only the footer and leaves the cards alone. The check covers the time
    // when no grid has been built yet; showBody gives each new grid its own pager.
    onPagingChanged(*m_c, this, [this] {
        if (m_cards) m_cards->setFooter(salesPager(m_c));
    });
    showBody();
}

// Runs on each change of isLoading or sales, and builds a new single-column grid when showCardBody
// asks for one. Cards, height and actions all use the mobile variant here, and must be changed
// together.
void SalesMobileView::showBody() {
    LazyCardGrid* cards = showCardBody(m_body, m_content, m_c->isLoading(), [this] {
        auto* cards = new LazyCardGrid(1, SaleCard::kMobileHeight, 10);
        cards->setObjectName(QStringLiteral("salesCards"));
        QPointer<SalesController> c(m_c);
        setSaleCards(cards, m_c, m_c->sales, SaleCardKind::saleMobile,
                     [c](const SaleModel& sale) { return saleCardActions(c, sale, true); });
        cards->setFooter(salesPager(m_c));
        return cards;
    });
    // No grid may come back from showCardBody; m_cards is then left as it was, and the paging
    // callback above goes on using it with its own check.
    if (cards) m_cards = cards;
}

}  // namespace kemora::sales
