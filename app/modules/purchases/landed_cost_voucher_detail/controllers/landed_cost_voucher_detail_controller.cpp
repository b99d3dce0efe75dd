/*
 * Loads one voucher by id and derives the figures its page shows. onInit() passes the route's
 * arguments to setArguments(), which starts getData() or records a failure; getData() numbers its
 * requests so that a late answer is dropped, then publishes the outcome through loadFailure,
 * voucher and isLoading. reload() and editHandler() take the id from the voucher held, so both do
 * nothing until one has loaded. The totals are worked out from the voucher's lines at each call,
 * with missing figures counted as 0.
 */
#include "app/modules/purchases/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"

#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <cmath>

namespace kemora {

namespace {

const QString kLandedDetailFormRoute = QStringLiteral("/add-landed-cost-voucher");

// Rounds to four decimals: 1.23456 × 3 = 3.70368 becomes 37036.8, rounds to 37037 and comes back
// as 3.7037.
double landedDetailUnits(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

}  // namespace

double landedCostChargeShare(const landed_cost_voucher_model::ItemLine& line) {
    return landedDetailUnits(line.addCharges.value_or(0) * line.quantity.value_or(0));
}

double landedCostLineCost(const landed_cost_voucher_model::ItemLine& line) {
    return line.purchasePriceExc.value_or(0) * line.quantity.value_or(0);
}

// The cost goes in unrounded and the share already rounded: 3 units at 10 with 1.23456 of charges
// each give 30 + 3.7037 = 33.7037.
double landedCostLineLanded(const landed_cost_voucher_model::ItemLine& line) {
    return landedCostLineCost(line) + landedCostChargeShare(line);
}

LandedCostVoucherDetailController::LandedCostVoucherDetailController(QObject* parent) : Controller(parent) {
    // Without a session the default of 2 decimals stays.
    if (const SessionState* s = SessionState::current()) decimals = s->decimal.value();
}

void LandedCostVoucherDetailController::onInit() {
    // Without a navigator (a tool, a test) there are no route arguments to read.
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void LandedCostVoucherDetailController::setArguments(const QVariant& arguments) {
    const std::optional<QString> id = detailIdArgument(arguments);
    if (!id) {
        loadFailure.set(QStringLiteral("Landed cost voucher not found"));
        return;
    }
    // Dropping the task does not stop the load: a QCoro coroutine runs on by itself.
    auto task = getData(*id);
    Q_UNUSED(task);
}

QCoro::Task<> LandedCostVoucherDetailController::getData(QString id) {
    QPointer<LandedCostVoucherDetailController> self(this);
    // With loads 1 and 2 both out, answer 1 finds m_request at 2 and is dropped; isLoading stays
    // true for load 2.
    const quint64 number = ++m_request;
    isLoading.set(true);
    std::optional<LandedCostVoucherModel> answer = co_await LandedCostVoucherServices::getVoucherData(id);
    // The page is gone, or a newer load went out meanwhile: its answer alone counts.
    if (!self || number != m_request) co_return;
    // A voucher the server does not give is said so, never drawn from an empty record; the
    // server's reason has been toasted.
    loadFailure.set(answer ? QString() : QStringLiteral("Landed cost voucher not found"));
    // After a failed load the earlier voucher stays, and with it the id that reload() needs.
    if (answer) voucher.set(std::move(*answer));
    isLoading.set(false);
}

void LandedCostVoucherDetailController::reload() {
    const QString id = voucher.value().id.value_or(QString());
    if (id.isEmpty()) return;
    auto task = getData(id);
    Q_UNUSED(task);
}

void LandedCostVoucherDetailController::editHandler() {
    const QString id = voucher.value().id.value_or(QString());
    // Nothing loaded yet: the form would open blank, as a new voucher.
    if (id.isEmpty() || isLoading.value()) return;
    QPointer<LandedCostVoucherDetailController> self(this);
    // The callback goes along with the form and may be called after this page has gone, hence the
    // QPointer.
    const RouteCallback reloadAfter = [self] {
        if (self) self->reload();
    };
    documents_kit::document_actions::openRoute(
        kLandedDetailFormRoute, QVariantList{kLandedDetailFormRoute, true, id, QVariant::fromValue(reloadAfter)});
}

double LandedCostVoucherDetailController::totalPurchaseAmount() const {
    double sum = 0;
    for (const auto& l : voucher.value().voucherLines) sum += l.amount.value_or(0);
    return sum;
}

double LandedCostVoucherDetailController::totalQuantity() const {
    double sum = 0;
    for (const auto& l : voucher.value().itemLines) sum += l.quantity.value_or(0);
    return sum;
}

double LandedCostVoucherDetailController::totalCost() const {
    double sum = 0;
    for (const auto& l : voucher.value().itemLines) sum += landedCostLineCost(l);
    return sum;
}

double LandedCostVoucherDetailController::totalChargeShare() const {
    // The cast comes before the division, so the fraction is kept: 37037 units give 3.7037.
    return double(landed_cost_voucher_model::totalAdditionalCostUnits(voucher.value().itemLines)) / 10000.0;
}

double LandedCostVoucherDetailController::totalExpenseAmount() const {
    return double(landed_cost_voucher_model::totalExpenseUnits(voucher.value().sundryLines)) / 10000.0;
}

double LandedCostVoucherDetailController::totalLanded() const {
    return totalCost() + totalChargeShare();
}

QString LandedCostVoucherDetailController::purchaseNumbers() const {
    QStringList numbers;
    // Blank numbers are skipped so that no empty place shows between the commas.
    for (const auto& l : voucher.value().voucherLines)
        if (const QString n = l.voucherNo.value_or(QString()); !n.isEmpty()) numbers << n;
    return numbers.join(QStringLiteral(", "));
}

}  // namespace kemora
