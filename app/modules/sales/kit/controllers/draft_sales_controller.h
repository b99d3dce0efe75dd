// The sale drafts of the current location, a page at a time, with a search. The search that was
// applied stays applied when the pager turns; the refresh reloads without it (and empties it, so the
// panel never shows a search that is not in force). Page loads keep only the latest answer.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class DraftSalesController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    TextController searchController;
    RxList<SaleModel> sales;
    Rx<QString> appliedSearch;  // the search the shown page was loaded with

    std::function<void(DraftSalesController*)> openFilterMenu;  // set by the binding that makes this controller

    void onInit() override;
    // "type", "pageNo", "limit", then `filter`'s keys.
    QCoro::Task<> getDrfts(QueryParams filter = {});
    void getData(int page, int size);
    void searchHandler();
    // Empties the search and loads without it.
    void resetSearch();
    void refresh();
    void openFilterMenuHandler();
    // The passcode, then the question; no permission is asked.
    void deleteSaleHandler(const SaleModel& draft);
    // Opens "/pos-v2" on the draft 200 ms after removing its registered controller.
    void openDraft(const SaleModel& draft);

private:
    QueryParams searchQuery(const QString& text) const;
    QCoro::Task<bool> deleteNow(QString id);
    quint64 m_request = 0;
};

}  // namespace kemora
