/*
 * Draws the sale-returns card list and carries out what a card's buttons and menu ask for.
 * SaleReturnsView puts a permission gate around a width switcher, which builds SaleReturnsScreen
 * in its large or its mobile form. The screen takes the shared controller from the registry,
 * subscribes to its loading flag, records and paging, and rebuilds its body when one of them
 * changes. Taps travel the other way: closures that need the controller hold it in a QPointer and
 * do nothing once it is gone. The filter panel works on input fields that belong to the
 * controller.
 */
#include "app/modules/sales/sale_returns/views/sale_returns_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/modules/sales/kit/widgets/sale_list_filters.h"
#include "app/modules/sales/sale_returns/bindings/sale_returns_binding.h"
#include "app/platform/registry.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/back_control.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kemora::sale_returns {

namespace {

// Registers the controller through SaleReturnsBinding::build if it is missing, so that find has
// something to return and the filter hook is set even when the screen is built without the route's
// bind or open step.
SaleReturnsController* returnsList() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<SaleReturnsController>(&SaleReturnsBinding::build);
    return r.find<SaleReturnsController>();
}

// Prefers the registered printer. Without one it makes a controller for owner and does not
// register it here, so a later call looks again from the start.
PrintInvoiceControllerV2* returnPrinter(QObject* owner) {
    Registry& r = Registry::instance();
    if (r.isRegistered<PrintInvoiceControllerV2>()) return r.find<PrintInvoiceControllerV2>();
    return documents_kit::newPrintInvoiceController(owner);
}

QWidget* returnsPager(SaleReturnsController* controller) {
    return listPager(controller, QStringLiteral("returnsPager"));
}

// Builds the actions of one card. Each closure that captures sale holds its own copy, so a tap
// acts on the record as it was when the actions were built, even if the list has been reloaded
// since.
sales_kit::SaleCardActions returnCardActions(SaleReturnsController* controller, const SaleModel& sale, bool mobile) {
    QPointer<SaleReturnsController> c(controller);
    const QString id = sale.id.value_or(QString());
    auto view = [id] { documents_kit::document_actions::openRoute(QStringLiteral("/sale-detail"), QVariantList{id}); };
    auto printNow = [c, sale] {
        if (c) fire(returnPrinter(c)->printInvoice(sale));
    };
    auto printDialog = [sale] { documents_kit::sale_print::showPrintDialogue(sale); };
    // The true marks this as the edit of an existing return; the add button and the sales list
    // open the same route with false to start a new one.
    auto edit = [c, sale] {
        if (c)
            documents_kit::document_actions::openSaleScreen(QStringLiteral("/add-sales-return"), true, sale, c, false);
    };
    auto remove = [c, sale] {
        if (c) c->deleteSaleHandler(sale);
    };
    auto share = [sale] { fire(documents_kit::sale_print::sharePdfHandler(sale, QString())); };
    // Only the trailing false, true sets this apart from share above; both go through
    // sharePdfHandler.
    auto download = [sale] { fire(documents_kit::sale_print::sharePdfHandler(sale, QString(), false, true)); };
    // Entry n here answers label n of returnMenuLabels and, in the sheet, icon n: index 1 is
    // printDialog, "Print Invoice" and IconKind::print. Change all three lists together, or a tap
    // runs a neighbour's action.
    const QList<std::function<void()>> actions = {view, printDialog, edit, remove, share, download};
    sales_kit::SaleCardActions a;
    a.view = view;
    // print goes straight to the printer controller, while printLong and the menu's "Print
    // Invoice" open the print dialogue first.
    a.print = printNow;
    a.printLong = printDialog;
    a.edit = edit;
    a.remove = remove;
    if (!mobile) {
        a.more = [actions](QWidget* anchor) {
            popupMenuUnder(anchor, QStringLiteral("returnCardMenu"), returnMenuLabels(), actions);
        };
    } else {
        // The sheet has no use for the anchor. The inner builder takes its own copy of actions, so
        // it does not depend on how long this closure lives.
        a.more = [actions](QWidget*) {
            customBottomSheetMobile([actions] {
                return sheetOptionTiles(returnMenuLabels(),
                                        {IconKind::arrowRight, IconKind::print, IconKind::edit, IconKind::remove,
                                         IconKind::chat, IconKind::download},
                                        actions);
            });
        };
    }
    return a;
}

}  // namespace

QStringList returnMenuLabels() {
    return {QStringLiteral("View"),   QStringLiteral("Print Invoice"), QStringLiteral("Edit"),
            QStringLiteral("Delete"), QStringLiteral("Share PDF"),     QStringLiteral("Download PDF")};
}

void openSaleReturnsFilter(SaleReturnsController* controller) {
    QPointer<SaleReturnsController> c(controller);
    openFilterSideDialogue([c]() -> QWidget* {
        // The dialogue's builder has to return a widget, so a controller that is already gone
        // yields an empty one instead of a null pointer.
        if (!c) return new QWidget;
        return listFilterPanel(
            [c](QVBoxLayout* column) {
                // The field is given the controller's own searchController, not a copy, so what is
                // typed is already there when searchHandler runs.
                sales_kit::addInvoiceNoFilter(column, &c->searchController);
                // Built without a current value: a status in force is still sent, the hint shows.
                auto* status = new CustomDropDownList(QStringLiteral("Select Status"), dropDownItems(c->paymentOptions),
                                                      [c](const QString& value, FocusNode*) {
                                                          if (c && !value.isEmpty())
                                                              c->paymentController.setText(value);
                                                      });
                status->setObjectName(QStringLiteral("filterStatus"));
                // A change of statusFieldKey empties the drop-down. Should that reach the callback
                // above, the empty value is dropped there and paymentController keeps its text.
                c->statusFieldKey.subscribe(status, [status] { status->setValue(QString()); });
                column->addWidget(new FormChildWithTitle(QStringLiteral("Status"), status));
                column->addWidget(dividerLine());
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

SaleReturnsView::SaleReturnsView(bool topLevel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SaleReturnsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The middle builder is null because there is no separate medium layout; the first argument of
    // SaleReturnsScreen is its mobile flag.
    auto* switcher = new ResponsiveWidget([topLevel] { return new SaleReturnsScreen(false, topLevel); }, nullptr,
                                          [topLevel] { return new SaleReturnsScreen(true, topLevel); });
    // Over the window the refusal needs its own way back; in the shell the shell is the way.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Sales Return")}, switcher, topLevel, this));
}

SaleReturnsScreen::SaleReturnsScreen(bool mobile, bool topLevel, QWidget* parent)
    : QWidget(parent), m_c(returnsList()), m_mobile(mobile) {
    setObjectName(mobile ? QStringLiteral("saleReturnsMobile") : QStringLiteral("saleReturnsLarge"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(mobile ? 12 : 16, mobile ? 8 : 12, mobile ? 12 : 16, mobile ? 8 : 12);
    column->setSpacing(10);
    auto* bar = new QHBoxLayout;
    if (topLevel) bar->addWidget(backControl(this));
    bar->addWidget(new CustomText(QStringLiteral("Sale Returns"), {.size = 18, .weight = 600}, this), 1);
    QPointer<SaleReturnsController> c(m_c);
    addRefreshAndFilter(
        bar, mobile,
        [c] {
            if (c) fire(c->getSales());
        },
        [c] {
            if (c) c->openFilterMenuHandler();
        },
        this);
    // Adding is offered on the large bar only. It starts from a fresh newReturnRecord, where the
    // card's edit passes the card's own record.
    if (!mobile) {
        auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .onTap =
                                          [c] {
                                              if (c)
                                                  documents_kit::document_actions::openSaleScreen(
                                                      QStringLiteral("/add-sales-return"), false,
                                                      SaleReturnsController::newReturnRecord(), c, false);
                                          },
                                      .title = QStringLiteral("Add New"),
                                      .icon = IconKind::add,
                                      .gap = 6},
                                     this);
        add->setObjectName(QStringLiteral("addNewButton"));
        bar->addWidget(add);
    }
    column->addLayout(bar);
    // m_body must exist before the subscriptions below, since showBody fills it. The closing
    // showBody call draws the state the controller already has, without waiting for a change.
    m_body = new QVBoxLayout;
    column->addLayout(m_body, 1);
    m_c->isLoading.subscribe(this, [this] { showBody(); });
    m_c->sales.subscribe(this, [this] { showBody(); });
    onPagingChanged(*m_c, this, [this] { showBody(); });
    showBody();
}

void SaleReturnsScreen::showBody() {
    kemora::showCardBody(m_body, m_content, m_c->isLoading(), [this] {
        // One kind sets both the grid's row height and the card drawn in it, so the two cannot
        // drift apart.
        const sales_kit::SaleCardKind kind =
            m_mobile ? sales_kit::SaleCardKind::returnMobile : sales_kit::SaleCardKind::returnLarge;
        auto* cards = new kemora::LazyCardGrid(m_mobile ? 1 : 2, sales_kit::SaleCard::heightOf(kind), 10);
        cards->setObjectName(QStringLiteral("returnCards"));
        QPointer<SaleReturnsController> c(m_c);
        // Copied to a local so that the card callback does not have to capture this.
        const bool mobile = m_mobile;
        sales_kit::setSaleCards(cards, m_c, m_c->sales, kind,
                                [c, mobile](const SaleModel& sale) { return returnCardActions(c, sale, mobile); });
        cards->setFooter(returnsPager(m_c));
        return cards;
    });
}

}  // namespace kemora::sale_returns
