// The touch point of sale: its page, and the controller's hooks filled with this module's views and
// the shared pickers.
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/point_of_sale/kit/views/day_register_dialogs.h"
#include "app/modules/point_of_sale/pos_v2/bindings/pos_v2_binding.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/customer_dialog.h"
#include "app/modules/point_of_sale/pos_v2/views/payment_view_v2.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/modules/point_of_sale/pos_v2/widgets/price_edit_dialogue.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/data_grid/select_variation.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

// The payment screen now open, if any: the only route the controller's saves may close.
QPointer<QWidget>& v2OpenPaymentWidget() {
    // Returned by reference, so the same call both records the screen and reads it. The QPointer
    // turns null once the widget is destroyed, so closeTopRoute has no stale address to compare
    // with.
    static QPointer<QWidget> shown;
    return shown;
}

// The payment screen as a page on small windows: its own bar titled "Payment" with the way back.
QWidget* v2PaymentPage(PosV2Controller* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("v2PaymentPage"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* bar = new QWidget;
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: #1565c0; color: white;"));
    auto* row = new QHBoxLayout(bar);
    auto* back =
        posIconPushButton(makeIcon(IconKind::chevronLeft, Qt::white, 22), "backButton", QStringLiteral("Back"), 40, 22);
    QObject::connect(back, &QPushButton::clicked, back, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    row->addWidget(back);
    auto* title = new QLabel(QStringLiteral("Payment"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: white;"));
    row->addWidget(title, 1);
    col->addWidget(bar);
    col->addWidget(new PaymentViewV2(c), 1);
    // Recorded as the page is built; without this closeTopRoute would not recognise the page, and
    // a finished save would leave it open.
    v2OpenPaymentWidget() = page;
    return page;
}

// Opens the payment as a pushed page on windows narrower than mediumFrom and as a dialog on wider
// ones. Without a navigator or a registered controller nothing opens.
void v2OpenPayment() {
    Navigator* nav = Navigator::instance();
    PosV2Controller* c = Registry::instance().findIfRegistered<PosV2Controller>();
    if (!nav || !c) return;
    QPointer<PosV2Controller> guard(c);
    QWidget* window = nav->currentWidget() ? nav->currentWidget()->window() : nullptr;
    if (window && window->width() < ResponsiveWidget::mediumFrom) {
        auto task = nav->push([guard]() -> QWidget* { return v2PaymentPage(guard); });
        Q_UNUSED(task);
        return;
    }
    // Large windows keep a 50 px edge around the dialog: 1400 by 900 gives 1300 by 800. Medium
    // ones get margin 0, so the dialog covers the whole window. With no current window the size is
    // left to the dialog.
    const int margin = window && window->width() >= ResponsiveWidget::largeFrom ? 50 : 0;
    auto task = nav->showDialog(
        [guard, window, margin]() -> QWidget* {
            auto* v = new PaymentViewV2(guard);
            v2OpenPaymentWidget() = v;
            if (window) v->setFixedSize(window->width() - 2 * margin, window->height() - 2 * margin);
            return v;
        },
        {.dismissible = false, .closeOnEscape = true});
    Q_UNUSED(task);
}

void v2PrintSaved(const SaleModel& sale) {
    Registry& r = Registry::instance();
    // Registered right before it is looked up, so find has a controller to return whether or not
    // something was printed earlier.
    r.lazyPutIfMissing<PrintInvoiceControllerV2>(&documents_kit::buildPrintInvoiceController);
    auto task = r.find<PrintInvoiceControllerV2>()->printInvoice(sale);
    Q_UNUSED(task);
}

// Every controller the page's binding builds gets these views and pickers in its hooks.
void wireController(PosV2Controller& c) {
    // Left on the next turn: the screen may still be being built when its controller decides.
    c.closeScreen = [] {
        // qApp is the timer's context, so the step back still happens if the screen or its
        // controller is gone by then. The navigator is looked up when the timer fires, not when it
        // is set.
        QTimer::singleShot(0, qApp, [] {
            if (Navigator* nav = Navigator::instance()) nav->back();
        });
    };
    c.openDayRegisterDialog = [] {
        // The shared dialog function serves both hooks: true is passed here, false in
        // openCloseDayRegisterDialog below.
        QTimer::singleShot(timing::scaled(200), qApp, [] { point_of_sale_kit::openDayRegisterDialog(true); });
    };
    c.openPaymentScreen = v2OpenPayment;
    // Only the payment screen is closed this way: a save never takes the point of sale itself away.
    c.closeTopRoute = [] {
        Navigator* nav = Navigator::instance();
        QWidget* payment = v2OpenPaymentWidget();
        QWidget* top = nav ? nav->currentWidget() : nullptr;
        if (!top) return;
        // The save-order dialog closes too when its "Print Bill" actions start the sale.
        const bool orderDialog = qobject_cast<SaveOrderDialogueView*>(top) || top->findChild<SaveOrderDialogueView*>();
        // The current widget may be the payment screen itself or a host wrapped around it, hence
        // both tests. With neither dialog on top, say the point of sale alone, the call ends here.
        if (!orderDialog && !(payment && (top == payment || top->isAncestorOf(payment)))) return;
        // Forgotten before going back, so a second call does not match the same screen again.
        // Closing the order dialog leaves the record alone, as a payment screen may still be open.
        if (!orderDialog) v2OpenPaymentWidget() = nullptr;
        nav->back();
    };
    c.openCloseDayRegisterDialog = [] {
        QTimer::singleShot(timing::scaled(200), qApp, [] { point_of_sale_kit::openDayRegisterDialog(false); });
    };
    c.confirm = ConfirmationHelper::askYesNo;
    c.askNewCustomer = [](QString question) { return alertBoxAnswer(std::move(question), ConfirmType::addCustomer); };
    c.openCustomerDialog = showCustomerDialog;
    // Date first, then time. Cancelling either picker gives nullopt, so the caller receives a
    // complete date and time or nothing, not a day with a made-up hour.
    c.pickDateTime = []() -> QCoro::Task<std::optional<QString>> {
        const std::optional<QDate> day = co_await pickDate();
        if (!day) co_return std::nullopt;
        const std::optional<QTime> time = co_await pickTime();
        if (!time) co_return std::nullopt;
        co_return PosV2Controller::dateText(QDateTime(*day, *time));
    };
    c.chooseVariation = selectVariationHandlerView;
    c.scanCode = scanBarcodeHelper;
    c.printSale = v2PrintSaved;
    c.printKotOf = [](const OrderModel& order) {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<PrintInvoiceControllerV2>(&documents_kit::buildPrintInvoiceController);
        auto task = r.find<PrintInvoiceControllerV2>()->printKotFromOrder(order);
        Q_UNUSED(task);
    };
}

}  // namespace

// The binding is handed wireController as a callback because no controller exists while routes are
// being registered; the hooks are filled when the page is bound.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/pos-v2"),
                   {.bind = [] { PosV2Binding::dependencies(wireController); }, .page = [] { return new PosV2View; }});
}

}  // namespace kemora::pos_v2
