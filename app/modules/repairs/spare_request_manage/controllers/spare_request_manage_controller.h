// "Spare Orders" ("/spare-request-manage"): every spare request of the location for the status tab
// and filters, loaded whole and paged on the client (the grid's pages by fetch, the small layout's
// cards by pageIndex and pageLimit). It starts empty; a failed load keeps what was shown.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class SpareRequestManageController : public Controller {
    Q_OBJECT
public:
    explicit SpareRequestManageController(QObject* parent = nullptr);
    void onInit() override;

    Rx<bool> isLoading{false};
    Rx<int> selectedStatusIndex{0};
    const QStringList statusList{QStringLiteral("Requested"),
                                 QStringLiteral("Approved"),
                                 QStringLiteral("Allotted"),
                                 QStringLiteral("Used"),
                                 QStringLiteral("Rejected"),
                                 QStringLiteral("Received By Technician"),
                                 QStringLiteral("Returned By Technician"),
                                 QStringLiteral("Return Received"),
                                 QStringLiteral("All")};
    Rx<int> pageIndex{0};
    Rx<int> pageLimit{25};
    RxList<SpareRequestModel> spareRequestList;
    ListGridState grid;  // the large layout's rows, one per request, paged by grid.fetch
    TextController fromDateController, toDateController;
    TextController servicerNameController, servicerIdController;
    TextController advisorNameController, advisorIdController;
    TextController spareSearchController;
    FocusNode servicerFocusNode, advisorFocusNode, spareFocusNode;
    Rx<QString> dateLabel;  // the filter panel's date choice
    Rx<ProductModel> selectedSpare;

    QueryParams getPayload() const;
    QCoro::Task<> getData();
    static QList<GridColumn> tableHead();
    void getTableRows();
    void selectStatusTab(int index);

    // A row's actions: its next states for this user, else "Verify" (a "Used" request whose part is
    // not verified, for an approver) or "View Logs". An entry's status is what the dialog preselects
    // (empty for "Verify" and "View Logs").
    struct Action {
        QString label;
        QString status;
    };
    static QList<Action> getActionButtons(const SpareRequestModel& request);
    // The spare status dialog for a request (the hook, set by the binding); a taken change reloads
    // the list.
    void sparePartsStatusUpdateHandler(const SpareRequestModel& request, const QString& actionStatus = {});
    std::function<void(const JobSheetModel&, const SparesUsedModel&, std::function<void()>, QString)> openSpareDialog;
    // The request of a row id (an empty request when none).
    SpareRequestModel requestOf(const QString& id) const;

    // The small layout's page.
    QList<SpareRequestModel> spareRequests() const;
    qint64 totalPageCount() const;
    qint64 itemStartCount() const;
    qint64 itemEndCount() const;
    QCoro::Task<> getDataPagination(int page, int limit);

    // The filter panel's reset: dates, servicer, advisor and spare emptied, then a load.
    QCoro::Task<> resetHandler();

    quint64 loadCount() const { return m_load; }

private:
    quint64 m_load = 0;
};

}  // namespace kemora
