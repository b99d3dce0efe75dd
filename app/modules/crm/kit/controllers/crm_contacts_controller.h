// The CRM contacts, one server page at a time, and the grid that shows them (a hidden "id", "S/n"
// with a tick box per row and the count of ticked rows below, "Name", "Phone", "Email", "Added
// By"). Registered by the CRM home when it opens and by "/crm-contacts"; the contact dialog reloads
// it after a save.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <functional>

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
    ListGridState grid;  // the columns and the live grid's snapshot (exports)

    // The PDF export of a grid under a title (the export options dialog), filled by the routes file.
    static inline std::function<QCoro::Task<>(QString title, GridSnapshot grid)> exportPdf;

    void onInit() override;
    void getTableHead();
    // The grid's row of `contact` at `position` (from 1): the name as first name, a blank and last
    // name; "N/A" for a missing phone or e-mail; the adding user's name, empty when none.
    GridRow contactRow(const CrmContactModel& contact, int position) const;
    static QString fullName(const CrmContactModel& contact);
    QCoro::Task<> exportToCsv();  // an Excel workbook, titled "CRM Contacts"
    QCoro::Task<> exportToPdf();
    // Loads the page `pageNo` of `limit` contacts; only the latest load's answer is kept, and a
    // failed one leaves the list and counters as they were.
    QCoro::Task<> getAllContact();
    // The pager's change: stores the page and its size, then loads.
    void getData(int page, int pageSize);

private:
    quint64 m_generation = 0;
};

}  // namespace kemora
