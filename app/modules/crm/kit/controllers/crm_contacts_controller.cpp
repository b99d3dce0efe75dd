#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/helpers/avathar_helper.h"
#include "app/helpers/export/export_helper.h"
#include "app/session/session_state.h"

#include <QPainter>
#include <QPointer>

namespace kemora {

void CrmContactsController::onInit() {
    getTableHead();
    grid.heldRowCount = [this] { return contacts.size(); };
    auto task = getAllContact();
    Q_UNUSED(task);
}

void CrmContactsController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    columns.clear();
    columns << GridColumn{.key = QStringLiteral("id"), .title = QStringLiteral("ID"), .hidden = true, .frozen = GridFrozen::start,
                          .width = {0, false}, .minWidth = {0, false}, .columnMenu = false};
    columns << GridColumn{.key = QStringLiteral("sn"), .title = QStringLiteral("S/n"), .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"), .frozen = GridFrozen::start, .width = {10, true}, .minWidth = {10, true},
                          .alignment = Qt::AlignCenter, .titleAlignment = Qt::AlignCenter, .footer = GridFooter::checkedCount,
                          .footerText = QStringLiteral("Selected : ")};
    // The name after a round badge of its initials.
    const GridCellPainter avatar = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
        const QString name = value.toString();
        if (name.trimmed().isEmpty()) return;
        const QRect badge(cell.left() + 6, cell.center().y() - 12, 24, 24);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QList<QColor>& colors = AvatharHelper::colors();
        p.setPen(Qt::NoPen);
        p.setBrush(colors.at(int(qHash(name) % uint(colors.size()))));
        p.drawEllipse(badge);
        QFont f = p.font();
        QFont text = f;
        text.setPixelSize(15);
        f.setPixelSize(10);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, AvatharHelper::initials(name));
        p.restore();
        p.save();
        p.setFont(text);
        const QRect rest = cell.adjusted(36, 0, -4, 0);
        p.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(name, Qt::ElideRight, rest.width()));
        p.restore();
    };
    columns << GridColumn{.key = QStringLiteral("name"), .title = QStringLiteral("Name"), .frozen = GridFrozen::start,
                          .width = {250, false}, .minWidth = {250, false}, .titleAlignment = Qt::AlignCenter, .painter = avatar};
    columns << GridColumn{.key = QStringLiteral("phone"), .title = QStringLiteral("Phone"), .width = {200, false}};
    columns << GridColumn{.key = QStringLiteral("email"), .title = QStringLiteral("Email"), .width = {200, false}};
    columns << GridColumn{.key = QStringLiteral("addedBy"), .title = QStringLiteral("Added By"), .width = {200, false}};
}

QString CrmContactsController::fullName(const CrmContactModel& contact) {
    return contact.firstName.value_or(QString()) + QLatin1Char(' ') + contact.lastName.value_or(QString());
}

GridRow CrmContactsController::contactRow(const CrmContactModel& contact, int position) const {
    const QString id = contact.id.value_or(QString());
    const QString phone = contact.phone.value_or(QString());
    const QString email = contact.email.value_or(QString());
    return makeRow(grid.tableColumns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), fullName(contact)},
                    {QStringLiteral("phone"), phone.isEmpty() ? QStringLiteral("N/A") : phone},
                    {QStringLiteral("email"), email.isEmpty() ? QStringLiteral("N/A") : email},
                    {QStringLiteral("addedBy"), contact.addedBy ? contact.addedBy->name.value_or(QString()) : QString()}});
}

QCoro::Task<> CrmContactsController::exportToCsv() {
    const SessionState* s = SessionState::current();
    const QString business = s ? s->business.value().name.value_or(QString()) : QString();
    co_await ExportHelper().plutoToExcel(QStringLiteral("CRM Contacts"), grid.gridState(), {}, business);
}

QCoro::Task<> CrmContactsController::exportToPdf() {
    if (exportPdf) co_await exportPdf(QStringLiteral("CRM Contacts"), grid.gridState());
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
    if (!self || generation != m_generation) co_return;
    if (answer) {
        const Page<CrmContactModel> page = co_await services::pageInBackground<CrmContactModel>(*answer);
        if (!self || generation != m_generation) co_return;
        contacts.assign(page.docs);
        limit.set(page.perPage > 0 ? int(page.perPage) : 25);
        setPageCounts(*this, page);
    }
    isLoading.set(false);
}

}  // namespace kemora
