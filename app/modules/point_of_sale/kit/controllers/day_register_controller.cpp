/*
 * Loads the day registers into a grid that filters, sorts and pages them in memory, and opens or
 * closes the register of the session. The date range is applied while loading, so a new range
 * takes effect with the next load; text filter, sorting and paging work on the rows already held.
 * One function turns a record into cell text, and the grid rows, the filter and the text sort
 * share it. Opening and closing update the register kept in the session even if this controller is
 * gone when the answer arrives.
 */
#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/helpers/form_helper.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

namespace kemora {

namespace {

// An absent text becomes JSON null, which the server can tell apart from an empty string.
QJsonValue registerText(const std::optional<QString>& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}

QString locationIdOfSession() {
    const SessionState* s = SessionState::current();
    return s ? s->selectedLocation.value().id.value_or(QString()) : QString();
}

// Sort key of a cell: numbers and dates compare as numbers, the rest as text.
QVariant registerSortValue(const DayRegisterModel& r, const QString& key, int sn) {
    if (key == "sn") return sn;
    if (key == "startDate") return r.startDate ? r.startDate->toMSecsSinceEpoch() : qint64(0);
    // A register that is still open has no end date and gets the largest possible key, so it sorts
    // after every closed one in ascending order. A missing start date gets 0 instead.
    if (key == "endDate") return r.endDate ? r.endDate->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    if (key == "open") return r.openingBalance.value_or(0);
    if (key == "close") return r.closingBalance.value_or(0);
    return DayRegisterController::cellText(r, key, sn);
}

}  // namespace

const QStringList& DayRegisterController::columnKeys() {
    static const QStringList keys{"id", "sn", "startDate", "endDate", "open", "close", "addedBy", "action"};
    return keys;
}

// A key that is not in the map gives an empty title.
QString DayRegisterController::columnTitle(const QString& key) {
    static const QHash<QString, QString> titles{
        {"id", "ID"},        {"sn", "S/n"},        {"startDate", "Start Date"}, {"endDate", "End Date"},
        {"open", "Opening"}, {"close", "Closing"}, {"addedBy", "Added By"},     {"action", "•••"}};
    return titles.value(key);
}

// The text of one cell as the filter sees it. The running number comes from the caller because a
// record does not know its position. A closing balance of 1234.5 reads "1235": rounded to a whole
// number, with no separator. The action column and unknown keys give an empty text.
QString DayRegisterController::cellText(const DayRegisterModel& r, const QString& key, int sn) {
    if (key == "id") return r.id.value_or(QString());
    if (key == "sn") return formatNumberPattern(sn, "#,###");
    if (key == "startDate") return r.startDate ? r.startDate->toString("dd-MM-yyyy") : QString();
    if (key == "endDate") return r.endDate ? r.endDate->toString("dd-MM-yyyy") : QStringLiteral("Not Closed Yet");
    if (key == "open") return formatNumberPattern(r.openingBalance.value_or(0), "#,###.##");
    // Whole numbers without grouping, unlike the opening balance.
    if (key == "close") return QString::number(qRound64(r.closingBalance.value_or(0)));
    if (key == "addedBy") return r.addedBy ? r.addedBy->name.value_or(QString()) : QString();
    return {};
}

QList<GridColumn> DayRegisterController::registerColumns() {
    auto column = [](const QString& key, GridColumnKind kind, double percent) {
        GridColumn c;
        c.key = key;
        c.title = columnTitle(key);
        c.kind = kind;
        c.width = c.minWidth = {percent, true};
        return c;
    };
    // The id is hidden from view but stays among the columns, and the filter still searches its
    // text.
    GridColumn id = column("id", GridColumnKind::text, 10);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", GridColumnKind::number, 10);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    // The register's opening in green, its closing in orange.
    constexpr QRgb green = 0xFF2E9D4D, orange = 0xFFF6761A;
    GridColumn start = column("startDate", GridColumnKind::text, 25);
    start.textColor = green;
    start.frozen = GridFrozen::start;
    start.alignment = start.titleAlignment = Qt::AlignCenter;
    GridColumn end = column("endDate", GridColumnKind::text, 25);
    end.textColor = orange;
    end.frozen = GridFrozen::start;
    end.alignment = end.titleAlignment = Qt::AlignCenter;
    GridColumn open = column("open", GridColumnKind::number, 20);
    open.format = QStringLiteral("#,###.##");
    open.textColor = green;
    GridColumn close = column("close", GridColumnKind::number, 20);
    close.textColor = orange;
    // Whole numbers without grouping, unlike the opening balance.
    close.formatter = [](const QVariant& v, const GridRow&) { return QString::number(qRound64(v.toDouble())); };
    GridColumn added = column("addedBy", GridColumnKind::text, 25);
    added.alignment = added.titleAlignment = Qt::AlignCenter;
    GridColumn action = column("action", GridColumnKind::number, 20);
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    // This column has no value of its own, as rowOf leaves its cell empty, so there is nothing to
    // sort or filter by.
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return {id, sn, start, end, open, close, added, action};
}

// The columns are built once and reused for every row. Balances go in as numbers so that the
// columns can format them, while the dates go in as finished text. The index counts from 0 and the
// shown number from 1.
GridRow DayRegisterController::rowOf(const DayRegisterModel& r, qsizetype index) {
    static const QList<GridColumn> columns = registerColumns();
    const int sn = int(index) + 1;
    return makeRow(columns, r.id.value_or(QString()),
                   {{"id", r.id.value_or(QString())},
                    {"sn", sn},
                    {"startDate", cellText(r, "startDate", sn)},
                    {"endDate", cellText(r, "endDate", sn)},
                    {"open", r.openingBalance.value_or(0)},
                    {"close", r.closingBalance.value_or(0)},
                    {"addedBy", cellText(r, "addedBy", sn)},
                    {"action", QVariant()}});
}

// The load is started and not awaited, so the grid has its columns and the balance fields their
// "0" while the rows are still on their way.
void DayRegisterController::onInit() {
    grid.tableColumns = registerColumns();
    openingBalanceController.setText("0");
    closingBalanceController.setText("0");
    getRegisters();
}

QCoro::Task<> DayRegisterController::getRegisters() {
    QPointer<DayRegisterController> self(this);
    isLoading.set(true);
    grid.tableLoading.set(true);
    auto call = PosServices::getDayRegisters();
    const std::optional<QList<DayRegisterModel>> list = co_await std::move(call);
    if (!self) co_return;
    if (list) {
        const QDate from = QDate::fromString(fromDateController.text.value(), QStringLiteral("dd-MM-yyyy"));
        const QDate to = QDate::fromString(toDateController.text.value(), QStringLiteral("dd-MM-yyyy"));
        QList<DayRegisterModel> kept;
        for (const DayRegisterModel& r : *list) {
            // The range applies only when both dates can be read; with one missing, everything is
            // kept. Both ends are included: from the 5th to the 7th keeps the 5th and the 7th and
            // drops the 8th. The start is converted to local time first, so a register opened near
            // midnight counts on the user's day. One without a start date is dropped while a range
            // is set.
            if (from.isValid() && to.isValid()) {
                const QDate day = r.startDate ? r.startDate->toLocalTime().date() : QDate();
                if (!day.isValid() || day < from || day > to) continue;
            }
            kept << r;
        }
        registers.assign(kept);
        // "All" is stored as a row count, so it has to follow the new list; the old count would
        // cut off added rows.
        if (pageSizeChoice.value() == "All") pageSize.set(static_cast<int>(kept.size()));
    } else {
        // On failure the rows of the last successful load stay in place. The loading flags below
        // are cleared in either case.
        snackbarV2(AlertType::error, QStringLiteral("something went rong with registers"));
    }
    isLoading.set(false);
    grid.tableLoading.set(false);
}

QString DayRegisterController::dateRangeText() const {
    const QString from = fromDateController.text.value();
    const QString to = toDateController.text.value();
    if (from.isEmpty() || to.isEmpty()) return {};
    return QStringLiteral("(") + from + QStringLiteral(" to ") + to + QStringLiteral(")");
}

void DayRegisterController::setDateRange(const QString& from, const QString& to) {
    fromDateController.setText(from);
    toDateController.setText(to);
    // The counter's value means nothing in itself; changing it tells the label to read the range
    // text again.
    dateLabel.set(dateLabel.value() + 1);
}

// Clearing the dates alone would not bring back the dropped rows, because the filter runs during
// the load. Hence the reload, which is awaited here.
QCoro::Task<> DayRegisterController::resetFilter() {
    setDateRange(QString(), QString());
    co_await getRegisters();
}

// Gives one page of positions in the register list, after filtering, then sorting, then slicing.
// Positions are returned instead of records, so a row keeps its running number i + 1 however it is
// filtered or sorted. Pages count from 1.
DayRegisterController::Page DayRegisterController::fetch(int page, const QString& sortKey, bool descending,
                                                         const QString& filter) const {
    const QList<DayRegisterModel>& all = registers.value();
    QList<int> working;
    for (int i = 0; i < all.size(); ++i) {
        if (filter.isEmpty()) {
            working << i;
            continue;
        }
        for (const QString& key : columnKeys()) {
            // The search is over the shown text, so "not closed" finds registers without an end
            // date. The first matching column settles it, which keeps a row from being listed
            // twice.
            if (cellText(all[i], key, i + 1).contains(filter, Qt::CaseInsensitive)) {
                working << i;
                break;
            }
        }
    }
    if (!sortKey.isEmpty()) {
        // The sort is stable, so rows with equal keys keep their order in the list, in both
        // directions. Descending swaps the test instead of reversing the result, which would turn
        // equal rows around.
        std::stable_sort(working.begin(), working.end(), [&](int a, int b) {
            const QVariant va = registerSortValue(all[a], sortKey, a + 1),
                           vb = registerSortValue(all[b], sortKey, b + 1);
            const auto order = QVariant::compare(va, vb);
            return descending ? order == QPartialOrdering::Greater : order == QPartialOrdering::Less;
        });
    }
    Page out;
    const int size = pageSize.value();
    const int n = static_cast<int>(working.size());
    // "All" over no rows leaves a size of 0: one empty page instead of a division by zero.
    if (size <= 0) {
        out.totalPages = n > 0 ? 1 : 0;
        out.rows = working;
        return out;
    }
    // Rounds up: 23 rows at 10 a page give (23 + 9) / 10 = 3 pages. Page 3 starts at 20 and ends
    // at min(23, 30) = 23, so it has three rows. A page below 1 is read as the first, and one past
    // the end gives no rows.
    out.totalPages = (n + size - 1) / size;
    const int start = std::max(0, (page - 1) * size);
    const int end = std::min(n, start + size);
    for (int i = start; i < end; ++i) out.rows << working[i];
    return out;
}

// An unknown choice is ignored. "All" takes the number of rows held now, and getRegisters renews
// it after a load as long as the choice stands.
void DayRegisterController::setPageSizeChoice(const QString& choice) {
    if (!pageSizeChoices.contains(choice)) return;
    pageSize.set(choice == "All" ? static_cast<int>(registers.value().size()) : choice.toInt());
    pageSizeChoice.set(choice);
}

// Loose enough for a number still being typed: "", "." and "12." pass. A sign, a second point or a
// letter does not.
bool DayRegisterController::isBalanceInput(const QString& text) {
    static const QRegularExpression allowed(QStringLiteral("^\\d*\\.?\\d*$"));
    return allowed.match(text).hasMatch();
}

// The pattern is tested first, so "-5" and "1e3" are refused before the text is read as a number.
std::optional<double> DayRegisterController::balanceValue(const QString& text) {
    const QString t = text.trimmed();
    if (!isBalanceInput(t)) return std::nullopt;
    return readRequiredDecimalText(t);
}

QCoro::Task<bool> DayRegisterController::openRegister() {
    QPointer<DayRegisterController> self(this);
    const std::optional<double> opening = balanceValue(openingBalanceController.text.value());
    if (!opening) {
        snackbarV2(AlertType::error, QStringLiteral("Enter a valid Opening Balance"));
        co_return false;
    }
    // Every key of the record is sent, with null for those that have no value here; the location
    // and the opening balance carry the data.
    const QJsonObject body{{"_id", QJsonValue()},
                           {"business", QJsonValue()},
                           {"location", locationIdOfSession()},
                           {"startDate", QJsonValue()},
                           {"endDate", QJsonValue()},
                           {"openingBalance", *opening},
                           {"closingBalance", QJsonValue()},
                           {"addedBy", QJsonValue()}};
    auto call = PosServices::openDayRegister(body);
    const std::optional<DayRegisterModel> opened = co_await std::move(call);
    if (!opened) co_return false;
    // The register returned by the server becomes the session's current one, and closeRegister
    // later takes its id from there. This comes before the check of the controller because the
    // session does not depend on this screen.
    if (SessionState* s = SessionState::current()) s->dayRegister.set(*opened);
    if (self) openingBalanceController.setText("0");
    co_return true;
}

QCoro::Task<bool> DayRegisterController::closeRegister() {
    QPointer<DayRegisterController> self(this);
    const std::optional<double> closing = balanceValue(closingBalanceController.text.value());
    if (!closing) {
        snackbarV2(AlertType::error, QStringLiteral("Enter a valid Closing Balance"));
        co_return false;
    }
    SessionState* s = SessionState::current();
    // The register to close is the one held by the session, not a row picked in the grid. Without
    // a session or an id, null is sent.
    const std::optional<QString> id = s ? s->dayRegister.value().id : std::nullopt;
    const QJsonObject body{{"_id", registerText(id)},           {"business", QJsonValue()},
                           {"location", locationIdOfSession()}, {"startDate", QJsonValue()},
                           {"endDate", QJsonValue()},           {"openingBalance", QJsonValue()},
                           {"closingBalance", *closing},        {"addedBy", QJsonValue()}};
    auto call = PosServices::closeDayRegister(body);
    const bool closed = co_await std::move(call);
    if (!closed) co_return false;
    // The session is looked up again, since the pointer taken before the await may no longer be
    // valid. An empty record replaces the closed register, so its id is not used again.
    if (SessionState* now = SessionState::current()) now->dayRegister.set(DayRegisterModel{});
    if (self) closingBalanceController.setText("0");
    co_return true;
}

}  // namespace kemora
