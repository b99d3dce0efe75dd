// The quotations of the current location, one page at a time, with the filter panel's search and
// customer, the delete behind the passcode lock and the printing of a quotation through the sale
// templates. The quotation form puts a saved quotation into `quotations` and prints it from here.
//
// Page loads keep only the latest answer: an older one arriving late is set aside and does not end
// the loading state.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/quotation_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class QuotationsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    TextController searchController;
    TextController customerController;    // what the customer picker shows
    TextController customerIdController;  // the picked customer's "_id": what the filter sends
    FocusNode customerFocusNode;
    RxList<QuotationModel> quotations;

    // Set by the binding that makes this controller with its views; tests put recorders here.
    std::function<void(QuotationsController*)> openFilterMenu;
    std::function<void(const SaleModel&)> showPrintDialogue;
    // The passcode step before a delete (the session's lock when empty).
    std::function<void(std::function<void()>)> passcode;

    void onInit() override;

    // Loads the page at `pageNo` and `limit`: "location", "pageNo", "limit", then `filter`'s keys.
    QCoro::Task<> getSales(QueryParams filter = {});
    // The pager: page and size, then the panel's conditions.
    void getData(int page, int size);
    // The panel's search and customer, both sent also when empty.
    QueryParams filterQuery() const;
    void searchHandler();
    // Empties the three filter fields and loads without conditions.
    void resetHandler();
    void openFilterMenuHandler();
    // Behind the passcode lock; "Quote Deleted" and a reload without conditions on success.
    void deleteQuoteHandler(const QuotationModel& quotation);
    // The printable sale (built from copies: the listed quotation stays as it is) to the print dialog.
    void printQuoteHandler(const QuotationModel& quotation);

    // What the quotation form does after a save: the card of the same "_id" replaced (none: nothing),
    // or a new quotation put first.
    void replaceQuotation(const QuotationModel& quotation);
    void insertQuotation(const QuotationModel& quotation);

private:
    QCoro::Task<> deleteNow(QString id);
    quint64 m_request = 0;
};

}  // namespace kemora
