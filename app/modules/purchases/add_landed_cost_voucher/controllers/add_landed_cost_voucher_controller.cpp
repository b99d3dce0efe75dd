/*
 * Holds the state of one landed cost voucher while it is edited, from the opening arguments to the
 * saved record. Purchases are appended as voucher lines, their goods are flattened into item
 * lines, charges gather as sundry lines, and the charge total is then spread over the items. The
 * handlers change the voucher through changeVoucher, which also raises a counter that listeners
 * redraw on. The steps are not chained: a purchase or charge added or removed leaves the item
 * lines and landed costs as they were until their own handler runs again. Saving sends the checked
 * copy that buildVoucher returns, not the live voucher.
 */
#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"

#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/helpers/form_helper.h"
#include "app/modules/documents/kit/helpers/voucher_session.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

// The same path is written out again where the page is registered and in the closing action, so a
// change here has to be made there too.
const QString kLandedCostFormRoute = QStringLiteral("/add-landed-cost-voucher");
// Both writes the date field and parses it back in buildVoucher. It gives 16 characters, as in
// "05-03-2024 14:30", which is the length tested there.
const QString kLandedCostDatePattern = QStringLiteral("dd-MM-yyyy HH:mm");

// An empty string counts as no id, so a selection without an id and one with a blank id are
// refused alike.
bool landedCostHasId(const std::optional<QString>& id) {
    return id && !id->isEmpty();
}

// Falls back to the position counted from 1 when the product is absent or has no name: index 0
// gives "item 1".
QString landedCostItemCaption(const landed_cost_voucher_model::ItemLine& line, int index) {
    if (line.product) {
        if (const QString name = line.product->name.value_or(QString()); !name.isEmpty()) return name;
    }
    return QStringLiteral("item %1").arg(index + 1);
}

}  // namespace

AddLandedCostVoucherController::AddLandedCostVoucherController(QObject* parent)
    : Controller(parent), openedAt(QDateTime::currentDateTime()) {
    // A new form starts on Quantity. A loaded voucher later replaces the whole model, method
    // included, which is why readers of the method still supply their own fallback.
    LandedCostVoucherModel fresh;
    fresh.amountDistributionMethod = QStringLiteral("Quantity");
    voucher.set(fresh);
}

// The voucher is updated before the counter is raised, so whoever listens to the counter reads the
// finished change. The counter's number means nothing in itself; that it differs each time is the
// signal.
void AddLandedCostVoucherController::changeVoucher(const std::function<void(LandedCostVoucherModel&)>& change) {
    voucher.update(change);
    voucherChanged.set(voucherChanged.value() + 1);
}

void AddLandedCostVoucherController::onInit() {
    // Arguments set on the controller beforehand win over the navigator's; with neither, an
    // invalid QVariant is checked instead.
    const QVariant arguments = openingArguments
                                   ? *openingArguments
                                   : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    if (verifyArgumentsHandler(kLandedCostFormRoute, arguments)) {
        const QVariantList list = arguments.toList();
        // QList::value gives an invalid QVariant for a missing position, so a short list reads as
        // "not an edit" instead of failing.
        if (list.value(1).toBool() && list.size() > 2) {
            // The coroutine starts at once and runs on although its task is dropped, so onInit
            // does not wait for the voucher to arrive.
            auto load = getData(list.value(2).toString());
            Q_UNUSED(load);
        }
        // The fourth entry is taken only when it holds exactly a RouteCallback; anything else
        // there is ignored and no closing action is set.
        if (list.size() > 3 && list.value(3).metaType() == QMetaType::fromType<RouteCallback>())
            callBackFunction = list.value(3).value<RouteCallback>();
    }
    if (const auto series = documents_kit::getVoucherSeriesHelper(QStringLiteral("Landed Cost Voucher")))
        changeVoucher([&](LandedCostVoucherModel& v) { v.voucherSeries = series->id.value_or(QString()); });
    // A voucher being loaded replaces these when it comes.
    if (!isEdit.value()) dateController.setText(openedAt.toString(kLandedCostDatePattern));
}

// Runs whenever the controller closes, after a save or without one, so the opener cannot read the
// call as proof that something was saved.
void AddLandedCostVoucherController::onClose() {
    if (callBackFunction) callBackFunction();
}

// The id is taken by value because the coroutine can outlive the caller's argument; a reference
// could dangle after the first suspension. isEdit turns true only on success, and that is what
// makes saveHandler patch instead of post.
QCoro::Task<> AddLandedCostVoucherController::getData(QString id) {
    // The form may be closed during the wait. The pointer then reads null and the coroutine ends
    // before touching a member.
    QPointer<AddLandedCostVoucherController> self(this);
    isLoading.set(true);
    const std::optional<LandedCostVoucherModel> loaded = co_await LandedCostVoucherServices::getVoucherData(id);
    if (!self) co_return;
    isLoading.set(false);
    if (!loaded) {
        // Saving the empty form would make a second voucher beside the one meant: it stays refused.
        loadFailed.set(true);
        snackbarV2(AlertType::error, QStringLiteral("The voucher could not be loaded"));
        co_return;
    }
    isEdit.set(true);
    // Replaces the model as a whole, so the series put in by onInit gives way to the stored one.
    changeVoucher([&](LandedCostVoucherModel& v) { v = *loaded; });
    // The stored time is shown as local time, since buildVoucher parses the text back as local
    // time. A voucher without a date gets the present moment.
    dateController.setText(
        (loaded->date ? loaded->date->toLocalTime() : QDateTime::currentDateTime()).toString(kLandedCostDatePattern));
    narrationController.setText(loaded->narration.value_or(QString()));
}

// ---- purchases ----

void AddLandedCostVoucherController::addPurchaseLineHandler() {
    const PurchaseModel p = selectedPurchase.value();
    if (!landedCostHasId(p.id)) {
        snackbarV2(AlertType::error, QStringLiteral("Select Purchase First"));
        return;
    }
    landed_cost_voucher_model::VoucherLine line;
    line.voucherId = p.id;
    line.voucherNo = p.voucherNo;
    line.voucherType = QStringLiteral("Purchase Invoice");
    // The whole purchase is kept in the line, because generateItemsListHandler later reads the
    // goods from it without another request.
    line.purchaseVoucherId = p;
    line.accountId = p.supplier ? p.supplier->id.value_or(QString()) : QString();
    line.amount = p.finalTotal;
    changeVoucher([&](LandedCostVoucherModel& v) { v.voucherLines.append(line); });
    // An empty purchase replaces the added one, so a second press of Add finds no id and is
    // refused until another purchase is picked.
    PurchaseModel empty;
    empty.isPurchaseReturn = false;
    empty.isPaid = false;
    selectedPurchase.set(empty);
    purchaseController.clear();
    purchaseFocusNode.requestFocus();
}

// Item lines already drawn from the removed purchase stay until the list is generated again.
void AddLandedCostVoucherController::removePurchaseLineHandler(int index) {
    if (index < 0 || index >= voucher.value().voucherLines.size()) return;
    changeVoucher([&](LandedCostVoucherModel& v) { v.voucherLines.removeAt(index); });
}

// Starts the list from nothing, so charges worked out or typed earlier are dropped and each landed
// cost is again the bare unit cost. A line of 5 units at 40 becomes quantity 5, charge 0, landed
// cost 40.
void AddLandedCostVoucherController::generateItemsListHandler() {
    if (voucher.value().voucherLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Add Atleast One Purchase First"));
        return;
    }
    changeVoucher([](LandedCostVoucherModel& v) {
        v.itemLines.clear();
        for (const landed_cost_voucher_model::VoucherLine& line : v.voucherLines) {
            if (line.voucherType.value_or(QString()) != QLatin1String("Purchase Invoice") || !line.purchaseVoucherId)
                continue;
            for (const purchase_model::ItemLine& bought :
                 line.purchaseVoucherId->itemLines.value_or(QList<purchase_model::ItemLine>{})) {
                // Bought lines without a product or without variations give no item, so the list
                // can be shorter than the purchases.
                if (!bought.product || !bought.variations) continue;
                landed_cost_voucher_model::ItemLine item;
                item.product = *bought.product;
                // A variation without an id still adds an empty string, so the ids keep the number
                // and order of the variations.
                for (const ProductVariationModel& b : *bought.variations) item.variations << b.id.value_or(QString());
                item.quantity = bought.qty.value_or(0.0);
                item.purchasePriceExc = bought.unitPriceExcTax.value_or(0.0);
                item.addCharges = 0.0;
                item.landedCost = bought.unitPriceExcTax.value_or(0.0);
                v.itemLines << item;
            }
        }
    });
}

// ---- charges ----

void AddLandedCostVoucherController::addExpenseLineHandler() {
    if (!landedCostHasId(crAccount.value().id) || !landedCostHasId(drAccount.value().id)) {
        snackbarV2(AlertType::error, QStringLiteral("Select Cr and Dr Accounts First"));
        return;
    }
    const std::optional<double> amount = readDecimalText(amountController.text.value());
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts;
    // `<= 0` would let NaN through.
    if (!amount || !(*amount > 0)) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter A Valid Amount First"));
        return;
    }
    TransactionModel line;
    line.amount = *amount;
    line.from = crAccount.value();
    line.to = drAccount.value();
    line.narration = lineNarrationController.text.value();
    changeVoucher([&](LandedCostVoucherModel& v) { v.sundryLines.append(line); });
    // The chosen accounts are emptied along with their texts; clearing the texts alone would let
    // the next charge be booked on accounts the form no longer shows.
    crAccount.set(AccountModel{});
    drAccount.set(AccountModel{});
    crController.clear();
    drController.clear();
    amountController.clear();
    lineNarrationController.clear();
}

void AddLandedCostVoucherController::removeExpenseLineHandler(int index) {
    if (index < 0 || index >= voucher.value().sundryLines.size()) return;
    changeVoucher([&](LandedCostVoucherModel& v) { v.sundryLines.removeAt(index); });
}

// The counter has to be raised here, as the charge fields turn editable or read-only on the redraw
// that follows.
void AddLandedCostVoucherController::setDistributionMethod(const QString& method) {
    changeVoucher([&](LandedCostVoucherModel& v) { v.amountDistributionMethod = method; });
}

// Each check comes before the first write, so a refusal leaves the charges and landed costs of the
// last calculation standing.
void AddLandedCostVoucherController::calculateLandedCostHandler() {
    const LandedCostVoucherModel& v = voucher.value();
    if (v.sundryLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Applicable Charges / Expenses Not Found"));
        return;
    }
    if (v.itemLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Applicable Items Not Found"));
        return;
    }
    const QString method = v.amountDistributionMethod.value_or(QStringLiteral("Quantity"));
    // Manual returns before a line is written, which keeps the charges typed by hand.
    if (method == QLatin1String("Manual")) {
        snackbarV2(AlertType::error, QStringLiteral("Manual Distribution Method Selected, Proceed With Manual Entry"));
        return;
    }
    // Shares are divided by the units or the value: with none of them the charges have nowhere to go.
    if (method == QLatin1String("Quantity") && !(totalItemQty() != 0)) {
        snackbarV2(AlertType::error,
                   QStringLiteral("Total quantity of the items is 0: the charges cannot be spread by Quantity"));
        return;
    }
    // Amount needs units on each line as well as a total value other than 0. With 10 units at 5
    // and 4 units at 25 the value is 50 + 100 = 150; a third line of 0 units is refused by its
    // caption even so.
    if (method == QLatin1String("Amount")) {
        double value = 0.0;
        for (int i = 0; i < v.itemLines.size(); ++i) {
            const auto& line = v.itemLines.at(i);
            if (line.quantity.value_or(0.0) == 0) {
                snackbarV2(AlertType::error,
                           QStringLiteral("The quantity of %1 is 0: the charges cannot be spread by Amount")
                               .arg(landedCostItemCaption(line, i)));
                return;
            }
            value += line.quantity.value_or(0.0) * line.purchasePriceExc.value_or(0.0);
        }
        if (value == 0) {
            snackbarV2(AlertType::error,
                       QStringLiteral("Total value of the items is 0: the charges cannot be spread by Amount"));
            return;
        }
    }
    const double charges = totalExpenseAmount();
    changeVoucher(
        [&](LandedCostVoucherModel& w) { landed_cost_voucher_model::distributeCharges(w.itemLines, method, charges); });
}

void AddLandedCostVoucherController::setManualCharge(int index, const QString& text) {
    if (index < 0 || index >= voucher.value().itemLines.size()) return;
    // An emptied field bears no charge, as it shows.
    const std::optional<double> charge = text.trimmed().isEmpty() ? std::optional<double>(0.0) : readDecimalText(text);
    // Text that does not read as a number, such as a half-typed one, leaves the last stored charge
    // in place.
    if (!charge) return;
    // Stored without a redraw: the field being typed in stays as it is; the line's landed cost
    // follows (the screen writes that one cell again).
    voucher.update([&](LandedCostVoucherModel& v) {
        landed_cost_voucher_model::ItemLine& line = v.itemLines[index];
        line.addCharges = *charge;
        // The charge is per unit, so the quantity plays no part: a cost of 40 with 2.5 typed gives
        // 42.5.
        line.landedCost = line.purchasePriceExc.value_or(0.0) + *charge;
    });
}

// ---- totals ----

double AddLandedCostVoucherController::totalPurchaseAmount() const {
    // Added up from the lines at each call, with an absent amount counting as 0, so there is no
    // stored total to keep in step.
    double sum = 0.0;
    for (const auto& line : voucher.value().voucherLines) sum += line.amount.value_or(0.0);
    return sum;
}

double AddLandedCostVoucherController::totalItemQty() const {
    double sum = 0.0;
    for (const auto& line : voucher.value().itemLines) sum += line.quantity.value_or(0.0);
    return sum;
}

// Serves both the spread and the saved finalTotal. The saved total therefore follows the sundry
// lines as they stand at saving, not as they stood at the last calculation.
double AddLandedCostVoucherController::totalExpenseAmount() const {
    double sum = 0.0;
    for (const auto& line : voucher.value().sundryLines) sum += line.amount.value_or(0.0);
    return sum;
}

// ---- saving ----

std::optional<LandedCostVoucherModel> AddLandedCostVoucherController::buildVoucher(QString* error) const {
    auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return std::optional<LandedCostVoucherModel>();
    };
    if (loadFailed.value()) return refuse(QStringLiteral("The voucher could not be loaded"));
    // Works on a copy, so the date, total and location filled in below never reach the form's own
    // voucher, whether or not the save succeeds.
    LandedCostVoucherModel v = voucher.value();
    if (v.sundryLines.isEmpty()) return refuse(QStringLiteral("Applicable Charges / Expenses Not Found"));
    if (v.itemLines.isEmpty()) return refuse(QStringLiteral("Applicable Items Not Found"));
    if (v.voucherLines.isEmpty()) return refuse(QStringLiteral("Applicable Purchases / Vouchers Not Found"));
    const QString text = dateController.text.value().trimmed();
    // Catches an unfinished date: "05-03-2024" has 10 characters. A full-length text that is no
    // real date, such as "31-02-2024 10:00", passes here and is refused by the parse below.
    if (text.size() < 16) return refuse(QStringLiteral("Please Enter Valid Date"));
    const QDateTime when = QDateTime::fromString(text, kLandedCostDatePattern);
    if (!when.isValid())
        return refuse(QStringLiteral("Invalid date: \"%1\" does not read as %2").arg(text, kLandedCostDatePattern));
    if (const QString refusal = landed_cost_voucher_model::chargesRefusal(v); !refusal.isEmpty())
        return refuse(refusal);
    v.date = when;
    v.finalTotal = totalExpenseAmount();
    // Without a session the location stays as it is in the voucher.
    if (const SessionState* s = SessionState::current()) v.location = s->selectedLocation.value().id;
    v.narration = narrationController.text.value();
    return v;
}

QCoro::Task<> AddLandedCostVoucherController::saveHandler() {
    QPointer<AddLandedCostVoucherController> self(this);
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, isLoading);
    if (!saving) co_return;
    QString error;
    const std::optional<LandedCostVoucherModel> v = buildVoucher(&error);
    if (!v) {
        snackbarV2(AlertType::error, error);
        co_return;
    }
    // Read before the wait, as the controller may be gone when the success message is chosen.
    const bool editing = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok = editing ? co_await LandedCostVoucherServices::patchtVoucher(*v, v->id.value_or(QString()))
                            : co_await LandedCostVoucherServices::postVoucher(*v);
    // A failed request leaves the form open with its entries, and this method adds no message of
    // its own.
    if (!ok) co_return;
    // `self` is tested first because closeForm is a member of the controller. The success message
    // below comes even if the user has left the page meanwhile.
    if (self && page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success, editing ? QStringLiteral("Updated Successfully") : QStringLiteral("Success"));
}

}  // namespace kemora
