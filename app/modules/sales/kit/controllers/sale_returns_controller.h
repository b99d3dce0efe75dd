// The sale returns of the current location, a page at a time, with the filter panel's conditions
// (invoice number, payment status, customer) and the delete. Only the latest page asked for is
// shown: an older answer arriving late is set aside.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

namespace kemora {

class SaleReturnsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    TextController searchController;      // "Invoice No"
    TextController paymentController;     // "Paid", "Due" or ""
    TextController customerController;    // the text of the customer picker
    TextController customerIdController;  // the picked customer's "_id": what the filter sends
    FocusNode customerFocusNode;
    Rx<int> statusFieldKey{0};  // bumped to clear the "Status" drop-down's shown choice
    RxList<SaleModel> sales;
    const QStringList paymentOptions{QStringLiteral("Paid"), QStringLiteral("Due")};

    // Set by the binding that makes this controller: the filter panel.
    std::function<void(SaleReturnsController*)> openFilterMenu;

    void onInit() override;
    // "type" Return, "pageNo", "limit", then the filter's keys; the service adds "location".
    QCoro::Task<> getSales(QueryParams filter = {});
    void getData(int page, int size);
    QueryParams filterQuery() const;
    void searchHandler();
    void resetHandler();
    void openFilterMenuHandler();
    // "Delete Sales Return", the passcode, the question; a deleted return leaves `sales` by its id.
    void deleteSaleHandler(const SaleModel& sale);
    // The new-return record "Add New" hands the form.
    static SaleModel newReturnRecord();

private:
    QCoro::Task<bool> deleteNow(QString id);
    quint64 m_request = 0;
};

}  // namespace kemora
