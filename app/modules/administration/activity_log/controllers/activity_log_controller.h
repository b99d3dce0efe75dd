// The business's activity log, a page at a time. Only the answer to the latest request is shown:
// quick clicks on the pager must not leave an older page over a newer one.
#pragma once

#include "app/data/models/activity_log_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class ActivityLogController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<ActivityLogModel> logs;  // the page, in the server's order

    void onInit() override;
    // Requests page `pageNo` of `limit` records and stores it.
    QCoro::Task<> getActivityLogs();
    // What both pagers call: keeps the page and size for this and later requests, then loads.
    QCoro::Task<> getData(int page, int size);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
