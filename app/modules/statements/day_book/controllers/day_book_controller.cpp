/*
 * Loads the day book's entries, defines how they become grid rows, exports the grid and opens the
 * page behind a voucher number. onInit fills in the columns, dates and location before it starts
 * getReports, which reads those fields back through reportQuery. Each load takes a number from
 * m_load, by which a late answer is recognised and dropped. dayBookColumns and dayBookRow are tied
 * by their cell keys, so a key renamed in one must be renamed in the other. PDF export and the
 * filter panel go through function members set from outside.
 */
#include "app/modules/statements/day_book/controllers/day_book_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/statements/kit/controllers/statement_actions.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"

#include <QJsonObject>
#include <QLocale>
#include <QPointer>

namespace kemora {

QList<GridColumn> dayBookColumns() {
    // Both widths carry the flag true, which marks them as percentages; minPercent is the lower
    // limit.
    auto col = [](const QString& key, const QString& title, double minPercent, double percent) {
        GridColumn c{.key = key, .title = title};
        c.width = {percent, true};
        c.minWidth = {minPercent, true};
        return c;
    };
    // Captures col by reference, which holds because both lambdas are used only inside this
    // function. The footer flag decides whether the column is summed; By Adj passes false and gets
    // no total.
    auto money = [&col](const QString& key, const QString& title, bool footer) {
        GridColumn c = col(key, title, 10, 20);
        c.kind = GridColumnKind::number;
        c.format = QStringLiteral("#,###.##");
        if (footer) c.footer = GridFooter::sum;
        return c;
    };
    GridColumn sn = col(QStringLiteral("sn"), QStringLiteral("S.No"), 10, 10);
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    // Hidden, yet kept as a column so that a row carries its record's id.
    GridColumn id = col(QStringLiteral("id"), QStringLiteral("id"), 0, 0);
    id.hidden = true;
    GridColumn date = col(QStringLiteral("date"), QStringLiteral("Date"), 15, 25);
    date.frozen = GridFrozen::start;
    date.titleAlignment = Qt::AlignCenter;
    // The label for the sums sits in this column, which is frozen at the start and so stays in
    // view while the amounts scroll.
    date.footer = GridFooter::text;
    date.footerText = QStringLiteral("Total");
    // Inward and outward remain plain columns with no number format and no footer sum.
    GridColumn inward = col(QStringLiteral("inward"), QStringLiteral("Inward Amount / Qty"), 10, 25);
    inward.titleAlignment = Qt::AlignCenter;
    GridColumn outward = col(QStringLiteral("outward"), QStringLiteral("Outward Amount / Qty"), 10, 25);
    outward.titleAlignment = Qt::AlignCenter;
    GridColumn paymentType = col(QStringLiteral("paymentType"), QStringLiteral("Payment Type"), 10, 20);
    paymentType.hidden = true;
    return {sn,
            id,
            date,
            col(QStringLiteral("voucherNo"), QStringLiteral("Voucher No"), 20, 20),
            col(QStringLiteral("refNo"), QStringLiteral("Ref No"), 15, 15),
            col(QStringLiteral("type"), QStringLiteral("Type"), 10, 20),
            col(QStringLiteral("accounts"), QStringLiteral("Accounts"), 10, 20),
            col(QStringLiteral("voucherValue"), QStringLiteral("Voucher Value"), 13, 20),
            inward,
            outward,
            paymentType,
            money(QStringLiteral("byBank"), QStringLiteral("By Bank"), true),
            money(QStringLiteral("byCash"), QStringLiteral("By Cash"), true),
            money(QStringLiteral("byAdvanceBalance"), QStringLiteral("By Advance Balance"), true),
            money(QStringLiteral("byDue"), QStringLiteral("Due"), true),
            money(QStringLiteral("byAdj"), QStringLiteral("By Adj"), false),
            col(QStringLiteral("description"), QStringLiteral("Description"), 20, 20)};
}

GridRow dayBookRow(const QList<GridColumn>& columns, const LedgerAioItemModel& e, qsizetype index) {
    // A missing amount becomes an empty string, not 0, so a blank cell can be told from a real
    // zero.
    auto num = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QString()); };
    // A missing party or name gives an empty string, so an entry with only a receiving party
    // "Rent" reads " => Rent".
    auto party = [](const Box<ledger_aio_item_model::From>& p) { return p ? p->name.value_or(QString()) : QString(); };
    const QString id = e.id.value_or(QString());
    // The row key is the entry's id, or its index as text when it has none, so entries without ids
    // do not share one empty key. At index 3 such a row has the key "3" while its S.No is 4.
    return makeRow(
        columns, id.isEmpty() ? QString::number(index) : id,
        {{QStringLiteral("id"), id},
         {QStringLiteral("sn"), double(index + 1)},
         {QStringLiteral("date"),
          e.date ? QLocale(QLocale::English).toString(e.date->toLocalTime(), QStringLiteral("dd-MM-yyyy h:mm AP"))
                 : QString()},
         {QStringLiteral("voucherNo"), e.voucherNo.value_or(QString())},
         {QStringLiteral("refNo"), e.refNo.value_or(QString())},
         {QStringLiteral("voucherValue"), num(e.voucherValue)},
         {QStringLiteral("paymentType"), e.paymentType.value_or(QString())},
         {QStringLiteral("byCash"), num(e.byCash)},
         {QStringLiteral("byBank"), num(e.byBank)},
         {QStringLiteral("byAdj"), num(e.byAdj)},
         {QStringLiteral("byAdvanceBalance"), num(e.byAdvanceBalance)},
         {QStringLiteral("byDue"), num(e.byDue)},
         {QStringLiteral("inward"), num(e.inward)},
         {QStringLiteral("outward"), num(e.outward)},
         {QStringLiteral("type"), e.type ? e.type->toUpper() : QStringLiteral("NULL")},
         {QStringLiteral("accounts"), QString(party(e.from) + QStringLiteral(" => ") + party(e.to))},
         {QStringLiteral("description"), e.description.value_or(QStringLiteral("N/A"))}});
}

void DayBookController::onInit() {
    // The entries live in dayBookEntries and not in the grid state, so the grid is given a way to
    // ask for their count.
    grid.heldRowCount = [this] { return dayBookEntries.size(); };
    createdAt = timing::now();
    getTableHead();
    const QString today = createdAt.date().toString(QStringLiteral("dd-MM-yyyy"));
    fromDateController.setText(today);
    toDateController.setText(today);
    // Without a session no location is selected, and the load started below then stops at its
    // location check.
    if (const SessionState* s = SessionState::current()) {
        const LocationModel& l = s->selectedLocation.value();
        selectedLocations.append(MultiSelectItem{.key = l.name.value_or(QString()), .value = l.id.value_or(QString())});
    }
    // Comes last because the load reads the dates and locations set above. It is started without
    // waiting, as onInit is not a coroutine.
    fire(getReports());
}

QueryParams DayBookController::reportQuery() const {
    return statements_kit::periodQuery(fromDateController.text.value(), toDateController.text.value(),
                                       selectedLocations.value());
}

QCoro::Task<> DayBookController::getReports() {
    QPointer<DayBookController> self(this);
    if (fromDateController.text.value().isEmpty() || toDateController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select date range"));
        co_return;
    }
    if (selectedLocations.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please select at least one location"));
        co_return;
    }
    // Numbered only after both checks have passed, so a refused call does not cancel a load
    // already under way.
    const quint64 load = ++m_load;
    grid.tableLoading.set(true);
    std::optional<QList<LedgerAioItemModel>> list = co_await ReportsServices::getDayBook(reportQuery());
    // If load 1 is still waiting when load 2 starts, m_load is 2 and the answer to load 1 is
    // dropped. It also leaves tableLoading set, because load 2 is still running and will clear it.
    if (!self || load != m_load) co_return;
    // A failed request gives no list, so the earlier rows stay while the loading mark is still
    // taken down.
    if (list) dayBookEntries.assign(std::move(*list));
    grid.tableLoading.set(false);
}

void DayBookController::getTableHead() {
    grid.tableColumns = dayBookColumns();
}

// Exports the grid's own state along with the names of the fields that have footer totals. Without
// a session the business name is empty.
QCoro::Task<> DayBookController::exportToCsv() {
    const SessionState* s = SessionState::current();
    co_await ExportHelper().plutoToExcel(QStringLiteral("Day Book Report"), grid.gridState(),
                                         footerTotalFields(grid.tableColumns),
                                         s ? s->business.value().name.value_or(QString()) : QString());
}

QCoro::Task<> DayBookController::exportToPdf() {
    // The assert stops a debug build when the hook was not set; where asserts are compiled out,
    // the test below turns the call into a no-op.
    Q_ASSERT(exportPdf);
    if (exportPdf) co_await exportPdf(QStringLiteral("Day Book Report"), grid.gridState());
}

void DayBookController::openFilterMenuHandler() {
    Q_ASSERT(openFilterPanel);
    if (openFilterPanel) openFilterPanel(this);
}

QCoro::Task<> DayBookController::resetFilters() {
    fromDateController.clear();
    toDateController.clear();
    co_await getReports();
}

// Lowercases the type first, because dayBookRow shows it in capitals: "SALE" from a cell still
// matches "sale". A missing type is shown as "NULL", which matches no case and gives no route.
std::optional<std::pair<QString, QVariant>> DayBookController::voucherRoute(const QString& id, const QString& type) {
    const QString t = type.toLower();
    // These three types share one details page, which gets an object with the id under "_id"; the
    // sale and purchase pages get the bare id.
    if (t == u"payment" || t == u"receipt" || t == u"journal")
        return std::pair{QStringLiteral("/voucher-details"),
                         QVariant(QVariantList{QJsonObject{{QStringLiteral("_id"), id}}})};
    if (t == u"sale") return std::pair{QStringLiteral("/sale-detail"), QVariant(QVariantList{id})};
    if (t == u"purchase") return std::pair{QStringLiteral("/purchase-detail"), QVariant(QVariantList{id})};
    if (t == u"expensepurchase")
        return std::pair{QStringLiteral("/expense-purchase-detail"), QVariant(QVariantList{id})};
    // This page's arguments begin with its own route name, followed by true and the id, so their
    // order matters.
    if (t == u"stockjournal")
        return std::pair{QStringLiteral("/add-stock-journal"),
                         QVariant(QVariantList{QStringLiteral("/add-stock-journal"), true, id})};
    return std::nullopt;
}

void DayBookController::handleVoucherNoOnClick(const QString& id, const QString& type) {
    const auto route = voucherRoute(id, type);
    // A type without a page makes the click do nothing.
    if (!route) return;
    if (Navigator* nav = Navigator::instance()) fire(nav->pushNamed(route->first, route->second));
}

}  // namespace kemora
