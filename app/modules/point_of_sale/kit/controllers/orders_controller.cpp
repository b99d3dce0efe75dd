/*
 * Turns tab, pager, search and refresh actions into server queries and puts the answers into the
 * observable lists the screen reads. Each list load is a coroutine that takes a number from its
 * request counter, raises its in-flight count, waits, and applies the answer if that number is
 * still the newest. Status changes wait in the same way but without a number, and on success
 * reload the selected tab. After a wait, a QPointer shows whether the controller still exists
 * before members are touched.
 */
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"

#include "app/data/api/services/order_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/helpers/lookup_helpers.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace kemora {

namespace {

int pageFigure(const std::optional<qint64>& v, int fallback = 0) {
    return v ? int(*v) : fallback;
}

}  // namespace

void OrdersController::onInit() {
    filterHandle(0);
    // A QCoro task starts running when called and goes on after its Task object is destroyed, so
    // nobody has to hold or await the load.
    auto tickets = getKotData(kotTabQuery(0));
    Q_UNUSED(tickets);
}

QueryParams OrdersController::orderTabQuery(int index) {
    // These are the values sent to the server, not the tab labels: orderTypes has "Dine in" where
    // the query says "Dine In".
    static const char* const types[] = {"Dine In", "Delivery", "Take Away", "All"};
    QueryParams q;
    if (index >= 0 && index < 4) {
        q.add(QStringLiteral("type"), QString::fromLatin1(types[index]))
            .add(QStringLiteral("isPaid"), QStringLiteral("false"))
            .add(QStringLiteral("isCompleted"), QStringLiteral("false"));
    } else if (index == 4) {
        q.add(QStringLiteral("isCanceled"), QStringLiteral("true"))
            .add(QStringLiteral("isCompleted"), QStringLiteral("true"));
    }
    return q;
}

QueryParams OrdersController::kotTabQuery(int index) {
    QueryParams q;
    if (index == 0) q.add(QStringLiteral("type"), QStringLiteral("onGoing"));
    if (index == 1) q.add(QStringLiteral("type"), QStringLiteral("past"));
    return q;
}

void OrdersController::updateLoading() {
    isLoading.set(isOrderLoading() || isKotLoading() || m_statusUpdates > 0);
}

void OrdersController::filterHandle(int index) {
    selectedOrderTab.set(index);
    if (index < 0 || index > 4) return;
    auto task = getData(orderTabQuery(index));
    Q_UNUSED(task);
}

QCoro::Task<> OrdersController::getData(QueryParams query) {
    QPointer<OrdersController> self(this);
    // Example: requests 1 and 2 overlap and 2 answers first. It matches m_orderRequest and fills
    // the list; 1 then fails the comparison and is dropped, while the in-flight count goes 2, 1,
    // 0.
    const quint64 request = ++m_orderRequest;
    ++m_ordersInFlight;
    m_orderPagePending = true;
    isOrderLoading.set(true);
    updateLoading();
    // Page and size are read here, at the start of the load, so a pager has to set them before it
    // calls filterHandle.
    query.add(QStringLiteral("pageNo"), pageNo()).add(QStringLiteral("limit"), limit());
    auto call = OrderServices::getOrders(query);
    // The records are read off the window thread.
    std::optional<RecordPage<OrderModel>> answer = co_await std::move(call);
    if (!self) co_return;
    std::optional<Page<OrderModel>> read;
    if (answer) read = std::move(answer->page);
    // Only the answer to the latest request fills the list; the flag stays up until every request
    // of the list has ended, whatever order the answers come in.
    if (request == m_orderRequest) {
        m_orderPagePending = false;
        applyOrderPage(answer ? answer->fields.perPage : std::nullopt, std::move(read));
    }
    isOrderLoading.set(--m_ordersInFlight > 0);
    updateLoading();
}

// Without a page the list is replaced by the live orders alone, the limit and counts stay, and the
// tables are not told.
void OrdersController::applyOrderPage(std::optional<qint64> perPage, std::optional<Page<OrderModel>> read) {
    QList<OrderModel> page;
    if (read) {
        page = std::move(read->docs);
        limit.set(pageFigure(perPage, kDefaultLimit));
        setPageCounts(*this, *read);
    }
    // Live orders that came in while the page was on its way go on top of it again.
    const QList<OrderModel> live = std::exchange(m_liveDuringLoad, {});
    // Live orders are kept in order of arrival and each goes to the front, so the newest ends on
    // top: page X, A with live A, B becomes B, A, X. Removing the same id first keeps an order
    // from showing twice; an order without an id replaces nothing.
    for (const OrderModel& order : live) {
        page.removeIf([&](const OrderModel& o) { return order.id && o.id == order.id; });
        page.prepend(order);
    }
    orders.assign(page);
    if (read && pageToTables) pageToTables(orders.value());
}

void OrdersController::getDataPagination(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    filterHandle(selectedOrderTab());
}

void OrdersController::kotFilterHandle(int index) {
    selectedKotTab.set(index);
    selectedKotTab.refresh();
    if (index != 0 && index != 1) return;
    auto task = getKotData(kotTabQuery(index));
    Q_UNUSED(task);
}

void OrdersController::kotSearchHandle() {
    QueryParams q;
    q.add(QStringLiteral("type"), selectedKotTab() == 0 ? QStringLiteral("onGoing") : QStringLiteral("past"))
        .add(QStringLiteral("search"), kotSearchController.text());
    auto task = getKotData(q);
    Q_UNUSED(task);
}

QCoro::Task<> OrdersController::getKotData(QueryParams query) {
    QPointer<OrdersController> self(this);
    const quint64 request = ++m_kotRequest;
    ++m_kotsInFlight;
    isKotLoading.set(true);
    updateLoading();
    query.add(QStringLiteral("pageNo"), kotPageNo()).add(QStringLiteral("limit"), kotLimit());
    auto call = OrderServices::getAllKot(query);
    std::optional<RecordPage<KotModel>> answer = co_await std::move(call);
    if (!self) co_return;
    const bool latest = request == m_kotRequest;
    if (latest && answer)
        applyKotPage(answer->fields, std::move(answer->page));  // without an answer the tickets on show stay
    isKotLoading.set(--m_kotsInFlight > 0);
    updateLoading();
    // Sent after a failed load too, so a waiter is not held until its cap. An answer overtaken by
    // a newer request sends nothing; the newer one does.
    if (latest) Q_EMIT kotLoadEnded();
}

void OrdersController::applyKotPage(const PaginationModel& answer, Page<KotModel> read) {
    kots.assign(std::move(read.docs));
    kotPageNo.set(read.pageIndex());
    kotLimit.set(pageFigure(answer.perPage, kDefaultLimit));
    kotFrom.set(read.from);
    kotTo.set(read.to);
    kotTotalDocs.set(read.totalDocs);
    kotTotalPages.set(read.totalPages);
}

void OrdersController::getDataKotPagination(int page, int pageSize) {
    kotPageNo.set(page);
    kotLimit.set(pageSize);
    kotFilterHandle(selectedKotTab());
}

void OrdersController::refreshAll() {
    kotFilterHandle(selectedKotTab());
    filterHandle(selectedOrderTab());
}

QCoro::Task<> OrdersController::kotStatusUpdate(bool isCancelled, bool isCompleted, QString kotNo, QString id) {
    QPointer<OrdersController> self(this);
    ++m_statusUpdates;
    updateLoading();
    auto call = OrderServices::kotStatusUpdate(
        {.orderId = id, .kotNo = kotNo, .isCancelled = isCancelled, .isCompleted = isCompleted});
    const bool done = co_await std::move(call);
    if (!self) co_return;
    if (done) kotFilterHandle(selectedKotTab());
    // Lowered only after the reload has started: kotFilterHandle raises isKotLoading before it
    // first waits, so isLoading does not drop between the status change and the reload.
    --m_statusUpdates;
    updateLoading();
}

QCoro::Task<> OrdersController::orderStatusUpdate(bool isCancelled, QString id) {
    QPointer<OrdersController> self(this);
    ++m_statusUpdates;
    updateLoading();
    // A cancelled order is sent as completed too, which is the pair of flags the "Past" tab asks
    // for.
    auto call = OrderServices::orderStatusUpdate({.orderId = id, .isCancelled = isCancelled, .isCompleted = true});
    const bool done = co_await std::move(call);
    if (!self) co_return;
    if (done) filterHandle(selectedOrderTab());
    --m_statusUpdates;
    updateLoading();
}

bool OrdersController::isMyOrder(const QString& userId) {
    // A missing user id is read as an empty string below, so an empty userId would otherwise match
    // a user without an id.
    if (userId.isEmpty()) return false;
    const SessionState* s = SessionState::current();
    return s && s->user.value().id.value_or(QString()) == userId;
}

bool OrdersController::mayOpenOrder(const OrderModel& order) {
    const SessionState* s = SessionState::current();
    if (!s) return false;
    const QString addedBy = order.addedBy ? order.addedBy->id.value_or(QString()) : QString();
    const QString staff = order.staff ? order.staff->id.value_or(QString()) : QString();
    return PermissionHelper::orderEditingPermissionHandler(s->user.value(), addedBy, staff);
}

QVariantList OrdersController::posArguments(const OrderModel& order) {
    // An invoice record without an id counts as no invoice, and the order itself is then opened.
    const bool invoice = order.invoiceId && order.invoiceId->id;
    return {
        QStringLiteral("/pos-v2"), invoice, invoice ? QVariant(order.invoiceId->toJson()) : QVariant(), true, !invoice,
        QVariant(order.toJson())};
}

QVariantList OrdersController::newOrderPosArguments() {
    return {QStringLiteral("/pos-v2"), false, QVariant(), true, false, QVariant()};
}

void OrdersController::navigate(const QString& route, const QVariant& arguments) {
    Q_ASSERT(openRoute);
    if (openRoute) openRoute(route, arguments);
}

void OrdersController::openOrderInPos(const OrderModel& order) {
    if (!mayOpenOrder(order)) {
        snackbarV2(AlertType::error, QStringLiteral("No Permission"));
        return;
    }
    navigate(QStringLiteral("/pos-v2"), posArguments(order));
}

void OrdersController::putFirst(const OrderModel& order) {
    // While a page is awaited the order is also kept aside, because applyOrderPage replaces the
    // whole list and would lose it.
    if (m_orderPagePending) m_liveDuringLoad.append(order);
    if (order.id) {
        const QList<OrderModel>& list = orders.value();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).id == order.id) {
                orders.removeAt(i);
                break;
            }
        }
    }
    orders.insert(0, order);
}

QCoro::Task<bool> OrdersController::nextKotLoadEnded(int capMs) {
    QPointer<OrdersController> self(this);
    // The optional is empty when the time runs out. Only a signal sent after this call counts, so
    // a load that has already ended is not noticed.
    const auto ended = co_await qCoro(this, &OrdersController::kotLoadEnded, std::chrono::milliseconds(capMs));
    co_return self&& ended.has_value();
}

}  // namespace kemora
