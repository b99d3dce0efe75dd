// The repair desk of a back-office session, registered for the whole run at sign-in (the desk's
// binding registers one when none is). Its start registers the repair masters for the session,
// whose loads the start-up checklist follows; the desk's screens share its state: the landing
// section, the quick-access status tabs, the page of job sheets with its paging figures, the
// filter inputs and the top bar's search text.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/list_reload.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointF>
#include <QStringList>
#include <functional>

namespace kemora {

using business_settings_model::RepairLabels;

// The list tabs editor's working copy: the names being edited and the one chosen to add. Its edits
// reach the desk only through RepairsController::saveTabs.
struct JobsListTabsEdit {
    QStringList tabsList;
    QString selectedTab;
    // The names offered: "All" and the repair status types.
    static QStringList offered();
    // Appends the chosen name; the refusal's message ("Select Tab First", "Item already added") or empty.
    QString addItemHandler();
    void itemRemoveHandler(const QString& name);
    // The entry at `from` dropped before the entry at `to` (`to` may be the count: the end).
    void move(int from, int to);
};

// One status card of the repair dashboard: the status and its count, as the answer gives them.
struct DashBordStatusModel {
    QString name;
    QString count;
    bool operator==(const DashBordStatusModel&) const = default;
};

class RepairsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    explicit RepairsController(QObject* parent = nullptr);
    void onInit() override;

    // The first page of the desk's query, loaded 500 ms after the last call (the template gallery's
    // samples). The controller lives for the whole session, so nothing loads until a screen asks.
    void getJobSheets();
    ListReload* list;
    std::optional<Page<JobSheetModel>> samplePage;  // the records of the list's last answered load

    // The preference of the quick-access tabs, and the tabs it gives: not a JSON array of texts
    // (or an empty one) gives the default tabs; "All" is appended when missing.
    static constexpr const char* tabsPreference = "jobsheetsQuickAccessTabsList";
    static QStringList defaultTabs();
    static QStringList tabsFromPreference(const std::optional<QString>& stored);
    QStringList jobsheetsQuickAccessTabsList;
    // Replaces the tabs (the tab editor's Save) and keeps the selected index inside them.
    void setTabs(const QStringList& tabs);
    // Before a fresh intake from the desk's "Add New": the customer filter's text is emptied (its
    // chosen id stays).
    void resetHandler() { customerNameController.clear(); }

    Rx<int> landingTabIndex{0};  // 0 dashboard, 1 job sheets, 2 reports, 3 spare orders / settings (small), 4 settings
    Rx<bool> isLoading{false};
    Rx<int> quickTabIndex{0};
    RxList<JobSheetModel> jobSheetsList;

    TextController globalSearchController;
    TextController jobSheetNoController;
    TextController customerNameController, customerIdController;
    TextController createdFromController, createdToController;
    TextController deviceNameController, deviceIdController;
    TextController deviceModelNameController, deviceModelIdController;
    TextController statusController;
    TextController statusFromController, statusToController;
    TextController servicerNameController, servicerIdController;
    TextController addedByNameController, addedByIdController;
    TextController advisorNameController, advisorIdController;

    // The repair dashboard: the last answer, its status counts and shares, the entries per day and
    // the largest daily count seen (never lowered). `dashboardLoaded`: an answer came.
    QJsonObject dashboardData;
    RxList<DashBordStatusModel> statusWiseList;
    RxList<QPair<QString, QJsonValue>> percentageWiseList;
    RxList<QJsonObject> jobSheetData;
    Rx<double> maxYAxisValue{0};
    Rx<bool> dashboardLoaded{false};
    Rx<int> dashboardRevision{0};  // told after each answer applied
    // Today's figures of the location; only the newest answer applies.
    QCoro::Task<> getDashboardData();
    void findMaxYAxisValue();
    // The line chart's points: x from 1, y the day's count.
    QList<QPointF> getSpots() const;
    // The spacing of the value axis' grid lines: a sixth of the largest count, 1 when that is 0.
    static double gridSpacing(double maxY);
    // The label of the k-th day (from 1): its "date" written "dd-MM".
    QString bottomTitle(int k) const;
    // A pie section's title: two significant digits and "%" ("5.0%", "33%"), "100%" for the whole.
    static QString pieTitle(double percent);
    // A share as the answer gives it: a number, or a text holding one; else 0.
    static double shareOf(const QJsonValue& value);

    // The business's captions of the job sheet fields (its repair labels), taken at the settings
    // step; each getter gives the business's text when it set one (even empty), else the default.
    std::optional<RepairLabels> getFormLabels;
    QString getRepairLabel() const { return caption(&RepairLabels::repair, "Repair"); }
    QString getJobSheetLabel() const { return caption(&RepairLabels::jobSheet, "Job Sheet"); }
    QString getProblemReportedByCustomerLabel() const {
        return caption(&RepairLabels::problemReportedByCustomer, "Problem Reported By Customer");
    }
    QString getStatusLabel() const { return caption(&RepairLabels::status, "Status"); }
    QString getDeviceLabel() const { return caption(&RepairLabels::device, "Device"); }
    QString getDeviceModelLabel() const { return caption(&RepairLabels::deviceModel, "Model"); }
    QString getSerialNumberLabel() const { return caption(&RepairLabels::serialNumber, "Serial Number / IMEI"); }
    QString getPasswordLabel() const { return caption(&RepairLabels::password, "Password"); }
    QString getProductConditionLabel() const {
        return caption(&RepairLabels::conditionOfTheProduct, "Condition Of The Product");
    }
    QString getCommentsByTechnicionLabel() const { return caption(&RepairLabels::commentByTechnician, "Advice Given"); }
    QString getEstimatedCostLabel() const { return caption(&RepairLabels::estimatedCost, "Estimated Cost"); }
    QString getExpectedDeliveryDateLabel() const {
        return caption(&RepairLabels::expectedDeliveryDate, "Delivery Date");
    }
    QString getAdvisorLabel() const { return caption(&RepairLabels::advisor, "Advisor"); }
    QString getRemarksLabel() const { return caption(&RepairLabels::remarks, "Remarks"); }
    QString getCheckListLabel() const { return caption(&RepairLabels::preRepairCheckList, "Check List"); }
    QString postRepairCheckListLabel() const {
        return caption(&RepairLabels::postRepairCheckList, "Quality Check List");
    }
    QString getServicerLabel() const { return caption(&RepairLabels::technician, "Servicer"); }
    QString getAttachmentsLabel() const { return caption(&RepairLabels::attachments, "Attachments"); }

    // The settings step: the tabs from the preference, then the four masters for the session.
    void initSettings();
    // One page of the query; only the newest load writes its page and clears the loading flag.
    QCoro::Task<> getJobsheetsHandler(bool isFilterMode = false, bool isGlobalSearch = false);
    // The list query: the set filter inputs in their order, the tab's type outside filter mode.
    QueryParams getPayload(bool isFilterMode) const;
    int getTabIntexForGlobalSearch() const;
    // Apply: the "All" tab and the filter query. Reset: clears every filter input, loads nothing.
    QCoro::Task<> filterHandler(bool reset);
    // The pager's callback.
    QCoro::Task<> getData(int page, int size);
    // The top bar's search: the job sheet section, then the search text alone.
    QCoro::Task<> globalSearch();
    // A tab chosen in the list's header.
    QCoro::Task<> selectTab(int index);
    // Only the newest load counts, so a test can wait for it.
    quint64 loadCount() const { return m_load; }

    // Asks (the hook, set by the job sheet card with the confirmation dialog; unset: no), then
    // deletes and reloads. Refused without "Delete JobSheet".
    QCoro::Task<> deleteJobSheetHandler(JobSheetModel jobSheet);
    std::function<QCoro::Task<bool>(QString message)> confirmDelete;
    // Billing. The sale of a job sheet's billed spares (state missing, empty or "Used"), for its
    // customer and servicer; a refusal's message instead: not ready for invoicing ("isInvoicable"
    // false), or a billed spare without a quantity (named).
    struct JobSheetSale {
        std::optional<sale_model::SaleModel> sale;
        QString refusal;
    };
    static JobSheetSale saleForJobSheet(const JobSheetModel& jobSheet);
    // Opens "/pos-v2" (`usePosV2`) or "/pos" with ["/pos…", false, the sale]; a refusal is a toast.
    // The route opened, or empty.
    QString createInvoiceButtonHandler(const JobSheetModel& jobSheet, bool usePosV2);
    // The estimate of the same billed spares (each line also names its product and tax scheme);
    // refused when the job sheet's invoice has an id ("Job Sheet Is Already Invoiced").
    struct JobSheetQuotation {
        std::optional<quotation_model::QuotationModel> quotation;
        QString refusal;
    };
    static JobSheetQuotation quotationForJobSheet(const JobSheetModel& jobSheet);
    // Opens "/add-quotation" with ["/add-quotation", false, the quotation]; a refusal is a toast.
    bool createEstimateButtonHandler(const JobSheetModel& jobSheet);
    // "/sale-detail" with the invoice's id; without one, a toast and nothing opened.
    bool openInvoiceHandler(const JobSheetModel& jobSheet);

    // The job sheet's print preview over the current page (the hook, set by the job sheet card).
    void showPdfPreviewHandler(const JobSheetModel& jobSheet);
    std::function<void(const JobSheetModel&)> openPdfPreview;
    // The intake form in edit mode: "/add-job-sheet" with ["/add-job-sheet", true, the id].
    void editJobSheetHandler(const JobSheetModel& jobSheet);
    // The spares of a job sheet of the page: refused without "JobSheet Status Update" ("You Are Not
    // Authorized For This"), for an id not on the page ("Item Not Found") and once invoiced ("Already
    // Invoiced, Cannot Edit"); else the spares form on a copy (the hook, set by the job sheet card
    // and the detail page; unset: nothing opens). A true result reloads the list and runs `done`.
    // Whether the form was asked for.
    QCoro::Task<bool> addSparesHandler(bool isSmallScreen, QString jobSheetId, std::function<void()> done = {});
    // The same for the job sheet the caller holds (the detail page's), wherever the desk's page is;
    // "Item Not Found" only for a job sheet without an id.
    QCoro::Task<bool> addSparesHandler(bool isSmallScreen, JobSheetModel jobSheet, std::function<void()> done = {});
    std::function<QCoro::Task<bool>(bool asBottomSheet, JobSheetModel copy)> openSparesForm;

    // The tab editor's Save: the desk's tabs, then the preference.
    bool saveTabs(const QStringList& tabs);
    // Opens the list tabs editor (set by the desk's page).
    void handleJobsheetsListTabSettings();
    std::function<void(RepairsController*)> openTabsEditor;

private:
    QString caption(std::optional<QString> RepairLabels::*field, const char* fallback) const {
        return getFormLabels && (*getFormLabels).*field ? *((*getFormLabels).*field) : QString::fromUtf8(fallback);
    }
    quint64 m_load = 0;
    quint64 m_dashboardLoad = 0;
};

}  // namespace kemora
