#include "app/modules/hrm/kit/controllers/hrm_punchings_controller.h"

#include "app/data/api/services/hrm_services.h"
#include "app/helpers/lookup_helpers.h"
#include "app/modules/hrm/kit/controllers/hrm_grid_column.h"
#include "app/modules/hrm/kit/controllers/hrm_page_load.h"
#include "app/session/session_state.h"

#include <QPointer>

namespace kemora {

QList<GridColumn> hrmPunchingColumns() {
    GridColumn id = hrmGridColumn("id", "ID", {0, true});
    id.hidden = true;
    GridColumn sn = hrmGridColumn("sn", "S/n", {80, false});
    sn.kind = GridColumnKind::number;
    sn.format = QStringLiteral("#,###");
    sn.alignment = Qt::AlignCenter;
    GridColumn user = hrmGridColumn("user", "Staff", {20, true});
    user.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return {id,
            sn,
            user,
            hrmGridColumn("date", "Date", {20, true}),
            hrmGridColumn("image", "Image", {10, true}),
            hrmGridColumn("type", "Type", {20, true}),
            hrmGridColumn("mode", "Mode", {20, true}),
            hrmGridColumn("location", "Location", {12, true})};
}

QString punchDateText(const HrmAttendancePunchModel& punch) {
    return punch.date ? punch.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm AP")) : QString();
}

QString punchStaffName(const HrmAttendancePunchModel& punch) {
    if (!punch.userData) return QString();
    return punch.userData->firstName.value_or(QString()) + QLatin1Char(' ') +
           punch.userData->lastName.value_or(QString());
}

GridRow hrmPunchingRow(const QList<GridColumn>& columns, const HrmAttendancePunchModel& p, qsizetype index,
                       const QList<LocationModel>& locations) {
    const QString id = p.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), qint64(index + 1)},
                    {QStringLiteral("user"), punchStaffName(p)},
                    {QStringLiteral("date"), punchDateText(p)},
                    {QStringLiteral("image"), p.image.value_or(QString())},
                    {QStringLiteral("type"), p.type.value_or(QString())},
                    {QStringLiteral("mode"), p.mode.value_or(QString()).toUpper()},
                    {QStringLiteral("location"), locationNameFromId(locations, p.location.value_or(QString()))}});
}

void HrmPunchingsController::onInit() {
    if (const SessionState* s = SessionState::current()) {
        const LocationModel here = s->selectedLocation.value();
        if (here.id) selectedLocations.append(MultiSelectItem{here.name.value_or(QString()), *here.id});
    }
    grid.tableColumns = hrmPunchingColumns();
}

QueryParams HrmPunchingsController::query() const {
    QStringList ids;
    for (const MultiSelectItem& item : selectedLocations) ids << item.value.toString();
    QueryParams q;
    q.add(QStringLiteral("location"), ids.join(QLatin1Char(',')));
    q.add(QStringLiteral("pageNo"), qint64(pageNo())).add(QStringLiteral("limit"), qint64(limit()));
    q.addIfSet(QStringLiteral("user"), selectedStaffId());
    if (!fromDateText.text().isEmpty() && !toDateText.text().isEmpty())
        q.add(QStringLiteral("from"), fromDateText.text()).add(QStringLiteral("to"), toDateText.text());
    return q;
}

QCoro::Task<> HrmPunchingsController::getPunchData() {
    co_await loadHrmPage(this, &HrmPunchingsController::punchList, &HrmPunchingsController::m_generation,
                         [this] { return HrmServices::getAllPunchings(query()); });
}

QCoro::Task<> HrmPunchingsController::getData(int page, int size) {
    pageNo = page;
    limit = size;
    co_await getPunchData();
}

void HrmPunchingsController::openFilterMenuHandler() {
    Q_ASSERT(openFilter);
    if (openFilter) openFilter(this);
}

QCoro::Task<> HrmPunchingsController::filterHandler(bool reset) {
    if (reset) {
        staffSearchText.clear();
        fromDateText.clear();
        toDateText.clear();
        selectedStaffId = QString();
        selectedShiftId = QString();
    }
    co_await getPunchData();
}

void HrmPunchingsController::toggleView() {
    viewType = viewType() == 0 ? 1 : 0;
}

}  // namespace kemora
