// The restaurant orders screen's state: one page of orders and one page of kitchen order tickets
// (KOT), each loaded with the filter of its selected tab, paged, and the status changes of a ticket
// or an order. Live order changes are merged into `orders` (CollectionChangeEventHandler); the
// table floor and the template gallery share the registered controller (see docs/orders.md).
//
// Each list keeps only the answer to its latest request: an answer for a tab, page or search that
// is no longer the current one is dropped. Each list has its own loading flag, up while any of its
// requests runs; `isLoading` is set while either list loads or a status change runs.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/order_model.h"
#include "app/data/models/pagination_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace kemora {

struct PaginationModel;

class OrdersController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // either list loading or a status change under way
    Rx<bool> isOrderLoading{false};
    Rx<bool> isKotLoading{false};
    Rx<int> selectedTab{0};  // 0 orders, 1 kitchen tickets

    const QStringList orderTypes{QStringLiteral("Dine in"), QStringLiteral("Delivery"), QStringLiteral("Take Away"),
                                 QStringLiteral("All"), QStringLiteral("Past")};
    Rx<int> selectedOrderTab{0};
    RxList<OrderModel> orders;

    Rx<int> selectedKotTab{0};  // 0 ongoing, 1 past
    Rx<int> kotPageNo{0};
    Rx<int> kotLimit{kDefaultLimit};
    Rx<qint64> kotFrom{0};
    Rx<qint64> kotTo{0};
    Rx<qint64> kotTotalDocs{0};
    Rx<qint64> kotTotalPages{0};
    RxList<KotModel> kots;
    TextController kotSearchController;

    // Both first loads at once: the "Dine in" orders and the ongoing tickets.
    void onInit() override;

    // The query of order tab `index` (0 "Dine in" … 4 "Past"); empty outside 0 to 4.
    static QueryParams orderTabQuery(int index);
    // The query of ticket tab `index` (0 "onGoing", 1 "past"); empty for another index.
    static QueryParams kotTabQuery(int index);

    // Selects order tab `index` and loads it (an index outside 0 to 4 is kept and loads nothing).
    void filterHandle(int index);
    // Loads one order page: `query`, then "pageNo" and "limit".
    QCoro::Task<> getData(QueryParams query);
    // The order pager: keeps page and size, reloads the selected tab.
    void getDataPagination(int page, int pageSize);

    // Selects ticket tab `index` (readers are told even when unchanged) and loads it without search.
    void kotFilterHandle(int index);
    // Loads one ticket page: `query`, then "pageNo" and "limit".
    QCoro::Task<> getKotData(QueryParams query);
    void getDataKotPagination(int page, int pageSize);
    // "Search": the selected ticket tab with the search box's text as one "search" value.
    void kotSearchHandle();
    // Every refresh button: both lists reload with their tabs' plain queries.
    void refreshAll();

    // Sends {"isCancelled", "isCompleted", "kotNo", "_id"} to "order/kot/status"; the ticket tab
    // reloads only when the server answers "success": true.
    QCoro::Task<> kotStatusUpdate(bool isCancelled, bool isCompleted, QString kotNo, QString id);
    // "Complete" of an order card: {"isCancelled", "isCompleted": true, "_id"} by PATCH to
    // "order/status"; the selected order tab reloads only on success.
    QCoro::Task<> orderStatusUpdate(bool isCancelled, QString id);

    // Whether `userId` is the signed-in user's "_id" (never for an empty id).
    static bool isMyOrder(const QString& userId);
    // Whether the signed-in user may see and open `order` (PermissionHelper.orderEditingPermissionHandler
    // with its "addedBy" and "staff" ids).
    static bool mayOpenOrder(const OrderModel& order);

    // The six arguments of "/pos-v2" for `order`: with an invoice the invoice is edited
    // ["/pos-v2", true, invoice, true, false, order], else the order itself
    // ["/pos-v2", false, none, true, true, order]. Records travel as JSON objects.
    static QVariantList posArguments(const OrderModel& order);
    // A new restaurant order: ["/pos-v2", false, none, true, false, none].
    static QVariantList newOrderPosArguments();
    // "Invoice" of an order card: "No Permission" when refused, else "/pos-v2" on the order.
    void openOrderInPos(const OrderModel& order);
    // Opens a named route with arguments through `openRoute`.
    void navigate(const QString& route, const QVariant& arguments = {});

    // Set by whoever builds the list (point_of_sale_kit::newOrdersController): the navigator's
    // opening of a named route (tests record here), and how the restaurant floor follows the orders,
    // a loaded order page and a live order change (nothing while no floor is built).
    std::function<void(const QString& route, const QVariant& arguments)> openRoute;
    std::function<void(const QList<OrderModel>& page)> pageToTables;
    std::function<void(const OrderModel& order)> liveOrderToTables;

    // A live order: the one with the same "_id" leaves the list and `order` goes first. One that
    // arrives while an order page loads is applied again once that page is in place.
    void putFirst(const OrderModel& order);

    // Waits until the ticket load under way (or the next one) has ended, at most `capMs` (not
    // scaled). False when the cap passed first or the controller went away.
    QCoro::Task<bool> nextKotLoadEnded(int capMs);

Q_SIGNALS:
    void kotLoadEnded();

private:
    void updateLoading();
    void applyOrderPage(std::optional<qint64> perPage, std::optional<Page<OrderModel>> read);
    void applyKotPage(const PaginationModel& answer, Page<KotModel> read);

    quint64 m_orderRequest = 0;
    quint64 m_kotRequest = 0;
    int m_ordersInFlight = 0;
    bool m_orderPagePending = false;  // the latest order request has not been answered yet
    int m_kotsInFlight = 0;
    int m_statusUpdates = 0;
    QList<OrderModel> m_liveDuringLoad;
};

}  // namespace kemora
