/*
 * Loads one voucher, flattens it into entries for the details screen and derives its totals, names
 * and texts. The route argument supplies only the id; getVoucherData fetches the voucher, and
 * setting it refills the entries through a subscription. The other getters compute from the
 * current voucher on each call. Its type decides which end of a line is the cash or bank account:
 * `from` for a payment, `to` for a receipt. Editing reloads the voucher once the form closes, and
 * deletion goes through its checks before any request is sent.
 */
#include "app/modules/vouchers/voucher_details/controllers/voucher_details_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/ledger_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

using transaction_model::TransactionModel;

// Fixed notation with two decimals and no grouping: 1234.5 becomes "1234.50".
QString money2(double v) {
    return QString::number(v, 'f', 2);
}
QString accountNameOf(const Box<AccountModel>& a) {
    return a ? a->name.value_or(QString()) : QString();
}
QString idOf(const Box<AccountModel>& a) {
    return a ? a->id.value_or(QString()) : QString();
}

// The voucher in route argument 0: a VoucherModel, its JSON, or a list holding either.
std::optional<VoucherModel> voucherArgument(const QVariant& arguments) {
    QVariant first = arguments;
    if (arguments.typeId() == QMetaType::QVariantList) {
        const QVariantList list = arguments.toList();
        // An empty list carries no voucher; of a longer one only the first element is read.
        if (list.isEmpty()) return std::nullopt;
        first = list.first();
    }
    // canConvert alone would also accept types that merely have a conversion, so the exact type is
    // required as well.
    if (first.canConvert<VoucherModel>() && first.metaType() == QMetaType::fromType<VoucherModel>())
        return first.value<VoucherModel>();
    if (first.typeId() == QMetaType::QJsonObject) return VoucherModel::fromJson(first.toJsonObject());
    if (first.typeId() == QMetaType::QVariantMap)
        return VoucherModel::fromJson(QJsonObject::fromVariantMap(first.toMap()));
    // Anything else, such as a bare id string, counts as no voucher, and setArguments then loads
    // nothing.
    return std::nullopt;
}

}  // namespace

QString voucherDetailNa(const QString& text) {
    return text.isEmpty() ? QStringLiteral("N/A") : text;
}

// Bills "A1" with 100 and "A2" with 50.5 give "A1: 100.00,A2: 50.50". A line without bills gives
// an empty text, which voucherDetailNa can turn into "N/A".
QString voucherBillText(const TransactionModel& line) {
    QStringList parts;
    for (const transaction_model::BbbmLine& b : line.bbbmLines.value_or(QList<transaction_model::BbbmLine>{}))
        parts << b.voucherNo.value_or(QString()) + QStringLiteral(": ") + money2(b.amountPaid.value_or(0));
    return parts.join(QLatin1Char(','));
}

// Has the same form as the bill text; a share without a project keeps its amount after an empty
// name.
QString voucherProjectText(const TransactionModel& line) {
    QStringList parts;
    for (const transaction_model::ProjectLine& p : line.projectLines)
        parts << (p.project ? p.project->name.value_or(QString()) : QString()) + QStringLiteral(": ") +
                     money2(p.amount.value_or(0));
    return parts.join(QLatin1Char(','));
}

VoucherDetailsController::VoucherDetailsController(QObject* parent) : Controller(parent) {
    if (const SessionState* s = SessionState::current()) decimalPlaces.set(s->decimal.value());
    // Subscribed first, so that whoever draws the voucher finds its entries already in place.
    voucher.subscribe(this, [this] { lines.assign(entriesOf(voucher.value())); });
    // Fills the entries for the starting voucher, so the closing account entry is there before any
    // load.
    lines.assign(entriesOf(voucher.value()));
}

// Order carries meaning: a share belongs to the nearest line before it. Two lines, the first with
// two shares, give line, share, share, line, account. The account entry always comes last, so the
// list is never empty.
QList<VoucherDetailLine> VoucherDetailsController::entriesOf(const VoucherModel& v) const {
    QList<VoucherDetailLine> out;
    for (const TransactionModel& l : v.transactionLines.value_or(QList<TransactionModel>{})) {
        out.append({.kind = VoucherDetailLine::Kind::line, .line = l});
        for (const transaction_model::CostCentreLine& share : l.costCentreLines)
            out.append({.kind = VoucherDetailLine::Kind::share, .share = share});
    }
    out.append({.kind = VoucherDetailLine::Kind::account});
    return out;
}

void VoucherDetailsController::onInit() {
    // Without a navigator (a tool, a test) there are no route arguments to read.
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void VoucherDetailsController::setArguments(const QVariant& arguments) {
    const std::optional<VoucherModel> v = voucherArgument(arguments);
    if (!v) return;
    auto task = getVoucherData(v->id.value_or(QString()));
    Q_UNUSED(task);
}

// `id` is taken by value because the coroutine outlives the call, and a reference could dangle
// once it suspends.
QCoro::Task<> VoucherDetailsController::getVoucherData(QString id) {
    QPointer<VoucherDetailsController> self(this);
    // Numbers the loads so that late answers can be told apart. If load 2 starts while load 1
    // waits, load 1 finds m_load at 2 and leaves without touching the voucher or isLoading, which
    // load 2 will clear.
    const quint64 number = ++m_load;
    isLoading.set(true);
    const std::optional<VoucherModel> answer = co_await MasterServices::getVoucherDetails(id);
    // A newer load went out meanwhile: its answer alone counts.
    if (!self || number != m_load) co_return;
    // A failed load keeps the voucher shown so far, but still ends the loading state.
    if (answer) voucher.set(*answer);
    isLoading.set(false);
}

// Lower case lets "Payment" and "payment" compare alike; a missing type becomes an empty text that
// matches none of the known types.
QString VoucherDetailsController::type() const {
    return voucher.value().type.value_or(QString()).toLower();
}

// Asks the ledger helper on which side the line's other party stands: `to` for a payment, `from`
// for every other type, journals included. False means debit, true credit, and an empty result
// neither.
static std::optional<bool> sideOf(const TransactionModel& line, const QString& type) {
    const QString account = type == QLatin1String("payment") ? idOf(line.to) : idOf(line.from);
    return ledger_helpers::getTransactionTypeWithTransaction(line, account);
}

bool VoucherDetailsController::isTypeDebit(const TransactionModel& line) const {
    // Compared with a filled optional, so that an undecided line is not taken for a debit.
    return sideOf(line, type()) == std::optional<bool>(false);
}
bool VoucherDetailsController::isTypeCredit(const TransactionModel& line) const {
    return sideOf(line, type()) == std::optional<bool>(true);
}

// Lines of 100 debit, 40 credit and 10 undecided give 100. A missing amount adds nothing, though
// totalDebitItem still counts that line.
double VoucherDetailsController::getTotalDebitAmount() const {
    double sum = 0;
    for (const TransactionModel& l : voucher.value().transactionLines.value_or(QList<TransactionModel>{}))
        if (isTypeDebit(l)) sum += l.amount.value_or(0);
    return sum;
}

int VoucherDetailsController::totalDebitItem() const {
    int n = 0;
    for (const TransactionModel& l : voucher.value().transactionLines.value_or(QList<TransactionModel>{}))
        if (isTypeDebit(l)) ++n;
    return n;
}

// Mirrors the debit total. Undecided lines are in neither sum, so the two need not add up to all
// the lines.
double VoucherDetailsController::getTotalCreditAmount() const {
    double sum = 0;
    for (const TransactionModel& l : voucher.value().transactionLines.value_or(QList<TransactionModel>{}))
        if (isTypeCredit(l)) sum += l.amount.value_or(0);
    return sum;
}

int VoucherDetailsController::totalCreditItem() const {
    int n = 0;
    for (const TransactionModel& l : voucher.value().transactionLines.value_or(QList<TransactionModel>{}))
        if (isTypeCredit(l)) ++n;
    return n;
}

QString VoucherDetailsController::accountName() const {
    const QList<TransactionModel> lines = voucher.value().transactionLines.value_or(QList<TransactionModel>{});
    const QString t = type();
    // A voucher without lines has no first line to read the account from.
    if (lines.isEmpty() || (t != QLatin1String("payment") && t != QLatin1String("receipt")))
        return QStringLiteral("N/A");
    // Only the first line is read, so the name stands for the whole voucher only if its lines
    // share that account. An account without a name gives an empty text, not "N/A".
    return accountNameOf(t == QLatin1String("payment") ? lines.first().from : lines.first().to);
}

QString VoucherDetailsController::debitAccountTypeName() const {
    if (type() == QLatin1String("payment")) return QStringLiteral("Payment Account");
    if (type() == QLatin1String("receipt")) return QStringLiteral("Received Account");
    return {};
}

QString VoucherDetailsController::voucherMode() const {
    const QList<TransactionModel> lines = voucher.value().transactionLines.value_or(QList<TransactionModel>{});
    const QString t = type();
    if (lines.isEmpty() || (t != QLatin1String("payment") && t != QLatin1String("receipt")))
        return QStringLiteral("N/A");
    // Refers into the local list above, which therefore has to stay alive while it is used.
    const Box<AccountModel>& cash = t == QLatin1String("payment") ? lines.first().from : lines.first().to;
    const QString kind = cash ? cash->type.value_or(QString()) : QString();
    // The account types are compared exactly, case included; any other type ends as "N/A".
    if (kind == QLatin1String("Cash-in-hand")) return QStringLiteral("Cash");
    if (kind == QLatin1String("Bank Accounts")) return QStringLiteral("Bank");
    return QStringLiteral("N/A");
}

QString VoucherDetailsController::dateText(const QString& format) const {
    const std::optional<QDateTime>& d = voucher.value().date;
    // The conversion can move the day: 20:00 UTC is 01:30 on the next day at +05:30.
    return d && d->isValid() ? d->toLocalTime().toString(format) : QStringLiteral("N/A");
}

// Names the opposite end of the line from accountName: the party paid, or the one paying.
QString VoucherDetailsController::particulars(const TransactionModel& line) const {
    return accountNameOf(type() == QLatin1String("payment") ? line.to : line.from);
}

void VoucherDetailsController::editButtonHandler() {
    const QString t = type();
    const QString route = t == QLatin1String("payment")   ? QStringLiteral("/add-payment-voucher")
                          : t == QLatin1String("receipt") ? QStringLiteral("/add-receipt-voucher")
                          : t == QLatin1String("journal") ? QStringLiteral("/add-journal")
                                                          : QString();
    Navigator* nav = Navigator::instance();
    // A voucher of unknown type has no form to open, so nothing happens.
    if (route.isEmpty() || !nav) return;
    QPointer<VoucherDetailsController> self(this);
    // Copied now, so the reload asks for the voucher that was edited even if another has been set
    // since.
    const QString id = voucher.value().id.value_or(QString());
    // Saved or not, the details show the voucher as it stands when the form closes.
    const RouteCallback reload = [self, id] {
        if (self) {
            auto task = self->getVoucherData(id);
            Q_UNUSED(task);
        }
    };
    // The form receives these arguments by position, so their order and types must agree with what
    // it reads.
    auto task =
        nav->pushNamed(route, QVariantList{true, QVariant::fromValue(voucher.value()), QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

void VoucherDetailsController::printHandler() {
    Q_ASSERT(print);
    // Debug builds stop at the assertion when no printer is set; release builds do nothing.
    if (print) print(voucher.value());
}

void VoucherDetailsController::deleteHandler() {
    const SessionState* s = SessionState::current();
    // A missing session counts as a missing permission.
    if (!s || !s->handlePermissionCheck({QStringLiteral("Delete All Vouchers")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        return;
    }
    const QString t = type();
    if (t != QLatin1String("payment") && t != QLatin1String("receipt") && t != QLatin1String("journal")) return;
    QPointer<VoucherDetailsController> self(this);
    // The copy fixes which voucher is deleted, even if a reload replaces the shown one while the
    // passcode or the question is open.
    const VoucherModel v = voucher.value();
    auto run = [self, v] {
        if (!self) return;
        auto task = self->deleteAsked(v);
        Q_UNUSED(task);
    };
    // The passcode step needs a registered UserstateController; without one the confirmation
    // question comes next.
    if (auto* session = Registry::instance().findIfRegistered<UserstateController>())
        session->passcodeAuth(run);
    else
        run();
}

QCoro::Task<> VoucherDetailsController::deleteAsked(VoucherModel v) {
    QPointer<VoucherDetailsController> self(this);
    Q_ASSERT(confirm);
    if (!confirm) co_return;
    const bool yes = co_await confirm(QStringLiteral("Are you sure you want to remove"));
    // The controller may be destroyed during any wait, so `self` is tested after each one before
    // members are used.
    if (!self || !yes) co_return;
    const QString id = v.id.value_or(QString());
    // Journals have a delete request of their own; payments and receipts share the other.
    const bool done = v.type.value_or(QString()).toLower() == QLatin1String("journal")
                          ? co_await MasterServices::deleteJournalVoucher(id)
                          : co_await MasterServices::deleteReceiptVoucher(id);
    // When the request fails, the page stays open and no signal goes out.
    if (!self || !done) co_return;
    // A deleted voucher leaves the screen; its opener reloads.
    Q_EMIT deleted(id);
    // Closing comes last because it can destroy this controller along with its route.
    if (close) close();
}

}  // namespace kemora
