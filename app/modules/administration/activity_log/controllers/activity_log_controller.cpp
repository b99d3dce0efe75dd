/*
 * Loads the activity log one page at a time, first when the controller starts and then whenever a
 * pager asks. Page and size are stored before a request, which reads them from there.
 */
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"

#include "app/data/api/services/activity_log_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"

#include <QPointer>

namespace kemora {

void ActivityLogController::onInit() {
    auto t = getActivityLogs();
    Q_UNUSED(t);
}

QCoro::Task<> ActivityLogController::getActivityLogs() {
    QPointer<ActivityLogController> self(this);
    // Two quick requests get numbers 1 and 2; a late answer to 1 then finds 2 here and is dropped.
    const quint64 generation = ++m_generation;
    std::optional<RecordPage<ActivityLogModel>> answer =
        co_await ActivityLogervices::getActiviteis(QString::number(pageNo.value()), QString::number(limit.value()));
    // A later request owns the page; a failure keeps the shown page for another try.
    if (!self || generation != m_generation || !answer) co_return;
    // The size the server reports replaces the requested one, or 25 when it reports none.
    limit.set(int(answer->fields.perPage.value_or(25)));
    setPageCounts(*this, answer->page);
    logs.assign(std::move(answer->page.docs));
}

QCoro::Task<> ActivityLogController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    co_await getActivityLogs();
}

}  // namespace kemora
