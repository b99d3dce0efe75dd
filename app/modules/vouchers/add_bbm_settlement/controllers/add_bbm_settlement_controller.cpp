/*
 * Lists the open documents of one account, lets the user pick those to settle and posts the
 * voucher. The route arguments give the account, getVoucherData fills `openVouchers`, and
 * `documents` is derived from it by the chosen kind. Picks live in `selectedLines`, and
 * selectionChanged copies them into `settlement`, which saveHandler checks and sends. So each
 * change to `selectedLines` must be followed by selectionChanged, or the save works with old
 * lines.
 */
#include "app/modules/vouchers/add_bbm_settlement/controllers/add_bbm_settlement_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/data/models/money.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>

namespace kemora {

namespace {

const QString kSettlementRoute = QStringLiteral("/add-bbm-settlement");

// The document "type" each kind lists.
QString typeOfKind(const QString& kind) {
    // A kind not named here gives an empty type, for which getVouchers lists nothing.
    if (kind == QLatin1String("Sales")) return QStringLiteral("sale");
    if (kind == QLatin1String("Purchases")) return QStringLiteral("purchase");
    if (kind == QLatin1String("Expense Purchases")) return QStringLiteral("expensePurchase");
    return {};
}

}  // namespace

// `documents` is worked out again whenever the loaded vouchers or the kind change, so no other
// method has to refill it.
AddBbmSettlementController::AddBbmSettlementController(QObject* parent) : Controller(parent) {
    const auto listDocuments = [this] { documents.assign(getVouchers()); };
    openVouchers.subscribe(this, listDocuments);
    selectedKindIndex.subscribe(this, listDocuments);
}

void AddBbmSettlementController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

// The account is the third argument and may come as a model, a JSON object or a map. With anything
// else, or a shorter list, nothing is set and no load starts.
void AddBbmSettlementController::setArguments(const QVariant& arguments) {
    if (!verifyArgumentsHandler(kSettlementRoute, arguments)) return;
    const QVariantList list = arguments.toList();
    const QVariant third = list.value(2);
    AccountModel a;
    if (third.metaType() == QMetaType::fromType<AccountModel>())
        a = third.value<AccountModel>();
    else if (third.typeId() == QMetaType::QJsonObject)
        a = AccountModel::fromJson(third.toJsonObject());
    else if (third.typeId() == QMetaType::QVariantMap)
        a = AccountModel::fromJson(QJsonObject::fromVariantMap(third.toMap()));
    else
        return;
    account.set(a);
    auto task = getVoucherData();
    Q_UNUSED(task);
}

QCoro::Task<> AddBbmSettlementController::getVoucherData() {
    QPointer<AddBbmSettlementController> self(this);
    const QString id = account.value().id.value_or(QString());
    if (id.isEmpty()) co_return;
    // Each load takes the next number. If load 1 is waiting when a new kind starts load 2, answer
    // 1 finds 1 against 2 and stops; it also leaves `isLoading` on, because load 2 is still
    // running.
    const quint64 number = ++m_load;
    isLoading.set(true);
    // Cleared before the request, so a failed load leaves an empty list and not the documents of
    // the kind before.
    openVouchers.clear();
    const std::optional<QList<Document>> answer =
        co_await MasterServices::getVouchersForBbmSettlement(id, voucherKinds.value(selectedKindIndex.value()));
    // A newer load (another kind) went out meanwhile: its answer alone counts.
    if (!self || number != m_load) co_return;
    if (answer) openVouchers.assign(*answer);
    isLoading.set(false);
}

void AddBbmSettlementController::chooseKind(int index) {
    // The index is set first because getVoucherData reads the kind from it.
    selectedKindIndex.set(index);
    auto task = getVoucherData();
    Q_UNUSED(task);
}

QList<AddBbmSettlementController::Document> AddBbmSettlementController::getVouchers() const {
    const QString type = typeOfKind(voucherKinds.value(selectedKindIndex.value()));
    QList<Document> out;
    if (type.isEmpty()) return out;
    for (const Document& d : openVouchers)
        if (d.type.value_or(QString()) == type) out << d;
    return out;
}

bool AddBbmSettlementController::isVoucherAlreadyAdded(const QString& id) const {
    for (const voucher_model::VoucherLine& l : selectedLines)
        if (l.voucherId.value_or(QString()) == id) return true;
    return false;
}

// Works as a switch: a document already picked is taken out, another one is added as a line.
void AddBbmSettlementController::handleSelectVoucher(const Document& d) {
    const QString id = d.id.value_or(QString());
    if (isVoucherAlreadyAdded(id)) return removeVoucherHandler(id);
    // Settled at what it still owes (its whole amount when the row gives no due): a settlement never
    // stores more against a document than is due on it.
    const double whole = d.amount.value_or(0.0);
    // With an amount of 500, a due of 120 gives 120 and a due of 600 is held to 500. Without a due
    // the result is 500; with neither it is 0 and the document is refused below.
    const double due = d.byDue ? std::min(*d.byDue, d.amount.value_or(*d.byDue)) : whole;
    if (money::toUnits4(due) <= 0) {
        snackbarV2(AlertType::error, QStringLiteral("Nothing is due on ") + d.voucherNo.value_or(QString()));
        return;
    }
    voucher_model::VoucherLine line;
    line.voucherType = d.type;
    line.voucherId = d.id;
    line.voucherNo = d.voucherNo;
    line.amount = money::round4(due);
    selectedLines.append(line);
    selectionChanged(id);
}

void AddBbmSettlementController::selectAllVouchers() {
    // getVouchers returns a list of its own, so the row updates made in `documents` on the way do
    // not disturb this loop.
    for (const Document& d : getVouchers()) handleSelectVoucher(d);
}

void AddBbmSettlementController::removeVoucherHandler(const QString& id) {
    // Runs from the end, so a removal does not shift the lines still to be looked at.
    for (qsizetype i = selectedLines.size() - 1; i >= 0; --i)
        if (selectedLines.at(i).voucherId.value_or(QString()) == id) selectedLines.removeAt(i);
    selectionChanged(id);
}

void AddBbmSettlementController::selectionChanged(const QString& id) {
    BbmSettlementModel s = settlement.value();
    s.voucherLines = selectedLines.value();
    settlement.set(s);
    settlement.refresh();
    // The row is put back unchanged to tell those who watch `documents`: whether it is picked is
    // held in `selectedLines`, not in the row.
    for (qsizetype i = 0; i < documents.size(); ++i)
        if (documents.at(i).id.value_or(QString()) == id) documents.replace(i, documents.at(i));
}

// Adds the account, narration and location to a copy at the moment of saving; `settlement` itself
// carries only what was picked.
BbmSettlementModel AddBbmSettlementController::body() const {
    BbmSettlementModel s = settlement.value();
    s.account = account.value();
    s.narration = narrationController.text.value();
    s.location = SessionAccess::currentLocationId();
    return s;
}

QCoro::Task<> AddBbmSettlementController::saveHandler() {
    // A save is on its way: a second press does nothing (its answer, a refusal too, is told once).
    const SaveInFlight saving(this, m_saveRunning);
    if (!saving) co_return;
    QPointer<AddBbmSettlementController> self(this);
    if (settlement.value().voucherLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("No vouchers selected"));
        co_return;
    }
    // The flag is shared with getVoucherData, so a press while documents are still loading is
    // turned away too.
    if (isLoading.value()) {
        snackbarV2(AlertType::error, QStringLiteral("Please wait while we save the voucher"));
        co_return;
    }
    isLoading.set(true);
    const BbmSettlementModel sent = body();
    const PageWatch page;  // the page closes only while it is still the one shown
    const bool saved = co_await MasterServices::postBbmSettlementVoucher(sent);
    // `isLoading` is cleared before the page closes, because closing may end the controller.
    // Nothing after closePage touches a member.
    if (self) isLoading.set(false);
    if (!saved) co_return;  // the selection and narration stay for another try
    if (self && page.stillShown() && closePage) closePage();
    // Shown even when the user has left the page meanwhile, since the voucher was saved all the
    // same.
    snackbarV2(AlertType::success, QStringLiteral("BBM Settlement Voucher Created"));
}

}  // namespace kemora
