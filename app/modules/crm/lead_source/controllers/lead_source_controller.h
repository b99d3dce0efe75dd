// The lead sources the service offers, each switched on or off for the business: a source is on
// when the business's CRM settings list it ("leadSources"). A switch sends the whole list (PATCH
// "crm/settings/update" {"type": "leadSources", "leadSources": [...]}), a switched-on source at its
// end, a switched-off one taken out by its "_id", every other entry (one the catalogue no longer
// has too) kept in order. The switches stay off until the settings have loaded; switches pressed
// while an update is on its way are sent after it, one at a time and in order, each on the list the
// server accepted; a refused update takes its change back.
#pragma once

#include "app/data/models/crm_settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>

namespace kemora {

class LeadSourceController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    ListGridState grid;
    Rx<int> pageNo{0};
    Rx<int> limit{25};
    Rx<qint64> from{1};
    Rx<qint64> to{0};
    Rx<qint64> totalDocs{0};
    Rx<qint64> totalPages{1};
    RxList<LeadSourceModel> leadSources;  // the service's catalogue
    Rx<CrmSettingsModel> crmSettings;     // its leadSources: the accepted list with the changes still on their way
    Rx<bool> settingsLoaded{false};       // the switches work only from then on
    Rx<bool> isUpdating{false};

    void onInit() override;
    QCoro::Task<> getCrmSettingsData();
    void getTableHead();
    GridRow sourceRow(const LeadSourceModel& source, int position) const;
    // The whole catalogue (the server pages nothing); `to` and `totalDocs` take its length.
    QCoro::Task<> getData();
    // The pager's change: stores the page and its size, then reloads the same full list.
    void getPageData(int page, int pageSize);
    bool isActive(const QString& sourceId) const;
    // Switches `source`; ignored before the settings have loaded.
    void statusChangeHandler(const LeadSourceModel& source);
    // The list with `source` switched: appended when absent, else its entry taken out.
    static QList<LeadSourceModel> toggled(QList<LeadSourceModel> list, const LeadSourceModel& source);
    // Sends one list; true when the server kept it.
    static QCoro::Task<bool> updateHandler(QList<LeadSourceModel> list);

private:
    QCoro::Task<> sendPending();
    void showPending();
    QList<LeadSourceModel> m_accepted;  // what the server holds
    QList<LeadSourceModel> m_pending;   // switched sources not yet sent, in order
};

}  // namespace kemora
