/*
 * Runs the touch till from opening to a saved sale, draft or order. `onInit` reads the settings
 * and opening arguments, products enter through `selectProductHandler`, and `cart` holds the lines
 * as texts. Checkout goes through the two save steps to the payment screen, then `buildSale` turns
 * the texts into the record that is sent. `isSaving` guards the requests, and `resetHandler`
 * empties the screen once the server has accepted. Dialogs, printing and closing go through hooks
 * that may be unset. Coroutines hold a `QPointer` to the controller and test it after a wait
 * before they use members.
 */
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/product_services.h"
#include "app/data/constant.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/form_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/tax_helpers.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/helpers/customer_message.h"
#include "app/modules/point_of_sale/kit/controllers/place_of_supply.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_numbers.h"
#include "app/modules/sales/kit/controllers/draft_sales_controller.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/modules/sales/kit/controllers/till_sale_builder.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

namespace kemora {

using namespace pos_v2_numbers;

namespace {

// May be null when no session is current, so the callers test it before use.
const SessionState* v2Session() {
    return SessionState::current();
}

// Without a session the answer is no: a right is granted only by a session that holds it.
bool v2Right(const char* permission) {
    const SessionState* s = v2Session();
    return s && s->handlePermissionCheck({QString::fromLatin1(permission)});
}

QString v2IdOf(const AccountModel& a) {
    return a.id.value_or(QString());
}

// The sale the screen starts with: due, dated now, nothing in it, a "B2C" tax block.
SaleModel v2FreshSale() {
    // Used at construction and again by `resetHandler`, so both start from the same state. The
    // register is not filled in here; the callers take it from `tillOpening`.
    SaleModel s;
    s.status = QStringLiteral("due");
    s.saleDate = QDateTime::currentDateTime();
    s.itemLines = QList<sale_model::ItemLine>{};
    s.paymentLines = QList<TransactionModel>{};
    sale_model::TaxData tax;
    tax.customerTreatment = QStringLiteral("B2C");
    s.taxData = tax;
    return s;
}

}  // namespace

// Copies the decimals and the price choice from the session once, then ties the tax kind, the
// price type and the supply state to the cart. These subscriptions are why other methods only set
// a value and do not recompute lines themselves.
PosV2Controller::PosV2Controller(QObject* parent) : Controller(parent), sale(v2FreshSale()) {
    openedAt = QDateTime::currentDateTime();
    discountController.setText(QStringLiteral("0"));
    // An order taken at the counter (order mode switched on here) starts with no tables, not without a list.
    order.table = QList<TableModel>{};
    if (const SessionState* s = v2Session()) {
        decimalPlaces = s->decimal.value();
        isMrpAsMainPrice = s->isMrpAsMainPrice.value();
        posLayout.set(s->getPosLayout());
    }
    // Another tax type or price type reprices every line, whatever view set it.
    auto reprice = [this] {
        // A recomputation replaces the line at its own index, so the loop's indexes stay valid
        // throughout.
        for (int i = 0; i < cartLines.size(); ++i) cart.subTotalAmountHandler(i);
    };
    gstType.subscribe(this, [this, reprice] {
        // `m_pricedTreatment` is the tax type the cart's prices stand under. The old value is
        // taken before it is overwritten, because `keepProductPrice` needs it to remove the old
        // tax. The prices move first and the sums follow, since the sums are read from the price
        // texts.
        const QString was = m_pricedTreatment;
        m_pricedTreatment = gstType.value();
        if (was != m_pricedTreatment)
            for (int i = 0; i < cartLines.size(); ++i) cart.keepProductPrice(i, was);
        reprice();
    });
    // A change of price type leaves the price texts as they are and reads them the other way. At
    // 18% a text of 100 makes 118 a unit under "Exclusive" and 100 with the tax inside it
    // otherwise.
    itemTaxType.subscribe(this, reprice);
    stateController.text.subscribe(this, [this] { applySupplyTaxKind(); });
    stateCodeController.text.subscribe(this, [this] { applySupplyTaxKind(); });
}

// Compares the customer's state and code with those of the session's location and lets the helper
// name the GST kind. It does nothing without a session or with GST switched off. A location
// without an address is passed as empty texts.
void PosV2Controller::applySupplyTaxKind() {
    const SessionState* s = v2Session();
    if (!s || !tax_helpers::sessionTaxSwitches().gst) return;
    const LocationModel here = s->selectedLocation.value();
    const QString kind =
        tax_helpers::gstKindForSupply(gstType.value(), stateController.text.value(), stateCodeController.text.value(),
                                      here.address ? here.address->state.value_or(QString()) : QString(),
                                      here.address ? here.address->stateCode.value_or(QString()) : QString());
    // Only a different kind is written, because a change of `gstType` sets off the repricing of
    // the whole cart.
    if (kind != gstType.value()) gstType.set(kind);
}

// `buildSale` reads the text back with the same pattern, so the two must be changed together.
// Seconds are dropped: 14:07:33 becomes 14:07.
QString PosV2Controller::dateText(const QDateTime& at) {
    return at.toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

// Order mode is looked at first, so an order opened over a sale being edited asks for an order
// right and not for "Edit Sale".
QString PosV2Controller::getPermissions(bool editingSale, bool orderMode, bool editingOrder) {
    if (orderMode) return editingOrder ? QStringLiteral("Edit Order") : QStringLiteral("Add Order");
    return editingSale ? QStringLiteral("Edit Sale") : QStringLiteral("Add Sale");
}

bool PosV2Controller::isItemSalePriceAlterationAllowed() const {
    return v2Right("Sales Item Price Alteration");
}
bool PosV2Controller::isDiscountAlterationAllowed() const {
    return v2Right("Sales Discount Alteration");
}
bool PosV2Controller::isDateAlterationAllowed() const {
    return v2Right("Sales Backward Entry");
}
// Without this right `saveSaleHandler` refuses a sale whose payments are below its total.
bool PosV2Controller::isDueSaleAllowed() const {
    return v2Right("Add Due Sale");
}

// Sets a tax type only when the settings put tax first. VAT is tested before GST, so with both
// enabled the result is "Domestic". With neither enabled, or without a session, `gstType` keeps
// its value.
void PosV2Controller::applyDefaultTaxTreatment() {
    const SessionState* s = v2Session();
    if (!s) return;
    const SettingsModel settings = s->settingsModel.value();
    if (settings.tax && settings.tax->isTaxFirst.value_or(false)) {
        if (settings.tax->isVatEnable.value_or(false))
            gstType.set(QStringLiteral("Domestic"));
        else if (settings.tax->isGstEnable.value_or(false))
            gstType.set(QStringLiteral("LGST"));
    }
}

// Fills the screen in a fixed order: stored defaults and settings first, then the opening
// arguments, then what only a new sale needs. The two lookups are started without waiting, so
// their answers can arrive after this method has ended.
void PosV2Controller::onInit() {
    Controller::onInit();
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<TablesController>();
    saleDateController.setText(dateText(openedAt));
    {
        auto task = getDefaultCustomerData();
        Q_UNUSED(task);
    }
    defaultPaymentAccountId.set(SharedPref::readString(QStringLiteral("defaultPaymentAccount")).value_or(QString()));
    defaultBankAccountId.set(SharedPref::readString(QStringLiteral("defaultBankAccount")).value_or(QString()));
    {
        auto task = productPanel.searchProductsHandler();
        Q_UNUSED(task);
    }
    const SessionState* s = v2Session();
    if (s) {
        // The price type is set before any line is loaded, because a later change would recompute
        // the lines restored from a saved sale.
        const SettingsModel settings = s->settingsModel.value();
        if (settings.posSettings && settings.posSettings->defaultProductTaxTreatment)
            itemTaxType.set(*settings.posSettings->defaultProductTaxTreatment);
    }
    // Arguments handed to the controller win over those of the navigator. With neither, an invalid
    // value goes on to the check below.
    const QVariant arguments = openingArguments
                                   ? *openingArguments
                                   : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    if (verifyArgumentsHandler(QStringLiteral("/pos-v2"), arguments)) loadSale(arguments.toList());
    // Tested after `loadSale`, which sets the flag. A sale being edited keeps its own tax type,
    // register and voucher series.
    if (!isEditingSale.value()) {
        applyDefaultTaxTreatment();
        const sales_kit::TillOpening opening = sales_kit::tillOpening();
        if (!opening.dayRegister) {
            // No sale without an open register: the register dialog opens in place of the screen.
            if (closeScreen) closeScreen();
            if (openDayRegisterDialog) openDayRegisterDialog();
        } else {
            sale.dayRegister = *opening.dayRegister;
        }
        if (opening.voucherSeriesId) voucherSeriesId.set(*opening.voucherSeriesId);
    }
    refreshTrigger.refresh();
}

void PosV2Controller::onReady() {
    productSearchFocusNode.requestFocus();
}

// Reads the list by position: 1 says whether a sale is edited, 2 holds the sale, 3 switches order
// mode on, 4 says whether an order is edited, 5 holds the order. `value` gives an empty variant
// beyond the end, so a shorter list leaves the later parts unset.
void PosV2Controller::loadSale(const QVariantList& list) {
    isEditingSale.set(list.value(1).toBool());
    if (list.size() > 2) {
        const QVariant third = list.at(2);
        // The sale may come as a JSON object or as a variant map; both are accepted and end up as
        // one JSON object.
        const bool isSale =
            third.isValid() && !third.isNull() && (third.canConvert<QJsonObject>() || third.canConvert<QVariantMap>());
        if (isSale) {
            const QJsonObject json = third.canConvert<QJsonObject>() && !third.toJsonObject().isEmpty()
                                         ? third.toJsonObject()
                                         : QJsonObject::fromVariantMap(third.toMap());
            // An empty object keeps the fresh sale made at construction.
            if (!json.isEmpty()) sale = SaleModel::fromJson(json);
            const bool draft = sale.status.value_or(QString()) == QLatin1String("draft");
            // The id is remembered only when a draft is being completed. `buildSale` passes it on
            // with the new sale; a draft opened for editing goes by the editing flag instead.
            draftId =
                draft && !isEditingSale.value() ? std::optional<QString>(sale.id.value_or(QString())) : std::nullopt;
            for (const TransactionModel& t : sale.paymentLines.value_or(QList<TransactionModel>{}))
                paymentLines.append(t);
            for (const sale_model::ItemLine& line : sale.itemLines.value_or(QList<sale_model::ItemLine>{}))
                addProductHandlerForEdit(line);
            // A draft being completed is a new sale: dated now and numbered at saving. Opened for editing,
            // it keeps its date and number.
            const bool completing = draft && !isEditingSale.value();
            // A sale without a date is shown with the present time as well. A stored date is
            // turned into local time before it is written.
            saleDateController.setText(completing || !sale.saleDate ? dateText(QDateTime::currentDateTime())
                                                                    : dateText(sale.saleDate->toLocalTime()));
            if (!sale.taxData) {
                sale_model::TaxData tax;
                tax.customerTreatment = QStringLiteral("B2C");
                sale.taxData = tax;
            }
            if (!completing) invoiceNoController.setText(sale.invoiceNo.value_or(QString()));
            // The amount paid is the total less what is still due: 500 with 120 due shows 380.
            amountController.setText(fixed(sale.finalTotal.value_or(0) - sale.dueAmount.value_or(0)));
            discountController.setText(fixed(sale.discount.value_or(0)));
            customerNameController.setText(sale.customer ? sale.customer->name.value_or(QString()) : QString());
            if (sale.customer) selectedCustomer.set(*sale.customer);
            // The lines are in the cart by now, so a change here recomputes their tax and sub
            // totals. Their prices stay, because restored lines do not follow the product's price
            // type and `keepProductPrice` passes them by.
            gstType.set(sale.gstType.value_or(QString()));
            staffController.setText(sale.staff ? sale.staff->name.value_or(QString()) : QString());
            UserModel staff = selectedStaff.value();
            // A sale without staff clears the id, and `buildSale` then sends no staff.
            staff.id = sale.staff ? sale.staff->id : std::nullopt;
            selectedStaff.set(staff);
            saleReturnTotal.set(sale.saleReturnTotal.value_or(0));
            // Both the flag and the project must be there; one alone selects nothing.
            if (sale.isForProject.value_or(false) && sale.projectId) {
                selectedProject.set(*sale.projectId);
                projectController.setText(sale.projectId->name.value_or(QString()));
            }
            phoneController.setText(sale.customer ? sale.customer->phone.value_or(QString()) : QString());
            emailController.setText(sale.customer ? sale.customer->mailId.value_or(QString()) : QString());
            // A missing address is replaced by an empty one, so the fields below are emptied and
            // show nothing left from before.
            const sale_model::ShippingAddress ship =
                sale.shippingAddress ? *sale.shippingAddress : sale_model::ShippingAddress{};
            address1Controller.setText(ship.address1.value_or(QString()));
            address2Controller.setText(ship.address2.value_or(QString()));
            countryController.setText(ship.country.value_or(QString()));
            // The state and its code are watched by `applySupplyTaxKind`, which passes the present
            // `gstType` to the helper. That is why the sale's own type is set further up.
            stateController.setText(ship.state.value_or(QString()));
            stateCodeController.setText(ship.stateCode.value_or(QString()));
            cityController.setText(ship.city.value_or(QString()));
            pincodeController.setText(ship.pincode.value_or(QString()));
            eWayBillController.setText(sale.taxData && sale.taxData->eWayBillNo ? *sale.taxData->eWayBillNo
                                                                                : QString());
            // A sale without a series leaves the selected one in place.
            if (sale.voucherSeries && !sale.voucherSeries->isEmpty()) voucherSeriesId.set(*sale.voucherSeries);
        } else {
            // The third argument held no sale, so the amounts start at 0 in the screen's decimals.
            amountController.setText(fixed(0));
            discountController.setText(fixed(0));
        }
    }
    if (list.size() > 3) {
        // Only an exact true counts: a missing or odd value leaves the screen a plain sale.
        isOrderMode.set(list.value(3).typeId() == QMetaType::Bool && list.value(3).toBool());
        if (isOrderMode.value()) {
            // Read as strictly as the flag before it: a text such as "true" does not count.
            isEditingOrder.set(list.value(4).typeId() == QMetaType::Bool && list.value(4).toBool());
            const SessionState* s = v2Session();
            const QVariant fifth = list.value(5);
            const QJsonObject orderJson = fifth.canConvert<QJsonObject>() && !fifth.toJsonObject().isEmpty()
                                              ? fifth.toJsonObject()
                                              : QJsonObject::fromVariantMap(fifth.toMap());
            order = orderJson.isEmpty() ? OrderModel{} : OrderModel::fromJson(orderJson);
            // The table list must exist from here on: the names are read from it below, and
            // `tableSelectHandler` does nothing without one.
            if (!order.table) order.table = QList<TableModel>{};
            // An order being edited shows the staff it was taken by. Otherwise a signed-in user
            // who is service staff is put on it, and for other users the selection stays as it
            // was.
            if (isEditingOrder.value() && order.staff) {
                selectedStaff.set(*order.staff);
                staffController.setText(order.staff->name.value_or(QString()));
            } else if (s && s->user.value().isServiceStaff.value_or(false)) {
                selectedStaff.set(s->user.value());
                staffController.setText(s->user.value().name.value_or(QString()));
            }
            if (!orderJson.isEmpty()) {
                QStringList names;
                for (const TableModel& t : *order.table) names << t.name.value_or(QString());
                tableController.setText(names.join(QStringLiteral(", ")));
                orderType.set(order.orderType.value_or(QStringLiteral("Dine In")));
                // While a sale is edited, the cart already holds that sale's lines. Adding the
                // order's lines too would list the same goods twice.
                if (!isEditingSale.value()) {
                    for (const sale_model::ItemLine& line : order.itemLines) addProductHandlerForEdit(line);
                    // An order without a date gets the time this controller was built.
                    saleDateController.setText(dateText(order.date ? order.date->toLocalTime() : openedAt));
                    customerNameController.setText(order.customer ? order.customer->name.value_or(QString())
                                                                  : QString());
                    selectedCustomer.set(order.customer ? *order.customer : AccountModel{});
                }
            }
        }
    }
}

QCoro::Task<> PosV2Controller::getDefaultCustomerData() {
    // Taken before the wait: the page may be closed while the request runs, and the pointer then
    // becomes null.
    QPointer<PosV2Controller> self(this);
    const QString id = SharedPref::readString(QStringLiteral("defaultCustomer")).value_or(QString());
    // With no default configured nothing is asked, and `defaultCustomer` stays as it is.
    if (id.isEmpty()) co_return;
    const SessionState* s = v2Session();
    const QString location = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    QueryParams q;
    q.add(QStringLiteral("id"), id).add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    const std::optional<RecordPage<AccountModel>> page = co_await MasterServices::searchAccounts(location, q);
    // A failed request and an empty result both leave the default unset, without a message here.
    // The methods that need a customer report it later.
    if (!self || !page) co_return;
    if (!page->page.docs.isEmpty()) defaultCustomer.set(page->page.docs.first());
}

// Runs after an accepted sale, draft or order. The cart is emptied first, because the tax type and
// state changed further down set off the repricing, which then finds no lines.
void PosV2Controller::resetHandler() {
    cartLines.assign({});
    isEditingSale.set(false);
    // A clean sale: nothing of the last one may leak into the next.
    saleDateController.setText(dateText(QDateTime::currentDateTime()));
    invoiceNoController.clear();
    // These texts are read as numbers later, so they become a zero and not an empty text.
    amountController.setText(QStringLiteral("0.0"));
    discountController.setText(QStringLiteral("0.0"));
    customerNameController.clear();
    selectedCustomer.set(AccountModel{});
    selectedStaff.set(UserModel{});
    staffController.clear();
    ProjectModel project;
    project.isActive = true;
    selectedProject.set(project);
    projectController.clear();
    staffNoteController.clear();
    // The next sale starts under the default of the settings and not under the last customer's tax
    // type.
    applyDefaultTaxTreatment();
    payments.clear();
    for (TextController* t :
         {&address1Controller, &address2Controller, &cityController, &stateController, &stateCodeController,
          &countryController, &pincodeController, &phoneController, &emailController, &eWayBillController})
        t->clear();
    // Without this the next sale would be sent as the completion of a draft already used.
    draftId.reset();
    sale = v2FreshSale();
    // The fresh sale carries no register, so the open one is looked up again.
    if (const auto day = sales_kit::tillOpening().dayRegister) sale.dayRegister = *day;
    refreshTrigger.refresh();
    announceCart();
}

QCoro::Task<> PosV2Controller::closeRegisterHandler() {
    QPointer<PosV2Controller> self(this);
    // An empty cart has nothing to lose and closes without a question. The same happens when no
    // `confirm` hook is set.
    if (!cartLines.isEmpty() && confirm) {
        const bool yes = co_await confirm(QStringLiteral("All unsaved data will be cleared"));
        if (!self || !yes) co_return;
    }
    if (closeScreen) closeScreen();
    if (openCloseDayRegisterDialog) openCloseDayRegisterDialog();
}

// Signals both the cart's views and the rest of the screen, for changes they do not observe
// themselves.
void PosV2Controller::announceCart() {
    cartRefreshTrigger.refresh();
    refreshTrigger.refresh();
}

// ---- the cart ----

QCoro::Task<> PosV2Controller::scanBarcodeSku() {
    QPointer<PosV2Controller> self(this);
    if (!scanCode) co_return;
    // No usable code ends the scan without a message.
    const std::optional<QString> code = scannedCode(co_await scanCode());
    if (!self || !code) co_return;
    const bool added = co_await searchProductWithSku(*code);
    if (self && added) snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
}

// The code is taken by value because a coroutine outlives its call: a reference could point to a
// text that is gone after the wait.
QCoro::Task<bool> PosV2Controller::searchProductWithSku(QString code) {
    QPointer<PosV2Controller> self(this);
    std::optional<QList<ProductModel>> found;
    // A blank code sends no request and falls through to "Product Not Found".
    if (!code.trimmed().isEmpty()) {
        isLoading.set(true);
        found = co_await ProductServices::searchProducts(QString(), QString(), code.trimmed());
        if (!self) co_return false;
        isLoading.set(false);
    }
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Product Not Found"));
        co_return false;
    }
    // With several matches the first one is taken, and the cashier is then told that the code is
    // not unique.
    selectProductHandler(found->first());
    if (found->size() > 1)
        snackbarV2(AlertType::error, QStringLiteral("Contact Support, Multiple Products Found For ") + code);
    // Reached only when something was found, so a code without a match stays in the field and can
    // be corrected.
    skuController.clear();
    co_return true;
}

// Decides between adding at once and asking for a variation. The refusals come first, and each way
// out runs `finish`, which takes the loading state away and signals the cart. A path added here
// has to do the same, or the screen stays in its loading state.
void PosV2Controller::selectProductHandler(const ProductModel& product, bool clearSearch) {
    isLoading.set(true);
    if (clearSearch) productSearchController.clear();
    const QList<ProductVariationModel> lines = product.variationLines.value_or(QList<ProductVariationModel>{});
    const bool variable = product.isVariable.value_or(false);
    const SessionState* s = v2Session();
    const QString here = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    auto finish = [this] {
        isLoading.set(false);
        announceCart();
    };
    // For a variable product the stock is not judged here but for each variation in
    // `selectVariationHandler`. A missing stock figure counts as 0.
    if (product.isStockManaged.value_or(false) && !variable && !(product.inStock.value_or(0) > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("This product is out of stock"));
        return finish();
    }
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("This product is not available for sale"));
        return finish();
    }
    if (!variable && lines.size() == 1) {
        const ProductVariationModel& v = lines.first();
        // A variation without a location fits every location; only one that names another place is
        // refused.
        if (v.location && !v.location->isEmpty() && *v.location != here) {
            snackbarV2(AlertType::error, QStringLiteral("This product is not available at ") +
                                             (s ? s->selectedLocation.value().name.value_or(QString()) : QString()));
            return finish();
        }
        addProductHandler(product, v);
        return finish();
    }
    // The task starts at once and is not awaited. When it suspends at the chooser, `finish` runs,
    // so the loading state does not last while the cashier chooses.
    auto task = selectVariationHandler(product);
    Q_UNUSED(task);
    finish();
}

// The product is held by value, as it is used again after the chooser has answered.
QCoro::Task<> PosV2Controller::selectVariationHandler(ProductModel product) {
    QPointer<PosV2Controller> self(this);
    const SessionState* s = v2Session();
    const QString here = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    QList<ProductVariationModel> candidates;
    for (const ProductVariationModel& v : product.variationLines.value_or(QList<ProductVariationModel>{})) {
        // The same location and stock rules as in `selectProductHandler`, applied to each
        // variation. The chooser is asked even if none is left, with an empty list.
        if (v.location && !v.location->isEmpty() && *v.location != here) continue;
        if (product.isStockManaged.value_or(false) && !(v.inStock.value_or(0) > 0)) continue;
        candidates << v;
    }
    if (!chooseVariation) co_return;
    const std::optional<ProductVariationModel> chosen = co_await chooseVariation(product, candidates);
    // A chooser closed without a choice adds nothing.
    if (self && chosen) addProductHandler(product, *chosen);
}

void PosV2Controller::addProductHandler(const ProductModel& product, const ProductVariationModel& variation) {
    // A sale or order on its way empties the cart when the server accepts it: a line added meanwhile
    // would go with neither.
    if (isSaving.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while loading"));
        return;
    }
    // A product added while the order step shows brings the cart back.
    showOrderActions.set(false);
    const QString productId = product.id.value_or(QString());
    const QString variationId = variation.id.value_or(QString());
    // A product already in the cart with the same variation gains one unit instead of a second
    // line. Its price, discount and note stay as they are, even where the cashier has changed
    // them.
    for (int i = 0; i < cartLines.size(); ++i) {
        const sale_model::ItemLine& line = cartLines.at(i).line;
        if (line.product && line.product->id.value_or(QString()) == productId && line.variationId &&
            line.variationId->id.value_or(QString()) == variationId) {
            cart.setLineInput(i, &PosV2LineInputs::quantity,
                              v2Plain(v2Value(cart.lineInput(i, &PosV2LineInputs::quantity)) + 1));
            cart.subTotalAmountHandler(i);
            return;
        }
    }
    const double mrp = variation.mrpInc.value_or(0);
    // The starting price is the MRP or the sale price. A price of the customer's group then
    // replaces either: with a sale price of 100 and a group price of 90, the line starts at 90.
    double price = isMrpAsMainPrice ? mrp : variation.salePriceInc.value_or(0);
    const AccountModel& customer = selectedCustomer.value();
    const QString group =
        customer.inventoryPriceGroup ? customer.inventoryPriceGroup->id.value_or(QString()) : QString();
    if (!group.isEmpty()) {
        for (const auto& g : variation.priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{})) {
            if (g.group.value_or(QString()) == group) {
                // A matching group without a price of its own keeps the starting price.
                if (g.price) price = *g.price;
                break;
            }
        }
    }
    // The product's tax type says what `price` means, the cart's says how it is to be shown. At
    // 18%, a product at 100 "Exclusive" has tax 18 and a line total of 118, and is shown as 100 in
    // an "Exclusive" cart, else as 118. A product at 118 with tax gives the same figures from the
    // other side.
    const bool exclusiveOut = itemTaxType.value() == QLatin1String("Exclusive");
    double tax = 0, incTax = 0, unit = 0;
    if (product.salePriceTaxType.value_or(QString()) == QLatin1String("Exclusive")) {
        tax = cart.unitTax(&product, price, true);
        incTax = price + tax;
        unit = exclusiveOut ? price : price + tax;
    } else {
        tax = cart.unitTax(&product, price, false);
        incTax = price;
        unit = exclusiveOut ? price - tax : price;
    }
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = variation;
    line.quantity = 1;
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = 0;
    line.sellLineNote = QString();
    line.itemTax = tax;
    line.unitPurchasePrice = variation.purchasePriceExc.value_or(0);
    line.unitPrice = unit;
    line.unitPriceBeforeDiscount = unit;
    line.unitMrp = mrp;
    // The line total is `incTax` because the quantity is 1. The closing `true` marks the line as
    // following its product's price type, so a later change of tax type takes its price across.
    cart.productDependencyAddHandler(product, QStringLiteral("fixed"), QString(), tax, 0, mrp, 1, incTax, unit, line,
                                     true);
    productRefreshTrigger.refresh();
    announceCart();
}

// Restores a line of a saved sale or order with its saved figures. A line without product or
// variation is left out. Unlike `addProductHandler` it does not merge equal lines, so each saved
// line keeps its own place and price.
void PosV2Controller::addProductHandlerForEdit(const sale_model::ItemLine& saved) {
    if (!saved.product || !saved.variationId) return;
    sale_model::ItemLine line;
    line.product = saved.product;
    line.variationId = saved.variationId;
    line.quantity = saved.quantity;
    line.sellLineNote = saved.sellLineNote;
    line.itemTax = saved.itemTax;
    line.unitPurchasePrice = saved.unitPurchasePrice.value_or(0);
    // The price and discount set on `line` do not reach the saved sale: `buildSale` takes those
    // from the texts and uses only product, variation and purchase price of this record.
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = 0;
    line.unitPrice = saved.variationId->salePriceInc.value_or(0);
    line.unitMrp = saved.variationId->mrpInc.value_or(0);
    const QString type = saved.lineDiscountType.value_or(QStringLiteral("fixed"));
    // The price shown is the one before the discount, which is where `buildSale` put the keyed
    // price. The sub total is the saved unit price with tax times the quantity: 59 times 3 gives
    // 177.
    cart.productDependencyAddHandler(*saved.product, type, saved.sellLineNote.value_or(QString()),
                                     saved.itemTax.value_or(0), saved.lineDiscountAmount.value_or(0),
                                     saved.unitMrp.value_or(0), saved.quantity.value_or(0),
                                     saved.unitPriceIncTax.value_or(0) * saved.quantity.value_or(0),
                                     saved.unitPriceBeforeDiscount.value_or(0), line);
    cartRefreshTrigger.refresh();
}

// ---- discounts ----

// ---- totals ----

double PosV2Controller::totalDiscount() const {
    const double keyed = v2Value(discountController.text.value());
    const double sub = cart.subTotal();
    // Type 1 takes the keyed value as an amount, any other type as a percentage. On a sub total of
    // 200, a keyed 10 is 10 or 20. A keyed amount of 250 is held to 200 below.
    double d = discountType.value() == 1 ? keyed : sub * keyed / 100;
    // The bill discount is an amount of the sale: never more than its sub total, never below 0.
    d = std::clamp(d, 0.0, std::max(sub, 0.0));
    return v2Round(d, decimalPlaces);
}

// The sub totals include the tax already, so none is added: 212.40 with a discount of 12.40 gives
// 200.00.
double PosV2Controller::grandTotal() const {
    return v2Round(cart.subTotal() - totalDiscount(), decimalPlaces);
}

// ---- checkout ----

QCoro::Task<> PosV2Controller::saveStep1Handler() {
    // Settles the state the sale is supplied at, then shows the customer dialog or goes straight
    // to step 2. The state comes first because it can change the tax kind, and with it the total
    // to be paid.
    const SessionState* s = v2Session();
    const bool customerChosen = customerForm.hasCustomer();
    const bool hasDefault = customerForm.hasDefaultCustomer();
    // The default customer's address is used only when there is such a customer, none is chosen
    // and the tax type is "LGST". In the other cases without a chosen customer the location's
    // address is taken. A chosen customer keeps the address already in the fields.
    if (!hasDefault || gstType.value() != QLatin1String("LGST") || customerChosen) {
        if (!customerChosen && s) {
            const LocationModel location = s->selectedLocation.value();
            countryController.setText(location.address ? location.address->country.value_or(QString()) : QString());
            stateController.setText(location.address ? location.address->state.value_or(QString()) : QString());
            stateCodeController.setText(location.address ? location.address->stateCode.value_or(QString()) : QString());
        }
    } else {
        const AccountModel& d = defaultCustomer.value();
        countryController.setText(d.address ? d.address->country.value_or(QString()) : QString());
        stateController.setText(d.address ? d.address->state.value_or(QString()) : QString());
        // The state code goes with its state, so that the place of supply and its code agree.
        stateCodeController.setText(d.address ? d.address->stateCode.value_or(QString()) : QString());
    }
    // "Bill To" shows the state the sale is supplied at.
    point_of_sale_kit::supplyAtLocationWhenStateless(countryController, stateController, stateCodeController);
    const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
    const bool dialogOn = settings.posSettings && settings.posSettings->isCustomerDataDialogueActive.value_or(false);
    // An order is not held up by the dialog, whatever the setting says.
    if (dialogOn && !isOrderMode.value()) {
        // The dialog's Save leads on to step 2.
        showCustomerDialog();
        co_return;
    }
    co_await saveStep2Handler();
}

void PosV2Controller::showCustomerDialog(std::function<void()> callBack, bool isDirect) {
    if (openCustomerDialog) openCustomerDialog(std::move(callBack), isDirect);
}

QString PosV2Controller::customerTreatment() const {
    return sale.taxData ? sale.taxData->customerTreatment.value_or(QString()) : QString();
}

void PosV2Controller::setCustomerTreatment(const QString& treatment) {
    // The tax block is made on demand, so a treatment can be set on a sale that came without one.
    if (!sale.taxData) sale.taxData = sale_model::TaxData{};
    sale.taxData->customerTreatment = treatment;
    refreshTrigger.refresh();
}

QCoro::Task<> PosV2Controller::selectDateAndTime() {
    // The right is checked before the picker opens, so nobody picks a date that is then refused.
    if (!isDateAlterationAllowed()) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    if (!pickDateTime) co_return;
    QPointer<PosV2Controller> self(this);
    const std::optional<QString> chosen = co_await pickDateTime();
    if (!self || !chosen) co_return;
    // The text is taken as the picker gives it. It has to follow the pattern of `dateText`,
    // because `buildSale` uses the present time for a text it cannot read.
    saleDateController.setText(*chosen);
}

QCoro::Task<> PosV2Controller::saveStep2Handler() {
    // Makes sure of a customer, then opens the payment screen. The ways to one are tried in turn:
    // the chosen customer, a new one from the typed phone and name, the default customer.
    if (!v2Right("Add Sale")) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    QPointer<PosV2Controller> self(this);
    if (!customerForm.hasCustomer()) {
        const SessionState* s = v2Session();
        const SettingsModel settings = s ? s->settingsModel.value() : SettingsModel{};
        const bool dialogOn =
            settings.posSettings && settings.posSettings->isCustomerDataDialogueActive.value_or(false);
        const bool hasDefault = customerForm.hasDefaultCustomer();
        auto applyDefault = [this] {
            selectedCustomer.set(defaultCustomer.value());
            customerNameController.setText(defaultCustomer.value().name.value_or(QString()));
            snackbarV2(AlertType::success, QStringLiteral("Default Customer Applied"));
        };
        // Phone and name are both needed for a new account. If one is empty and there is no
        // default, the sale stops only where the dialog is switched on. Otherwise the payment
        // screen opens without a customer, and `maySave` asks for one at saving.
        if (phoneController.text.value().isEmpty() || customerNameController.text.value().isEmpty()) {
            if (hasDefault)
                applyDefault();
            else if (dialogOn) {
                snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
                co_return;
            }
        } else {
            const QString question = QStringLiteral("Proceed With This New Customer?");
            // Three outcomes: yes creates the account, no falls back on the default, and an empty
            // answer stops the sale. If neither hook is set the answer stays empty too.
            std::optional<bool> answer;
            if (askNewCustomer)
                answer = co_await askNewCustomer(question);
            else if (confirm)
                answer = co_await confirm(question);
            if (!self) co_return;
            // Closed without an answer: the sale waits, nothing said.
            if (!answer) co_return;
            if (*answer) {
                QString problem;
                // The typed fields are checked before anything is sent, and `problem` carries the
                // text for the cashier.
                const std::optional<MasterServices::AccountWrite> account = customerForm.newCustomerAccount(&problem);
                if (!account) {
                    snackbarV2(AlertType::error, problem);
                    co_return;
                }
                isLoading.set(true);
                const std::optional<AccountModel> created = co_await MasterServices::createAccount(
                    *account, FailText::always(QStringLiteral("Customer creation failed")));
                // Comes before the loading state is cleared, since that is a member of a
                // controller that may be gone.
                if (!self) co_return;
                isLoading.set(false);
                if (!created) co_return;  // told once: the server's reason, else the text above
                snackbarV2(AlertType::success, QStringLiteral("Customer added successfully"));
                handleCustomerSelecion(*created);
            } else if (hasDefault) {
                applyDefault();
            } else {
                snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
                co_return;
            }
        }
    }
    // The balance is worked out before the screen opens, so that it reflects the cart as it stands
    // now.
    payments.balanceAmountHandler();
    if (openPaymentScreen) openPaymentScreen();
}

// Turns the cart's texts into the record for a sale, a draft or an order, without changing the
// controller. On a bad number it returns an empty sale and sets `error`, so a caller must test
// `error` before it sends the result.
SaleModel PosV2Controller::buildSale(bool isDraft, QString* error) const {
    const SessionState* s = v2Session();
    const TaxSwitches switches = tax_helpers::sessionTaxSwitches();
    const QString treatment = gstType.value();
    const bool exclusive = itemTaxType.value() == QLatin1String("Exclusive");
    sales_kit::TillSaleBuilder builder(decimalPlaces);
    for (const PosV2CartLine& entry : cartLines) {
        const auto q = v2Number(entry.inputs.quantity);
        const auto p = v2Number(entry.inputs.unitPrice);
        const auto d = v2Number(entry.inputs.lineDiscountAmount);
        // One unreadable line stops the whole record; leaving it out would bill less than the cart
        // shows. The product's name tells the cashier where to look.
        if (!q || !p || !d) {
            if (error) *error = QStringLiteral("Invalid number in the line of ") + entry.inputs.productName;
            return {};
        }
        const ProductModel* product = entry.line.product ? entry.line.product.get() : nullptr;
        const TaxSchemeModel* scheme = product && product->taxScheme ? product->taxScheme.get() : nullptr;
        // The same rule as the cart: the settings' GST/VAT switches decide whether the rate applies.
        const double rate = tax_helpers::applicableRate(switches, scheme, treatment);
        // Gives the unit prices with and without tax. With a rate of 0 the treatment is passed as
        // empty.
        const sale_pricing::LinePrice priced = sale_pricing::priceLine(
            *p, *d, rate, exclusive ? sale_pricing::PriceMode::Exclusive : sale_pricing::PriceMode::Inclusive,
            rate == 0 ? QString() : treatment, *q);
        // Lines carry the figures the cart shows: rounded to the screen's decimals.
        const double lineSub = v2Value(entry.inputs.subTotal);
        const double lineTax = v2Value(entry.inputs.itemTax);
        sale_model::ItemLine line;
        line.product = entry.line.product;
        line.variationId = entry.line.variationId;
        line.quantity = *q;
        // The keyed price goes here so that `addProductHandlerForEdit` can show it again. The
        // other unit prices come from `priceLine`, rounded to the screen's decimals, and
        // `unitPrice` carries the one with tax.
        line.unitPriceBeforeDiscount = *p;
        line.unitPrice = v2Round(priced.unitPriceIncTax, decimalPlaces);
        line.unitPriceIncTax = line.unitPrice;
        line.unitPriceExcTax = v2Round(priced.unitPriceExcTax, decimalPlaces);
        line.itemTax = lineTax;
        line.unitPurchasePrice = entry.line.unitPurchasePrice;
        line.unitMrp = v2Value(entry.inputs.unitMrp);
        line.lineDiscountType = entry.inputs.lineDiscountType;
        line.lineDiscountAmount = *d;
        line.sellLineNote = entry.inputs.sellLineNote;
        // Hands over the sub total and tax of the whole line as the cart shows them, so they are
        // not worked out again from rounded unit prices.
        builder.addLine(line, sales_kit::TillSaleBuilder::wholeLine(product ? product->taxId : std::nullopt, rate,
                                                                    lineSub, lineTax));
    }
    sales_kit::TillSaleInputs in;
    // A pointer to the member, not a copy: the sale must stay unchanged until `build` has
    // returned.
    in.opened = &sale;
    in.editing = isEditingSale.value();
    in.isDraft = isDraft;
    in.treatment = treatment;
    if (s) in.location = s->selectedLocation.value().id;
    in.customer = selectedCustomer.value();
    // A sale being edited stays with the order it came from. Only without one does the order on
    // the screen count, and that only in order mode.
    if (isEditingSale.value() && sale.order)
        in.order = *sale.order;
    else if (isOrderMode.value())
        in.order = order;
    in.draftId = draftId;
    // A selection without an id is no staff member and is left out.
    if (!selectedStaff.value().id.value_or(QString()).isEmpty()) in.staff = selectedStaff.value();
    in.invoiceNo = invoiceNoController.text.value();
    in.voucherSeries = voucherSeriesId.value();
    // The pattern must match `dateText`. A text that does not parse falls back to the present
    // time, so the record has a valid date in either case.
    const QDateTime date = QDateTime::fromString(saleDateController.text.value(), QStringLiteral("dd-MM-yyyy HH:mm"));
    in.saleDate = date.isValid() ? date : QDateTime::currentDateTime();
    // Passed as an amount already held within the sub total, also when the cashier keyed a
    // percentage.
    in.discount = totalDiscount();
    in.amountPaid = payments.totalPaid();
    in.staffNote = staffNoteController.text.value();
    in.payments = paymentLines.value();
    in.projectId = selectedProject.value().id;
    in.placeOfSupply = stateController.text.value();
    in.stateCode = stateCodeController.text.value();
    in.eWayBillNo = eWayBillController.text.value();
    in.supplyPlaceWhenUntaxed = false;
    in.shipping = customerForm.shippingAddress();
    return builder.build(in);
}

// The common gate of `saveSaleHandler` and `draftHandler`. `saveOrderHandler` has checks of its
// own, because it puts the default customer on the order where this one refuses.
bool PosV2Controller::maySave() {
    if (cartLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        return false;
    }
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    if (isSaving.value()) return false;
    if (!customerForm.hasCustomer()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select a Customer"));
        return false;
    }
    return true;
}

// Sends the sale and, once accepted, updates the sales list, prints and empties the screen. Up to
// the request it runs without a wait, so the record is complete before a caller of this coroutine
// goes on. A refused request leaves the cart and payments in place for another try.
QCoro::Task<> PosV2Controller::saveSaleHandler(bool isPrintRequired) {
    QPointer<PosV2Controller> self(this);
    // Checked before the top route is closed, so a refusal leaves the cashier where he was.
    if (!maySave()) co_return;
    if (closeTopRoute) closeTopRoute();
    // Once sent, the sale is told whatever the user does meanwhile; the screen is acted on (steps
    // back, the print) only while it is still the one shown.
    const PageWatch page;
    // From here on `addProductHandler` refuses new lines and a second save does nothing. The early
    // exits below must set it back to false, or the till stays blocked.
    isSaving.set(true);
    // "Cash Sale", "Bank Sale" and "Credit" save without step 1: the state is settled here too.
    point_of_sale_kit::supplyAtLocationWhenStateless(countryController, stateController, stateCodeController);
    QString error;
    const SaleModel record = buildSale(false, &error);
    if (!error.isEmpty()) {
        isSaving.set(false);
        qDebug() << error;
        snackbarV2(AlertType::error, error);
        co_return;
    }
    double paid = 0;
    for (const TransactionModel& p : paymentLines) paid += p.amount.value_or(0);
    // Compared in the screen's decimals: what "Cash Sale" paid is exactly the total.
    if (v2Round(paid, decimalPlaces) < grandTotal() && !isDueSaleAllowed()) {
        snackbarV2(AlertType::error, QStringLiteral("You can't save with paid amount less than total amount"));
        isSaving.set(false);
        co_return;
    }
    // Kept in a local because `resetHandler` clears the flag, and because the controller may be
    // gone when the answer comes.
    const bool editing = isEditingSale.value();
    const std::optional<SaleModel> saved =
        editing ? co_await PosServices::editSale(record) : co_await PosServices::postSale(record);
    if (self) isSaving.set(false);
    if (!saved) co_return;
    // Two separate questions: whether the controller still exists, and whether its page is the one
    // being shown. The closing and the print need both.
    const bool onScreen = self && page.stillShown();
    if (!onScreen) isPrintRequired = false;
    Registry& r = Registry::instance();
    // Null if no sales list is registered; the list is then not updated here.
    SalesController* sales = r.findIfRegistered<SalesController>();
    // The controller is gone, so only locals and the registry are used from here to the end of the
    // branch.
    if (!self) {
        snackbarV2(AlertType::success, editing ? QStringLiteral("Sale has been updated successfully")
                                               : QStringLiteral("Sale has been saved successfully"));
        if (sales && !editing) sales->sales.insert(0, *saved);
        co_return;
    }
    if (editing) {
        if (onScreen && closeTopRoute) closeTopRoute();
        if (sales) {
            // The edited sale takes the place of its old record, so the list keeps its order.
            for (int i = 0; i < sales->sales.size(); ++i) {
                if (sales->sales.at(i).id == saved->id) {
                    sales->sales.replace(i, *saved);
                    break;
                }
            }
        }
        resetHandler();
        if (isPrintRequired && printSale) printSale(*saved);
        snackbarV2(AlertType::success, QStringLiteral("Sale has been updated successfully"));
    } else {
        if (sales) sales->sales.insert(0, *saved);
        if (isPrintRequired && printSale) printSale(*saved);
        // The message is filled from the server's answer and not from the screen, so it carries
        // the number the sale was saved under. It is started without waiting, and the reset does
        // not depend on it.
        const AccountModel customer = saved->customer ? *saved->customer : AccountModel{};
        auto message = documents_kit::customer_message::sendLocalWhatsAppMessage(
            customer.phone, saved->invoiceNo.value_or(QString()), customer.name.value_or(QString()), saved->uId,
            saved->finalTotal.value_or(0), saved->discount.value_or(0), saved->subTotal.value_or(0));
        Q_UNUSED(message);
        resetHandler();
        snackbarV2(AlertType::success, QStringLiteral("Sale has been saved successfully"));
    }
}

QCoro::Task<> PosV2Controller::draftHandler() {
    QPointer<PosV2Controller> self(this);
    // A draft passes the same gate as a sale, but neither the payments nor the right to a due sale
    // are checked, so it may be saved unpaid.
    if (!maySave()) co_return;
    if (closeTopRoute) closeTopRoute();
    QString error;
    const SaleModel record = buildSale(true, &error);
    if (!error.isEmpty()) {
        snackbarV2(AlertType::error, error);
        co_return;
    }
    // Set only after the record has been built. There is no wait in between, so no other save can
    // slip in, and the error exit above has nothing to undo.
    isSaving.set(true);
    const std::optional<SaleModel> saved = co_await PosServices::draftSale(record);
    if (!self) co_return;
    isSaving.set(false);
    if (!saved) co_return;
    // The cart is emptied only now: after a failed request the method has already returned and the
    // lines are still there.
    resetHandler();
    if (DraftSalesController* drafts = Registry::instance().findIfRegistered<DraftSalesController>())
        drafts->sales.insert(0, *saved);
    snackbarV2(AlertType::success, QStringLiteral("Sale has been drafted successfully"));
}

// ---- payments ----

void PosV2Controller::addPaymentLineHandler(const QString& accountId, const QString& name, bool isPrintRequired) {
    // Routes a payment button by its name. "Credit" and "KOT" save at once, "Cash Sale" and "Bank
    // Sale" add the full payment and save, and other names add the keyed amount as a line. The
    // customer is settled first, as the payment lines carry its id.
    if (!customerForm.hasCustomer()) {
        if (!customerForm.hasDefaultCustomer()) {
            snackbarV2(AlertType::error, QStringLiteral("Please select a customer"));
            return;
        }
        AccountModel c = selectedCustomer.value();
        c.id = defaultCustomer.value().id;
        selectedCustomer.set(c);
        snackbarV2(AlertType::success, QStringLiteral("Default customer has been applied"));
    }
    QString account = accountId;
    if (name == QLatin1String("Advance Balance")) {
        // The money comes from the customer's own account, so the account passed in is replaced.
        account = v2IdOf(selectedCustomer.value());
    } else if (name == QLatin1String("Credit") || name == QLatin1String("KOT")) {
        // "Credit" is refused once a payment has been entered; "KOT" is let through with payments.
        if (name == QLatin1String("Credit") && !paymentLines.isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Payments are not empty"));
            return;
        }
        auto task = saveSaleHandler(true);
        Q_UNUSED(task);
        return;
    } else if (name == QLatin1String("Cash Sale") || name == QLatin1String("Bank Sale")) {
        // Checked first: a line for an empty cart would stay behind after the save refuses it.
        if (cartLines.isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
            return;
        }
        // The line added below pays the whole total. With 100 already entered on a total of 500,
        // the payments would come to 600.
        if (!paymentLines.isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Payments are not empty"));
            return;
        }
        // Each button has its own default account, read from the preferences in `onInit`.
        const QString def =
            name == QLatin1String("Cash Sale") ? defaultPaymentAccountId.value() : defaultBankAccountId.value();
        if (def.isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Defaults are not configured yet"));
            return;
        }
        // The line must be there before the save starts, because `saveSaleHandler` compares the
        // payments with the total.
        payments.addLine(selectedCustomer.value().id, def, name, grandTotal());
        payments.balanceAmountHandler();
        auto task = saveSaleHandler(isPrintRequired);
        Q_UNUSED(task);
        return;
    }
    payments.addKeyedAmount(selectedCustomer.value().id, account, name);
}

// ---- orders ----

bool PosV2Controller::refuseOrderOfInvoicedSale() const {
    if (!isEditingSale.value()) return false;
    // The sale is invoiced already: its lines must not reach the kitchen again.
    snackbarV2(AlertType::error, QStringLiteral("Already Invoiced"));
    return true;
}

// Saves the cart as a kitchen order and can go on to bill it. The checks run before anything is
// sent, and the first one that fails ends the method with the cart untouched.
QCoro::Task<> PosV2Controller::saveOrderHandler(bool printKot, bool printBill) {
    QPointer<PosV2Controller> self(this);
    if (refuseOrderOfInvoicedSale()) co_return;
    if (cartLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Can't continue with empty cart"));
        co_return;
    }
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    if (isSaving.value()) co_return;
    for (const PosV2CartLine& l : cartLines) {
        // The first line at 0 or below is named and stops the order; a sale is not checked for
        // this in `buildSale`.
        if (v2Value(l.inputs.quantity) <= 0) {
            snackbarV2(AlertType::error,
                       QStringLiteral("Quantity of ") + l.inputs.productName + QStringLiteral(" must be above 0"));
            co_return;
        }
    }
    if (!customerForm.hasCustomer()) {
        if (!customerForm.hasDefaultCustomer()) {
            snackbarV2(AlertType::error, QStringLiteral("Please select a Customer"));
            co_return;
        }
        const AccountModel d = defaultCustomer.value();
        selectedCustomer.set(d);
        countryController.setText(d.address ? d.address->country.value_or(QString()) : QString());
        stateController.setText(d.address ? d.address->state.value_or(QString()) : QString());
        snackbarV2(AlertType::success, QStringLiteral("Default customer has been applied"));
    }
    if (grandTotal() < 0) {
        snackbarV2(AlertType::error, QStringLiteral("Total amount can't be less than 0"));
        co_return;
    }
    QString error;
    // The order's lines are the sale's lines: one builder, one tax rule, one rounding.
    const SaleModel asSale = buildSale(true, &error);
    if (!error.isEmpty()) {
        snackbarV2(AlertType::error, error);
        co_return;
    }
    // Works on a copy, so a refused request leaves `order` as it was. A new order drops any id it
    // still carries, and only an edited one keeps it.
    OrderModel record = order;
    const bool editing = isEditingOrder.value();
    if (!editing) record.id.reset();
    const SessionState* s = v2Session();
    if (s) {
        record.business = s->business.value().id;
        record.location = s->selectedLocation.value().id;
    }
    if (!record.table) record.table = QList<TableModel>{};
    record.date = asSale.saleDate;
    record.customer = selectedCustomer.value();
    record.status = QStringLiteral("Pending With Kitchen");
    record.orderType = orderType.value();
    record.staff = selectedStaff.value();
    record.staffNote = staffNoteController.text.value();
    record.itemLines = asSale.itemLines.value_or(QList<sale_model::ItemLine>{});
    record.taxableValue = asSale.taxableValue;
    record.taxValue = asSale.taxValue;
    record.finalTotal = asSale.finalTotal;
    isSaving.set(true);
    const std::optional<OrderModel> saved =
        editing ? co_await OrderServices::updateOrder(record) : co_await OrderServices::createOrder(record);
    if (!self) co_return;
    // Must be false again before the bill is started below: `maySave` returns false while a save
    // is under way.
    isSaving.set(false);
    if (!saved) co_return;
    snackbarV2(AlertType::success, editing ? QStringLiteral("Order has been updated successfully")
                                           : QStringLiteral("Order has been saved successfully"));
    if (printKot && printKotOf) printKotOf(*saved);
    if (printBill) {
        // The bill names the order just saved, with its id.
        order = *saved;
        // The call runs on to its request before it returns, and the sale's record is built by
        // then. Replacing `order` and emptying the cart below therefore does not change what is
        // sent.
        auto bill = saveSaleHandler(true);
        Q_UNUSED(bill);
    }
    // The next save takes a new order for the same tables, unless this one is being edited.
    OrderModel next;
    // The tables come from the server's answer, or from the present order if the answer names
    // none. While an order is edited its id is kept, so the next save updates the same order.
    next.table = saved->table ? saved->table : order.table;
    if (editing) next.id = saved->id;
    order = next;
    resetHandler();
}

// Picking a table a second time takes it off again: with "T1, T2" chosen, picking T1 leaves "T2".
// The text field is rewritten from the list each time, so the two agree.
void PosV2Controller::selectTableHandler(const TableModel& table) {
    if (!order.table) {
        tableController.setText(QStringLiteral("N/A"));
        return;
    }
    QList<TableModel>& list = *order.table;
    bool removed = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == table.id) {
            list.removeAt(i);
            removed = true;
            // Leaves the loop after the removal, as the indexes behind it have shifted.
            break;
        }
    }
    if (!removed) list.append(table);
    QStringList names;
    for (const TableModel& t : list) names << t.name.value_or(QString());
    tableController.setText(names.join(QStringLiteral(", ")));
}

bool PosV2Controller::isTableSelected(const TableModel& table) const {
    if (!order.table) return false;
    for (const TableModel& t : *order.table)
        if (t.id == table.id) return true;
    return false;
}

// Switches a table on or off like `selectTableHandler`, but signals the views and does not write
// the text field.
void PosV2Controller::tableSelectHandler(const TableModel& table) {
    if (!order.table) return;
    QList<TableModel>& list = *order.table;
    const qsizetype before = list.size();
    list.removeIf([&](const TableModel& t) { return t.id == table.id; });
    // An unchanged size means that nothing was removed: the table was not chosen before and is
    // added.
    if (list.size() == before) list.append(table);
    refreshTrigger.refresh();
}

void PosV2Controller::generateExpantionKeys(int count) {
    // One closed flag for each group of tables; a negative count gives an empty list.
    tableGroupTileControllers.assign(QList<bool>(qMax(0, count), false));
}

void PosV2Controller::collapseOtherTiles(int index) {
    QList<bool> flags = tableGroupTileControllers.value();
    // Of three groups, index 1 gives closed, open, closed. An index outside the list closes all of
    // them. The flags are changed on a copy and written once, so no state in between is seen.
    for (qsizetype i = 0; i < flags.size(); ++i) flags[i] = i == index;
    tableGroupTileControllers.assign(flags);
}

// ---- customers ----

void PosV2Controller::handleCustomerSelecion(const AccountModel& account) {
    // Puts the account on the sale and derives the tax treatment from it: "B2B" for an account
    // with a `gstin`, "B2C" for one where it is missing or empty. A treatment set by hand before
    // this call is overwritten.
    customerForm.show(account);
    if (sale.taxData)
        sale.taxData->customerTreatment =
            account.gstin && !account.gstin->isEmpty() ? QStringLiteral("B2B") : QStringLiteral("B2C");
    refreshTrigger.refresh();
}

// Looks the customer up by phone. `moveFocus` hears true for a customer put on the sale and false
// for an empty result; after a failed request or an unusable phone it is not called.
QCoro::Task<> PosV2Controller::handlePhoneNumberSearch(QString phone, std::function<void(bool found)> moveFocus) {
    QPointer<PosV2Controller> self(this);
    phone = phone.trimmed();
    if (phone.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter customer phone first"));
        co_return;
    }
    // A lookup starts afresh: the customer chosen before is no longer on the sale.
    customerNameController.setText(QString());
    selectedCustomer.set(AccountModel{});
    // Only 1 to 15 digits are sent, so a phone with a space or a plus sign ends here. The pattern
    // is static and is therefore built once.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,15}$"));
    if (!digits.match(phone).hasMatch()) co_return;
    const SessionState* s = v2Session();
    const QString location = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    QueryParams q;
    q.add(QStringLiteral("search"), phone)
        .add(QStringLiteral("type"), QStringLiteral("sundry-debtors,sundry-creditors"));
    const std::optional<RecordPage<AccountModel>> page = co_await MasterServices::searchAccounts(location, q);
    if (!self || !page) co_return;
    if (page->page.docs.isEmpty()) {
        if (moveFocus) moveFocus(false);
        co_return;
    }
    // A match without an id is no customer to bill.
    const AccountModel& first = page->page.docs.first();
    if (v2IdOf(first).isEmpty()) co_return;
    // Only the first match is taken, even if the search returns several.
    handleCustomerSelecion(first);
    if (moveFocus) moveFocus(true);
}

QCoro::Task<> PosV2Controller::cashDrawerOpenHandler() {
    QPointer<PosV2Controller> self(this);
    Registry& r = Registry::instance();
    // The printer controller is registered here if no other screen has done so, as the lookup
    // below needs the registration.
    r.lazyPutIfMissing<PrintInvoiceControllerV2>(&documents_kit::buildPrintInvoiceController);
    auto* printer = r.find<PrintInvoiceControllerV2>();
    const bool opened = co_await printer->openCashDrawer();
    if (!self) co_return;
    // The toast tells what the printers answered, not what was asked.
    if (opened)
        snackbarV2(AlertType::success, QStringLiteral("CashDrawer Open"));
    else
        snackbarV2(AlertType::error, QStringLiteral("Cash drawer did not open"));
}

// ---- the touch layouts ----

QCoro::Task<> PosV2Controller::completeCustomer(bool fromAddBox) {
    // Finds a customer for the sale without a question: typed phone and name make a new account,
    // otherwise the default is applied. `fromAddBox` covers the page during the request and leaves
    // out the message about the default customer.
    QPointer<PosV2Controller> self(this);
    if (customerForm.hasCustomer()) co_return;
    // Both must hold more than blanks; with only one of them the default customer is used.
    const bool typed =
        !phoneController.text.value().trimmed().isEmpty() && !customerNameController.text.value().trimmed().isEmpty();
    if (typed) {
        // The phone becomes an integer on the account: it is checked first, and the cashier told why.
        QString problem;
        const std::optional<MasterServices::AccountWrite> account = customerForm.newCustomerAccount(&problem);
        if (!account) {
            snackbarV2(AlertType::error, problem);
            co_return;
        }
        if (fromAddBox) isLoading.set(true);
        const std::optional<AccountModel> created = co_await MasterServices::createAccount(
            *account, FailText::always(QStringLiteral("Customer creation failed")));
        if (!self) co_return;
        // Whatever the answer, the page is not left covered.
        if (fromAddBox) isLoading.set(false);
        // If the account could not be created the sale stays without a customer. The default is
        // not put in its place, since the cashier had typed someone else.
        if (created) handleCustomerSelecion(*created);
        co_return;
    }
    if (customerForm.hasDefaultCustomer()) {
        selectedCustomer.set(defaultCustomer.value());
        if (!fromAddBox) snackbarV2(AlertType::success, QStringLiteral("Default customer applied"));
        refreshTrigger.refresh();
    }
}

}  // namespace kemora
