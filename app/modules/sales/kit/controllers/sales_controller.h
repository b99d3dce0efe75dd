// The sales list of the session, registered for the whole run at a back-office sign-in: the page of
// sales of the current location that was loaded last, the card list's filter fields, and the look-up
// of location names that every card and grid list uses. The point-of-sale screens put a saved sale
// at the front of `sales`; the dashboard shows its first entries.
//
// Page loads keep only the latest answer: an older one arriving late is set aside and does not end
// the loading state.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>

namespace kemora {

struct PaginationModel;

// Loads the page at `paging`'s page number and size of the current location's records of `type`
// ("Sales", "Return"): "type", "pageNo", "limit", then `filter`'s keys in their order. `request`
// numbers the list's loads: only the newest answer fills `paging` and `sales` and ends `isLoading`;
// nothing is touched once `owner` is gone.
QCoro::Task<> loadSalePage(QObject* owner, quint64& request, QString type, ListPaging& paging, RxList<SaleModel>& sales,
                           Rx<bool>& isLoading, QueryParams filter);

class SalesController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<SaleModel> sales;

    TextController searchController;         // invoice number
    TextController paymentController;        // "", "Paid" or "Due"
    TextController customerInputController;  // typed into the customer picker
    TextController customerController;       // the picked customer's "_id"
    TextController fromDateController;       // "dd-MM-yyyy"
    TextController toDateController;
    FocusNode customerFocusNode;
    const QStringList paymentStatuses{QStringLiteral("Paid"), QStringLiteral("Due")};

    // Opens the filter panel (set by whoever builds the list: sign-in, the binding, the page).
    std::function<void(SalesController*)> openFilterMenu;

    // Loads the page at `pageNo` and `limit` of the current location: "type", "pageNo", "limit",
    // then `filter`'s keys in their order.
    QCoro::Task<> getSales(QueryParams filter = {});
    // The pager: page and size, then the conditions in the panel.
    void getData(int page, int size);
    // The panel's conditions, every key also when empty.
    QueryParams filterQuery() const;
    // false: loads with the panel's conditions; true: empties them and loads without.
    void filterHandler(bool reset);
    // Empties the filter fields (nothing is loaded).
    void clearFilters();
    void openFilterMenuHandler();

    // "Delete Sales", the passcode, then the question; a deleted sale leaves `sales`.
    void deleteSaleHandler(const SaleModel& sale);
    // Takes the sale of that id out of the list (after a delete elsewhere).
    void forgetSale(const QString& id);

    // The name of the business's location of that id; "" for no list, no match or no name.
    static QString getLocationName(const QString& locationId);

private:
    QCoro::Task<bool> deleteNow(QString id);
    quint64 m_request = 0;
};

}  // namespace kemora
