/*
 * Drives the repair desk: the job sheet list with its tabs, filters and search, the day's
 * dashboard figures, and the step from a job sheet to an invoice, a quotation or its spares form.
 * List requests are built from the filter fields, the chosen tab and the page settings, and a
 * running number lets only the newest answer fill the list; the dashboard has a number of its own.
 * Sales and quotations are built here in memory and handed to another route as JSON. Dialogs and
 * forms are reached through callbacks that must be set beforehand.
 */
#include "app/modules/repairs/kit/controllers/repairs_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/models/sale_pricing.h"
#include "app/data/models/spare_part_model.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"
#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kemora {

namespace {

// Gives an empty text when there is no session or the selected location has no id.
QString currentLocation() {
    const SessionState* session = SessionState::current();
    return session ? session->selectedLocation.value().id.value_or(QString()) : QString();
}

}  // namespace

// The reload object gets a function, not a finished request: filters, tab, location and page are
// read when a fetch runs, so changes made after schedule() but before the fetch are included. It
// asks for the payload with the tab's type, as an ordinary list load does.
RepairsController::RepairsController(QObject* parent)
    : Controller(parent),
      list(new ListReload(
          [this] {
              return fetchRecords<JobSheetModel, RepairsController>(
                  [this] {
                      return RepairServices::getJobSheets(getPayload(false), currentLocation(),
                                                          QString::number(pageNo.value()),
                                                          QString::number(limit.value()));
                  },
                  this, &RepairsController::samplePage);
          },
          500, this)) {
    // Gives the list usable tabs from the start; initSettings later puts the stored choice in
    // their place.
    jobsheetsQuickAccessTabsList = defaultTabs();
}

void RepairsController::getJobSheets() {
    list->schedule();
}

QStringList RepairsController::defaultTabs() {
    return {QStringLiteral("In Progress"), QStringLiteral("On Hold"), QStringLiteral("Completed"),
            QStringLiteral("Cancelled"),   QStringLiteral("Closed"),  QStringLiteral("All")};
}

// Turns the stored JSON text into tabs. ["Closed"] becomes Closed, All; ["Closed", 3] is rejected
// whole because of the number and gives the defaults, as do a missing preference, broken JSON and
// an empty array.
QStringList RepairsController::tabsFromPreference(const std::optional<QString>& stored) {
    QStringList tabs;
    if (stored) {
        const QJsonDocument doc = QJsonDocument::fromJson(stored->toUtf8());
        bool texts = doc.isArray();
        for (const QJsonValue& v : doc.array()) {
            if (!v.isString())
                texts = false;
            else
                tabs << v.toString();
        }
        // Anything but an array of texts is not a tab list the editor wrote.
        if (!texts) tabs.clear();
    }
    if (tabs.isEmpty()) tabs = defaultTabs();
    // The unfiltered tab is always present in the result, because global search and the filter
    // both select it.
    if (!tabs.contains(QStringLiteral("All"))) tabs << QStringLiteral("All");
    return tabs;
}

void RepairsController::setTabs(const QStringList& tabs) {
    jobsheetsQuickAccessTabsList = tabs;
    // A shorter list: the "All" tab (or the first) stands in for a selection beyond its end.
    if (quickTabIndex.value() >= tabs.size()) quickTabIndex.set(getTabIntexForGlobalSearch());
}

void RepairsController::initSettings() {
    if (const SessionState* session = SessionState::current()) {
        const BusinessSettings& b = session->businessSettings.value();
        // Cleared first, so a business without labels of its own does not keep the labels read
        // before.
        getFormLabels.reset();
        if (b.repairModuleSettings && b.repairModuleSettings->labels) getFormLabels = *b.repairModuleSettings->labels;
    }
    jobsheetsQuickAccessTabsList = tabsFromPreference(SharedPref::readString(QString::fromLatin1(tabsPreference)));
    // The stored list can be shorter than the one the index was chosen from; the first tab is then
    // selected.
    if (quickTabIndex.value() >= jobsheetsQuickAccessTabsList.size()) quickTabIndex.set(0);
    // Whole-run registrations for the session: sign-out and the business switch remove them.
    Registry::instance().putPermanent<RepairStatusController>(Scope::Session);
    Registry::instance().putPermanent<RepairCheckListController>(Scope::Session);
    Registry::instance().putPermanent<RepairComplaintsController>(Scope::Session);
    Registry::instance().putPermanent<RepairConditionsController>(Scope::Session);
}

void RepairsController::onInit() {
    initSettings();
}

// Falls back to the first tab when the list has no "All", because indexOf answers -1 there and
// that is no usable index.
int RepairsController::getTabIntexForGlobalSearch() const {
    const int all = int(jobsheetsQuickAccessTabsList.indexOf(QStringLiteral("All")));
    return all < 0 ? 0 : all;
}

// Builds the query for the list from the filter fields. Customer, servicer, device and the like
// are sent by id; the name fields beside them are not part of the query.
QueryParams RepairsController::getPayload(bool isFilterMode) const {
    const auto text = [](const TextController& c) { return c.text.value(); };
    QueryParams q;
    q.addIfSet(QStringLiteral("search"), text(jobSheetNoController));
    q.addIfSet(QStringLiteral("servicer"), text(servicerIdController));
    q.addIfSet(QStringLiteral("status"), text(statusController));
    q.addIfSet(QStringLiteral("customer"), text(customerIdController));
    q.addIfSet(QStringLiteral("deviceModel"), text(deviceModelIdController));
    q.addIfSet(QStringLiteral("device"), text(deviceIdController));
    // A date range goes out only when both ends are filled; with one end alone neither is sent.
    // The created range below follows the same rule.
    if (!text(statusFromController).isEmpty() && !text(statusToController).isEmpty())
        q.add(QStringLiteral("from"), text(statusFromController)).add(QStringLiteral("to"), text(statusToController));
    // Filter mode leaves the tab's type out, so a filter searches job sheets of every type.
    // Otherwise value() reads the tab, which gives an empty text for an index outside the list
    // instead of failing.
    if (!isFilterMode) q.addIfSet(QStringLiteral("type"), jobsheetsQuickAccessTabsList.value(quickTabIndex.value()));
    q.addIfSet(QStringLiteral("addedBy"), text(addedByIdController));
    if (!text(createdFromController).isEmpty() && !text(createdToController).isEmpty())
        q.add(QStringLiteral("createdFrom"), text(createdFromController))
            .add(QStringLiteral("createdTo"), text(createdToController));
    q.addIfSet(QStringLiteral("advisor"), text(advisorIdController));
    return q;
}

// Three kinds of load share this path: a tab load, a filtered load without the type, and a global
// search. The global search sends only its own text and ignores the filter fields; with an empty
// text it becomes an ordinary load.
QCoro::Task<> RepairsController::getJobsheetsHandler(bool isFilterMode, bool isGlobalSearch) {
    QPointer<RepairsController> self(this);
    QueryParams query;
    const QString search = globalSearchController.text.value();
    if (isGlobalSearch && !search.isEmpty()) {
        query.add(QStringLiteral("search"), search);
        quickTabIndex.set(getTabIntexForGlobalSearch());
    } else {
        query = getPayload(isFilterMode);
    }
    // Numbered before the wait. If load 4 is still out when a tab press starts load 5, m_load is 5
    // when 4 returns, so its rows are dropped and the flag stays on for 5.
    const quint64 load = ++m_load;
    isLoading.set(true);
    // The old rows go at once, so they do not stand under a newly chosen tab while waiting. A
    // failed load therefore leaves the list empty.
    jobSheetsList.assign({});
    std::optional<RecordPage<JobSheetModel>> page = co_await RepairServices::getJobSheets(
        query, currentLocation(), QString::number(pageNo.value()), QString::number(limit.value()));
    // Only the newest load writes its page and clears the flag.
    if (!self || load != m_load) co_return;
    if (page) {
        // The server's page size replaces the one asked for, and 25 stands in when the answer
        // names none.
        limit.set(int(page->fields.perPage.value_or(25)));
        setPageCounts(*this, page->page);
        jobSheetsList.assign(std::move(page->page.docs));
    }
    isLoading.set(false);
}

// With reset it only empties the filter fields and loads nothing, so the caller must start a load
// to see the effect. Without reset it applies the fields as they are.
QCoro::Task<> RepairsController::filterHandler(bool reset) {
    if (!reset) {
        // The payload will carry no type, so the selection moves to "All" to match the rows that
        // come back.
        quickTabIndex.set(getTabIntexForGlobalSearch());
        co_await getJobsheetsHandler(true);
        co_return;
    }
    // Names and ids are cleared together; an id left behind a blank name would go on filtering
    // unseen. The global search text is not among them.
    for (TextController* c :
         {&jobSheetNoController, &customerNameController, &customerIdController, &createdFromController,
          &createdToController, &deviceNameController, &deviceIdController, &deviceModelNameController,
          &deviceModelIdController, &statusController, &statusFromController, &statusToController,
          &servicerNameController, &servicerIdController, &addedByNameController, &addedByIdController,
          &advisorNameController, &advisorIdController})
        c->clear();
}

// Page and size must be set before the load starts, because getJobsheetsHandler reads both when it
// builds its request.
QCoro::Task<> RepairsController::getData(int page, int size) {
    pageNo.set(page);
    limit.set(size);
    co_await filterHandler(false);
}

// Switches the landing tab before the load, so the change does not wait for the server.
QCoro::Task<> RepairsController::globalSearch() {
    landingTabIndex.set(1);
    co_await getJobsheetsHandler(false, true);
}

QCoro::Task<> RepairsController::selectTab(int index) {
    // An index outside the list is ignored and starts no load, which keeps quickTabIndex within
    // the tabs.
    if (index < 0 || index >= jobsheetsQuickAccessTabsList.size()) co_return;
    quickTabIndex.set(index);
    co_await getJobsheetsHandler();
}

// Checks the permission, asks, deletes, then reloads, and each step ends the run if it fails. The
// job sheet is taken by value because the coroutine goes on after the caller's own row may be
// gone.
QCoro::Task<> RepairsController::deleteJobSheetHandler(JobSheetModel jobSheet) {
    const SessionState* session = SessionState::current();
    if (!session || !session->handlePermissionCheck({QStringLiteral("Delete JobSheet")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return;
    }
    Q_ASSERT(confirmDelete);
    if (!confirmDelete) co_return;
    QPointer<RepairsController> self(this);
    const bool yes = co_await confirmDelete(QStringLiteral("Are you sure you want to remove"));
    // The desk may have closed while the question was open; then nothing is deleted, whatever the
    // answer.
    if (!self || !yes) co_return;
    const bool deleted = co_await RepairServices::deletJobSheet(jobSheet.id.value_or(QString()));
    if (!self || !deleted) co_return;
    snackbarV2(AlertType::success, QStringLiteral("JobSheet Deleted Successfully"));
    co_await getJobsheetsHandler();
}

QStringList JobsListTabsEdit::offered() {
    return {QStringLiteral("All"),       QStringLiteral("New Requests"), QStringLiteral("Diagnosis"),
            QStringLiteral("Quotation"), QStringLiteral("In Progress"),  QStringLiteral("Quality Control"),
            QStringLiteral("On Hold"),   QStringLiteral("Completed"),    QStringLiteral("Cancelled"),
            QStringLiteral("Closed")};
}

// Returns the reason for a refusal, or an empty text when the tab was added. Duplicates are
// refused, so a name stands for one place and itemRemoveHandler can remove by name.
QString JobsListTabsEdit::addItemHandler() {
    if (selectedTab.isEmpty()) return QStringLiteral("Select Tab First");
    if (tabsList.contains(selectedTab)) return QStringLiteral("Item already added");
    tabsList << selectedTab;
    return {};
}

void JobsListTabsEdit::itemRemoveHandler(const QString& name) {
    const qsizetype at = tabsList.indexOf(name);
    if (at >= 0) tabsList.removeAt(at);
}

// The target is a gap between tabs, from 0 to the size, so the size itself means the end. With A,
// B, C, D, move(0, 2) gives B, A, C, D and move(0, 4) gives B, C, D, A; going back, move(3, 1)
// gives A, D, B, C.
void JobsListTabsEdit::move(int from, int to) {
    if (from < 0 || from >= tabsList.size() || to < 0 || to > tabsList.size()) return;
    // Taken out first: a place after it moves up by one.
    if (from < to) --to;
    // The index is in range here: a target equal to the size is always beyond the source and was
    // lowered by one above.
    tabsList.move(from, to);
}

// The tabs take effect in memory first, so they apply for this run even when writing the
// preference fails; the message and the true result depend on the write. The compact JSON array of
// texts is the form tabsFromPreference reads back.
bool RepairsController::saveTabs(const QStringList& tabs) {
    setTabs(tabs);
    const bool written = SharedPref::writeString(
        QString::fromLatin1(tabsPreference),
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(tabs)).toJson(QJsonDocument::Compact)));
    if (written)
        snackbarV2(AlertType::success, QStringLiteral("Saved Successfully, Please restart the app before continue"));
    return written;
}

QCoro::Task<> RepairsController::getDashboardData() {
    QPointer<RepairsController> self(this);
    // Numbered like the list loads but with a separate counter, so a list load does not cancel a
    // dashboard load or the reverse.
    const quint64 load = ++m_dashboardLoad;
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    QueryParams query;
    // Both ends are the same day, so the figures asked for cover today only.
    query.add(QStringLiteral("from"), today).add(QStringLiteral("to"), today);
    const std::optional<QJsonValue> answer = co_await RepairServices::getDashboardData(currentLocation(), query);
    // Only the newest answer applies.
    if (!self || load != m_dashboardLoad || !answer || !answer->isObject()) co_return;
    dashboardData = answer->toObject();
    // Each section is applied only when the answer holds it; a missing one leaves the earlier
    // figures standing. The chart's days are read only together with the percentages.
    if (dashboardData.contains(QStringLiteral("percentageWise"))) {
        QList<QPair<QString, QJsonValue>> shares;
        const QJsonObject p = dashboardData.value(QStringLiteral("percentageWise")).toObject();
        for (auto it = p.begin(); it != p.end(); ++it) shares.append({it.key(), it.value()});
        percentageWiseList.assign(shares);
        QList<QJsonObject> days;
        for (const QJsonValue& d : dashboardData.value(QStringLiteral("dateWise")).toArray()) days << d.toObject();
        jobSheetData.assign(days);
        // Must follow the assignment of the days, because it reads jobSheetData.
        findMaxYAxisValue();
    }
    // The counts may come as texts or numbers: a text is shown as it is, a number is formatted,
    // and anything else becomes 0.
    if (dashboardData.contains(QStringLiteral("statusWise"))) {
        QList<DashBordStatusModel> cards;
        const QJsonObject st = dashboardData.value(QStringLiteral("statusWise")).toObject();
        for (auto it = st.begin(); it != st.end(); ++it)
            cards.append(
                {it.key(), it.value().isString() ? it.value().toString() : QString::number(it.value().toDouble())});
        statusWiseList.assign(cards);
    }
    dashboardLoaded.set(true);
    // dashboardLoaded stays true after the first answer, so the revision is what changes with
    // every applied one.
    dashboardRevision.set(dashboardRevision.value() + 1);
}

// Starts from the value already held, so the top can rise but not fall: with 10 held and days of 3
// and 7 it stays 10, and a day of 12 lifts it to 12.
void RepairsController::findMaxYAxisValue() {
    double top = maxYAxisValue.value();
    for (const QJsonObject& day : jobSheetData.value())
        top = std::max(top, shareOf(day.value(QStringLiteral("count"))));
    maxYAxisValue.set(top);
}

// Days are placed at x = 1, 2, 3 and so on, the same numbering bottomTitle expects; changing one
// without the other would put the dates under the wrong points.
QList<QPointF> RepairsController::getSpots() const {
    QList<QPointF> spots;
    for (int i = 0; i < jobSheetData.size(); ++i)
        spots << QPointF(i + 1, shareOf(jobSheetData.at(i).value(QStringLiteral("count"))));
    return spots;
}

// The chart counts job sheets: its lines stand on whole numbers, about six of them up to the top.
double RepairsController::gridSpacing(double maxY) {
    // A top of 20 gives 20 / 6 = 3.33, rounded up to 4, so lines stand at 4, 8, 12, 16 and 20. A
    // top of 3 gives 1, and so does an empty chart, which keeps the spacing above zero.
    return maxY > 0 ? std::max(1.0, std::ceil(maxY / 6)) : 1;
}

QString RepairsController::bottomTitle(int k) const {
    // Axis positions before the first day or after the last get no label; k counts from 1, hence
    // the k - 1 below.
    if (k < 1 || k > jobSheetData.size()) return {};
    const QDate d = QDate::fromString(jobSheetData.at(k - 1).value(QStringLiteral("date")).toString(),
                                      QStringLiteral("yyyy-MM-dd"));
    // Shows day and month without the year, and a blank for a date that can't be read.
    return d.isValid() ? d.toString(QStringLiteral("dd-MM")) : QString();
}

QString RepairsController::pieTitle(double percent) {
    // Also keeps zero and negative values away from log10 below, which has no finite result for
    // them.
    if (percent <= 0) return QStringLiteral("0%");
    // Two significant digits, never the exponent form: the whole is "100%".
    const int decimals = std::max(0, 1 - int(std::floor(std::log10(percent))));
    // For 33.3 the logarithm's floor is 1, so no decimals and "33%"; for 5.26 it is 0, so one
    // decimal and "5.3%"; for 0.456 it is -1, so two decimals and "0.46%". For 100 the sum would
    // be -1, which max lifts to 0.
    return QString::number(percent, 'f', decimals) + QLatin1Char('%');
}

// Reads a figure sent as a number or as a text, so 7 and " 7 " both give 7. Null, an object or a
// text that is no number gives 0, so one bad entry does not stop the chart.
double RepairsController::shareOf(const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    bool ok = false;
    const double v = value.toString().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

namespace {

// A line needs a quantity: the first billed spare without one, named (empty when every one has one).
QString spareWithoutQuantity(const QList<spare_part_model::SparesUsedModel>& spares) {
    // Looks only at the billable spares, the same selection the quotation's lines are built from.
    // Only an absent quantity is reported; a quantity of 0 counts as given.
    for (const spare_part_model::SparesUsedModel& spare : spare_part_model::billableSpares(spares))
        if (!spare.qty) {
            const QString name = spare.item.has_value() ? (*spare.item).name.value_or(QString()) : QString();
            return QStringLiteral("Spare %1 has no quantity")
                .arg(name.isEmpty() ? QStringLiteral("without a name") : name);
        }
    return {};
}

}  // namespace

// Returns either a sale with an empty refusal or no sale and the text to show. Nothing is sent or
// saved here, so a refusal has nothing to undo.
RepairsController::JobSheetSale RepairsController::saleForJobSheet(const JobSheetModel& jobSheet) {
    if (jobSheet.isInvoicable == false)
        return {std::nullopt, QStringLiteral("Job Sheet Is Not Ready For Invoicing, Please Check Status")};
    const QList<spare_part_model::SparesUsedModel> spares =
        jobSheet.sparesUsed.value_or(QList<spare_part_model::SparesUsedModel>{});
    if (const QString missing = spareWithoutQuantity(spares); !missing.isEmpty()) return {std::nullopt, missing};
    sale_model::SaleModel sale;
    sale.isPaid = false;
    sale.isQuotation = false;
    sale.isSaleReturn = false;
    sale.paymentStatus = QStringLiteral("due");
    sale.saleDate = QDateTime::currentDateTime();
    // The totals start at zero instead of being left unset; they are not summed from the lines
    // here.
    sale.taxableValue = sale.taxValue = sale.discount = sale.finalTotal = sale.dueAmount = sale.roundOffAmount = 0.0;
    sale.status = QString();
    sale.saleType = QString();
    // No tax treatment here: the point of sale prices the lines for the customer.
    QList<sale_model::ItemLine> lines = sale_pricing::saleLinesFromSpares(spares, QString());
    for (sale_model::ItemLine& line : lines) {
        // Every line begins with a fixed discount of 0, so no reduction is carried into the sale.
        line.lineDiscountType = QStringLiteral("fixed");
        line.lineDiscountAmount = 0.0;
    }
    sale.itemLines = lines;
    // Marks the sale as a repair and ties it to its job sheet by id and number; the servicer
    // becomes its staff.
    sale.isForRepair = true;
    sale.jobSheetId = jobSheet.id;
    sale.jobSheetNo = jobSheet.jobSheetNo;
    sale.customer = jobSheet.customer;
    sale.staff = jobSheet.servicer;
    return {sale, QString()};
}

// Returns the route chosen for the sale, or an empty text when the sale was refused, so a caller
// can tell the two apart.
QString RepairsController::createInvoiceButtonHandler(const JobSheetModel& jobSheet, bool usePosV2) {
    const JobSheetSale made = saleForJobSheet(jobSheet);
    if (!made.sale) {
        snackbarV2(AlertType::error, made.refusal);
        return {};
    }
    const QString route = usePosV2 ? QStringLiteral("/pos-v2") : QStringLiteral("/pos");
    if (Navigator* nav = Navigator::instance()) {
        // The arguments are the route, a flag and the payload, in that order. editJobSheetHandler
        // uses the same order with true and an id, so the order has to stay in step with what the
        // routes read.
        auto task = nav->pushNamed(route, QVariantList{route, false, made.sale->toJson()});
        Q_UNUSED(task);
    }
    return route;
}

RepairsController::JobSheetQuotation RepairsController::quotationForJobSheet(const JobSheetModel& jobSheet) {
    // Only an invoice that carries an id blocks the quotation; an invoice entry without one does
    // not.
    if (jobSheet.invoice.has_value() && (*jobSheet.invoice).id.has_value())
        return {std::nullopt, QStringLiteral("Job Sheet Is Already Invoiced")};
    const QList<spare_part_model::SparesUsedModel> spares =
        jobSheet.sparesUsed.value_or(QList<spare_part_model::SparesUsedModel>{});
    // Runs before any line is built, so the value_or(0.0) on the quantity below does not turn a
    // missing quantity into a line of 0.
    if (const QString missing = spareWithoutQuantity(spares); !missing.isEmpty()) return {std::nullopt, missing};
    QList<quotation_model::ItemLine> lines;
    for (const spare_part_model::SparesUsedModel& spare : spare_part_model::billableSpares(spares)) {
        quotation_model::ItemLine line;
        line.isHidden = spare.isHidden.value_or(false);
        line.product = spare.item;
        line.variationId = spare.variation;
        // Name and tax scheme come from the item; a spare without an item still becomes a line,
        // with those two left unset.
        if (spare.item.has_value()) {
            line.productName = (*spare.item).name;
            line.taxScheme = (*spare.item).taxScheme;
        }
        // A spare without a sale price is quoted at 0.
        const double price = spare.salePrice.value_or(0.0);
        // The sale's pricing path with no tax treatment, as the invoice of the same spares.
        sale_pricing::applyPrice(line, price, 0.0, spare.qty.value_or(0.0), sale_pricing::PriceMode::Inclusive,
                                 QString());
        line.lineDiscountType = QStringLiteral("fixed");
        line.lineDiscountAmount = 0.0;
        line.unitPurchasePrice = spare.cost;
        line.unitMrp = price;
        line.sellLineNote = spare.lineNote.value_or(QString());
        lines.append(std::move(line));
    }
    quotation_model::QuotationModel q;
    q.customer = jobSheet.customer;
    q.status = QString();
    q.taxableValue = q.taxValue = q.discount = q.finalTotal = q.dueAmount = q.roundOffAmount = 0.0;
    q.itemLines = lines;
    q.jobSheetId = jobSheet.id;
    q.isForRepair = true;
    q.staff = jobSheet.servicer;
    q.date = QDateTime::currentDateTime();
    q.jobSheetNo = jobSheet.jobSheetNo;
    return {q, QString()};
}

// True means the quotation was built and handed over, not that it was saved; false means the
// refusal was shown.
bool RepairsController::createEstimateButtonHandler(const JobSheetModel& jobSheet) {
    const JobSheetQuotation made = quotationForJobSheet(jobSheet);
    if (!made.quotation) {
        snackbarV2(AlertType::error, made.refusal);
        return false;
    }
    if (Navigator* nav = Navigator::instance()) {
        const QString route = QStringLiteral("/add-quotation");
        auto task = nav->pushNamed(route, QVariantList{route, false, made.quotation->toJson()});
        Q_UNUSED(task);
    }
    return true;
}

bool RepairsController::openInvoiceHandler(const JobSheetModel& jobSheet) {
    // A job sheet without an invoice and an invoice without an id both end as an empty text, so
    // one check below covers them.
    const QString id = jobSheet.invoice.has_value() ? (*jobSheet.invoice).id.value_or(QString()) : QString();
    if (id.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Invoice Not Found"));
        return false;
    }
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->pushNamed(QStringLiteral("/sale-detail"), QVariantList{id});
        Q_UNUSED(task);
    }
    return true;
}

void RepairsController::showPdfPreviewHandler(const JobSheetModel& jobSheet) {
    // An unset callback stops a debug build here; with assertions off the call does nothing.
    Q_ASSERT(openPdfPreview);
    if (openPdfPreview) openPdfPreview(jobSheet);
}

void RepairsController::editJobSheetHandler(const JobSheetModel& jobSheet) {
    // The intake form's own completion action does nothing here: the list reloads when the desk shows again.
    if (Navigator* nav = Navigator::instance()) {
        auto task =
            nav->pushNamed(QStringLiteral("/add-job-sheet"),
                           QVariantList{QStringLiteral("/add-job-sheet"), true, jobSheet.id.value_or(QString())});
        Q_UNUSED(task);
    }
}

// Finds the job sheet among the rows now loaded and passes it on. An id that is not there goes on
// as an empty job sheet, so the other overload answers "Item Not Found", after its permission
// check.
QCoro::Task<bool> RepairsController::addSparesHandler(bool isSmallScreen, QString jobSheetId,
                                                      std::function<void()> done) {
    // A copy of the list, so the iterators stay valid even if the list is replaced.
    const QList<JobSheetModel> page = jobSheetsList.value();
    const auto found = std::find_if(page.cbegin(), page.cend(),
                                    [&](const JobSheetModel& j) { return j.id.value_or(QString()) == jobSheetId; });
    JobSheetModel held;
    // The empty id is excluded because a row without an id also reads as empty and would match it.
    if (!jobSheetId.isEmpty() && found != page.cend()) held = *found;
    co_return co_await addSparesHandler(isSmallScreen, std::move(held), std::move(done));
}

// False means the form was not opened: no permission, no id, already invoiced or no callback. Once
// it was opened the result is true, even when the user closed it without saving.
QCoro::Task<bool> RepairsController::addSparesHandler(bool isSmallScreen, JobSheetModel jobSheet,
                                                      std::function<void()> done) {
    const SessionState* session = SessionState::current();
    if (!session || !session->handlePermissionCheck({QStringLiteral("JobSheet Status Update")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return false;
    }
    if (jobSheet.id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Item Not Found"));
        co_return false;
    }
    if (jobSheet.isInvoiced.value_or(false)) {
        snackbarV2(AlertType::error, QStringLiteral("Already Invoiced, Cannot Edit"));
        co_return false;
    }
    Q_ASSERT(openSparesForm);
    if (!openSparesForm) co_return false;
    QPointer<RepairsController> self(this);
    const bool saved = co_await openSparesForm(isSmallScreen, job_sheet_model::privateCopy(jobSheet));
    // Closing without a save ends here, so neither the reload nor done runs; the same holds when
    // the desk went away meanwhile.
    if (!self || !saved) co_return true;
    co_await filterHandler(false);
    // Called after the reload has ended, so the caller's action finds that load finished. It is a
    // by-value parameter kept in the coroutine and does not depend on the caller's frame.
    if (done) done();
    co_return true;
}

// Hands over this controller itself, so the editor can read the present tabs and give its result
// back through saveTabs.
void RepairsController::handleJobsheetsListTabSettings() {
    Q_ASSERT(openTabsEditor);
    if (openTabsEditor) openTabsEditor(this);
}

}  // namespace kemora
