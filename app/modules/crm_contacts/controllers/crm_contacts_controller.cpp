/*
 * Loads one page of CRM contacts into observable fields. Opening the controller and changing the
 * pager both end in getAllContact, which numbers its runs so that an older answer arriving late is
 * dropped.
 */
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/page_in_background.h"

#include <QPointer>

namespace kemora {

void CrmContactsController::onInit() {
    auto task = getAllContact();
    Q_UNUSED(task);
}

void CrmContactsController::getData(int page, int pageSize) {
    pageNo.set(page);
    limit.set(pageSize);
    auto task = getAllContact();
    Q_UNUSED(task);
}

QCoro::Task<> CrmContactsController::getAllContact() {
    QPointer<CrmContactsController> self(this);
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("pageNo"), QString::number(pageNo.value()));
    query.add(QStringLiteral("limit"), QString::number(limit.value()));
    auto call = CrmServices::getCrmContacts(query);
    const std::optional<PaginationModel> answer = co_await std::move(call);
    // The controller may be destroyed during the wait, so self is tested before m_generation is
    // read. A differing number means a newer load has begun, and that load will reset isLoading.
    if (!self || generation != m_generation) co_return;
    if (answer) {
        const Page<CrmContactModel> page = co_await services::pageInBackground<CrmContactModel>(*answer);
        if (!self || generation != m_generation) co_return;
        contacts.assign(page.docs);
        // The answer's page size replaces the requested one; 0 or less falls back to 25.
        limit.set(page.perPage > 0 ? int(page.perPage) : 25);
        setPageCounts(*this, page);
    }
    isLoading.set(false);
}

}  // namespace kemora
