// The CRM contacts, one page at a time: loaded when the CRM home opens. The contact list's screen
// comes with its own screen family and builds on this controller.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class CrmContactsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<CrmContactModel> contacts;
    Rx<int> pageNo{0};
    Rx<int> limit{25};
    Rx<qint64> from{0};
    Rx<qint64> to{0};
    Rx<qint64> totalDocs{0};
    Rx<qint64> totalPages{0};

    void onInit() override;
    // Loads the page `pageNo` of `limit` contacts; only the latest load's answer is kept, and a
    // failed one leaves the list and counters as they were.
    QCoro::Task<> getAllContact();
    // The pager's change: stores the page and its size, then loads.
    void getData(int page, int pageSize);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
