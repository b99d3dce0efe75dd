/*
 * Loads the job sheets one server page at a time, turns each into a grid row and hands the shown
 * rows to the exports. A change of page or filter ends in getJobsheetsHandler, which builds the
 * query from the text fields and stores the answer in jobSheetsList along with the page counts.
 * Columns and row values are matched by key, so a key changed in one must change in the other.
 * Loads can overlap: m_load numbers them, and only the newest may write its result. A reset only
 * empties the fields, so its caller has to start the load that follows.
 */
#include "app/modules/repairs/repair_reports/controllers/repair_reports_controller.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/repair_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

namespace {

GridColumn repairReportColumn(const char* key, const char* title, GridColumnKind kind = GridColumnKind::text,
                              double width = 150) {
    GridColumn c;
    c.key = QString::fromLatin1(key);
    c.title = QString::fromLatin1(title);
    c.kind = kind;
    if (kind == GridColumnKind::number) {
        c.format = QStringLiteral("#,###");
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // The grid scrolls sideways rather than cutting every text short.
    c.width = {width, false};
    c.minWidth = {width, false};
    return c;
}

// A decimal with at least one digit after the point: 2 -> "2.0", 1500 -> "1500.0", 2.5 -> "2.5".
QString decimal(double v) {
    // Six fixed decimals guarantee a point in the text, so cutting zeros stops there at the
    // latest: 1500 goes from "1500.000000" to "1500." to "1500.0" and keeps its own zeros. What
    // lies past the sixth decimal is rounded away, so 0.0000004 reads "0.0".
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.append(QLatin1Char('0'));
    return s;
}

// A missing date gives an empty text; callers that want "N/A" choose it themselves. The moment is
// moved to the machine's time zone first, then shown on a 12-hour clock: 14:05 local reads "2:05
// PM".
QString when(const std::optional<QDateTime>& d) {
    return d ? d->toLocalTime().toString(QStringLiteral("dd-MM-yyyy h:mm AP")) : QString();
}

// A missing record and a record without a name both give an empty text.
template <class T>
QString nameOf(const Box<T>& box) {
    return box ? box->name.value_or(QString()) : QString();
}

QString orNa(const std::optional<QString>& v) {
    return v && !v->isEmpty() ? *v : QStringLiteral("N/A");
}

// Empty without a session or when the selected location has no id; the load is still sent, with
// that empty value.
QString locationId() {
    const SessionState* s = SessionState::current();
    return s ? s->selectedLocation.value().id.value_or(QString()) : QString();
}

}  // namespace

QList<GridColumn> repairReportColumns() {
    QList<GridColumn> c = {
        repairReportColumn("id", "ID"),
        repairReportColumn("sn", "S/n", GridColumnKind::number, 70),
        repairReportColumn("jobNo", "Job No"),
        repairReportColumn("customerName", "Customer Name"),
        repairReportColumn("phoneNumber", "Phone Number"),
        repairReportColumn("invoiceNo", "Invoice No"),
        repairReportColumn("device", "Device"),
        repairReportColumn("deviceModel", "Device Model"),
        repairReportColumn("brand", "Brand"),
        repairReportColumn("serialNumber", "Serial Number"),
        repairReportColumn("technician", "Technician"),
        repairReportColumn("status", "Status"),
        repairReportColumn("serviceType", "Service Type"),
        repairReportColumn("invoiceDate", "Invoice Date"),
        repairReportColumn("invoiceValue", "Invoice Value", GridColumnKind::number),
        repairReportColumn("invoiceItems", "Invoice Items", GridColumnKind::text, 260),
        repairReportColumn("date", "Date"),
        repairReportColumn("expDate", "Expected Delivery Date", GridColumnKind::text, 180),
        repairReportColumn("condition", "Condition Of The Product", GridColumnKind::text, 200),
        repairReportColumn("complaint", "Complaint", GridColumnKind::text, 200),
        repairReportColumn("commentByTechnician", "Comment", GridColumnKind::text, 200),
        repairReportColumn("estCost", "Estimated Cost", GridColumnKind::number),
        repairReportColumn("checkList", "Check List", GridColumnKind::text, 260),
    };
    // By index: "id" must stay first in the list above, and "sn" and "jobNo" next, for the
    // freezing below to hit the right ones.
    c[0].hidden = true;
    // "Job No" and "Invoice No" are tappable texts: drawn in the link colour.
    for (GridColumn& col : c)
        if (col.key == QLatin1String("jobNo") || col.key == QLatin1String("invoiceNo"))
            col.textColor = ThemeHelper::primaryColor().rgba();
    // The row's place and number stay at the left while the rest scrolls. Eighteen frozen columns
    // would be wider than most windows: nothing would scroll, and the grid would hold the window wide.
    for (int i = 0; i < 3; ++i) c[i].frozen = GridFrozen::start;
    return c;
}

QString repairInvoiceItemsText(const sale_model::SaleModel& invoice) {
    QStringList lines;
    if (invoice.itemLines)
        for (const sale_model::ItemLine& line : *invoice.itemLines) {
            // A missing quantity or price counts as 0: three at 250.5 print "Battery * 3.0 =>
            // 751.5", and without a price "Battery * 3.0 => 0.0".
            const double qty = line.quantity.value_or(0);
            lines << nameOf(line.product) + QStringLiteral(" * ") + decimal(qty) + QStringLiteral(" => ") +
                         decimal(qty * line.unitPrice.value_or(0));
        }
    return lines.join(QStringLiteral(" || "));
}

// The answer has three states, so an item nobody answered stays apart from one answered false.
QString repairCheckListText(const QList<job_sheet_model::CheckList>& items) {
    QStringList out;
    for (const job_sheet_model::CheckList& item : items)
        out << item.title.value_or(QString()) + QStringLiteral(": ") +
                   (item.value ? (*item.value ? QStringLiteral("true") : QStringLiteral("false"))
                               : QStringLiteral("null"));
    return out.join(QStringLiteral(" || "));
}

// The id goes to the row itself as well as to the hidden column, because jobSheetOf finds the
// record again by the row's id. Without an invoice its number, date and items read "N/A", but its
// value is 0 so that the column stays numeric. A missing estimated cost is left as an empty value
// rather than 0.
GridRow repairReportRow(const QList<GridColumn>& columns, const JobSheetModel& js, int position) {
    const QString id = js.id.value_or(QString());
    const sale_model::SaleModel* invoice = js.invoice ? &*js.invoice : nullptr;
    const auto optional = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    return makeRow(
        columns, id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), position},
         {QStringLiteral("jobNo"), js.jobSheetNo.value_or(QString())},
         {QStringLiteral("customerName"), nameOf(js.customer)},
         {QStringLiteral("phoneNumber"), js.customer ? js.customer->phone.value_or(QString()) : QString()},
         {QStringLiteral("invoiceNo"), invoice ? orNa(invoice->invoiceNo) : QStringLiteral("N/A")},
         {QStringLiteral("device"), nameOf(js.device)},
         {QStringLiteral("deviceModel"), nameOf(js.deviceModel)},
         {QStringLiteral("brand"), js.deviceModel ? nameOf(js.deviceModel->brand) : QString()},
         {QStringLiteral("serialNumber"), js.serialNumber.value_or(QString())},
         {QStringLiteral("technician"), nameOf(js.servicer)},
         {QStringLiteral("status"), orNa(js.status)},
         {QStringLiteral("serviceType"), orNa(js.serviceType)},
         {QStringLiteral("invoiceDate"), invoice ? when(invoice->saleDate) : QStringLiteral("N/A")},
         {QStringLiteral("invoiceValue"), invoice ? invoice->finalTotal.value_or(0) : 0.0},
         {QStringLiteral("invoiceItems"), invoice ? repairInvoiceItemsText(*invoice) : QStringLiteral("N/A")},
         {QStringLiteral("date"), when(js.createdAt)},
         {QStringLiteral("expDate"), js.expectedDeliveryDate ? when(js.expectedDeliveryDate) : QStringLiteral("N/A")},
         {QStringLiteral("condition"), js.conditionOfTheProduct.value_or(QString())},
         {QStringLiteral("complaint"), js.problemReportedByTheCustomer.value_or(QString())},
         {QStringLiteral("commentByTechnician"), js.commentByTechnician.value_or(QString())},
         {QStringLiteral("estCost"), optional(js.estimatedCost)},
         {QStringLiteral("checkList"),
          repairCheckListText(js.checkList.value_or(QList<job_sheet_model::CheckList>{}))}});
}

void RepairReportsController::onInit() {
    // A QCoro task starts at once and runs on after its handle is dropped. It gets as far as its
    // wait for the server before the columns are set below.
    auto task = getJobsheetsHandler();
    Q_UNUSED(task);
    getTableHead();
}

// Only ids and plain values are sent; the name texts of the pickers serve the panel alone.
QueryParams RepairReportsController::getPayload() const {
    const auto text = [](const TextController& c) { return c.text.value(); };
    QueryParams q;
    q.addIfSet(QStringLiteral("search"), text(searchController));
    q.addIfSet(QStringLiteral("servicer"), text(servicerController));
    q.addIfSet(QStringLiteral("status"), text(statusController));
    q.addIfSet(QStringLiteral("customer"), text(customerController));
    q.addIfSet(QStringLiteral("deviceModel"), text(deviceModelController));
    q.addIfSet(QStringLiteral("device"), text(deviceController));
    // With a first day but no last day, neither key is sent.
    if (!text(fromDateController).isEmpty() && !text(toDateController).isEmpty())
        q.add(QStringLiteral("from"), text(fromDateController)).add(QStringLiteral("to"), text(toDateController));
    q.addIfSet(QStringLiteral("addedBy"), text(addedByController));
    if (!text(createdFromController).isEmpty() && !text(createdToController).isEmpty())
        q.add(QStringLiteral("createdFrom"), text(createdFromController))
            .add(QStringLiteral("createdTo"), text(createdToController));
    q.addIfSet(QStringLiteral("advisor"), text(advisorController));
    q.addIfSet(QStringLiteral("type"), text(typeController));
    return q;
}

QCoro::Task<> RepairReportsController::getJobsheetsHandler() {
    // The controller may be destroyed during the wait. The pointer is tested before m_load below,
    // since reading a member of a destroyed object would be undefined.
    QPointer<RepairReportsController> self(this);
    // If page 2 is asked for as load 4 and page 3 as load 5, answer 4 finds 4 != 5 and leaves with
    // the loading flags still on; answer 5 fills the grid and clears them.
    const quint64 load = ++m_load;
    isLoading.set(true);
    stateManager.tableLoading.set(true);
    std::optional<RecordPage<JobSheetModel>> page = co_await RepairServices::getJobSheets(
        getPayload(), locationId(), QString::number(pageNo.value()), QString::number(limit.value()));
    // Only the newest load fills the grid and ends the loading; a failed one keeps the page shown.
    if (!self || load != m_load) co_return;
    if (page) {
        // The page size the server reports replaces the one asked for, so the next query and the
        // pager follow it; 25 when the answer gives none.
        limit.set(int(page->fields.perPage.value_or(25)));
        setPageCounts(*this, page->page);
        // This moves the records out of the answer, so whatever needs the whole page must read it
        // earlier.
        jobSheetsList.assign(std::move(page->page.docs));
    }
    // Cleared only after the counts are stored, because the view rebuilds its pager on this change
    // and reads them then. A failed newest load comes through here too, or the loading would never
    // end.
    isLoading.set(false);
    stateManager.tableLoading.set(false);
}

void RepairReportsController::getTableHead() {
    stateManager.tableColumns = repairReportColumns();
}

QCoro::Task<> RepairReportsController::getData(int page, int size) {
    // Both are stored first because the load reads them from the controller and takes no
    // arguments.
    pageNo.set(page);
    limit.set(size);
    co_await getJobsheetsHandler();
}

void RepairReportsController::openFilterMenuHandler() {
    Q_ASSERT(openFilterMenu);
    if (openFilterMenu) openFilterMenu(this);
}

QCoro::Task<> RepairReportsController::filterHandler(bool reset) {
    if (!reset) {
        co_await getJobsheetsHandler();
        co_return;
    }
    // Ids and picker names go together: a name left behind would show a choice that is no longer
    // sent. Nothing here waits, so every field is empty when the call returns.
    for (TextController* c :
         {&searchController, &servicerController, &statusController, &customerController, &deviceModelController,
          &deviceController, &fromDateController, &toDateController, &addedByController, &createdFromController,
          &createdToController, &advisorController, &typeController, &customerNameController, &deviceNameController,
          &deviceModelNameController, &servicerNameController, &addedByNameController, &advisorNameController})
        c->clear();
}

// The result points into jobSheetsList and must be used at once, as the next load replaces the
// records. Null when the id is not on the current page.
const JobSheetModel* RepairReportsController::jobSheetOf(const QString& id) const {
    for (const JobSheetModel& js : jobSheetsList)
        if (js.id.value_or(QString()) == id) return &js;
    return nullptr;
}

GridSnapshot RepairReportsController::exportSnapshot() const {
    GridSnapshot live = stateManager.gridState();
    // Rows are built from the page only when the grid has none and no filter is set. A grid filter
    // that matches nothing must export nothing, not the whole page.
    if (live.rows.isEmpty() && live.filters.isEmpty() && !jobSheetsList.isEmpty()) {
        for (qsizetype i = 0; i < jobSheetsList.size(); ++i)
            live.rows.append(repairReportRow(stateManager.tableColumns, jobSheetsList.at(i), int(i) + 1));
    }
    return live;
}

QCoro::Task<> RepairReportsController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    // The snapshot is taken before the export can wait for anything, so a page change meanwhile
    // does not alter it.
    co_await ExportHelper().plutoToExcel(QStringLiteral("Repair"), exportSnapshot(),
                                         {QStringLiteral("invoiceValue"), QStringLiteral("estCost")}, business);
}

QCoro::Task<> RepairReportsController::exportToPdf() {
    // The binding sets this right after construction. Where assertions are compiled out, a missing
    // function makes the call do nothing.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Repair"), exportSnapshot());
}

}  // namespace kemora
