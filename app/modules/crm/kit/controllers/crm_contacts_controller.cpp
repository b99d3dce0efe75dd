/*
 * Pages through the CRM contacts, turns them into grid rows, exports the grid and runs the batch
 * update. The page number and limit are the state each load reads, and a load that succeeds
 * replaces the list and the counts together. Ticked ids and typed values are kept apart from the
 * contacts and are combined with them only when the request bodies are built. The coroutines that
 * wait on the contact services check that the controller still exists before they use its members
 * again.
 */
#include "app/modules/crm/kit/controllers/crm_contacts_controller.h"

#include "app/data/api/api_path.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/helpers/avathar_helper.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/crm/kit/controllers/add_contact_controller.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>

#include <QPainter>
#include <QPointer>

namespace kemora {

// The columns come first because contactRow() builds its rows against them. The load is started
// without waiting for it.
void CrmContactsController::onInit() {
    getTableHead();
    grid.heldRowCount = [this] { return contacts.size(); };
    auto task = getAllContact();
    Q_UNUSED(task);
}

void CrmContactsController::getTableHead() {
    QList<GridColumn>& columns = grid.tableColumns;
    // Clearing first lets this run again without doubling the columns.
    columns.clear();
    columns << hiddenIdColumn(false);
    columns << GridColumn{.key = QStringLiteral("sn"),
                          .title = QStringLiteral("S/n"),
                          .kind = GridColumnKind::number,
                          .format = QStringLiteral("#,###"),
                          .frozen = GridFrozen::start,
                          .width = {10, true},
                          .minWidth = {10, true},
                          .alignment = Qt::AlignCenter,
                          .titleAlignment = Qt::AlignCenter,
                          .footer = GridFooter::checkedCount,
                          .footerText = QStringLiteral("Selected : ")};
    // The name after a round badge of its initials.
    const GridCellPainter avatar = [](QPainter& p, const QRect& cell, const QVariant& value, const GridRow&) {
        const QString name = value.toString();
        // A contact without names arrives as a single blank from fullName(), so the test trims
        // before it decides to draw nothing.
        if (name.trimmed().isEmpty()) return;
        // With a cell starting at x = 100, the badge covers 24 pixels from 106 and the name starts
        // at 136. In a cell 250 wide the name has 250 - 36 - 4 = 210 pixels before it is elided.
        const QRect badge(cell.left() + 6, cell.center().y() - 12, 24, 24);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QList<QColor>& colors = AvatharHelper::colors();
        p.setPen(Qt::NoPen);
        // The hash gives a name the same colour at each repaint; the remainder keeps the index
        // inside the list, which must not be empty.
        p.setBrush(colors.at(int(qHash(name) % uint(colors.size()))));
        p.drawEllipse(badge);
        QFont f = p.font();
        // Copied before the badge's smaller size and heavier weight are set, so the name keeps the
        // cell's own weight.
        QFont text = f;
        text.setPixelSize(15);
        f.setPixelSize(10);
        f.setWeight(QFont::DemiBold);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, AvatharHelper::initials(name));
        // Brings back the caller's pen; without this the name would be drawn in the badge's white.
        p.restore();
        p.save();
        p.setFont(text);
        const QRect rest = cell.adjusted(36, 0, -4, 0);
        p.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(name, Qt::ElideRight, rest.width()));
        p.restore();
    };
    columns << GridColumn{.key = QStringLiteral("name"),
                          .title = QStringLiteral("Name"),
                          .frozen = GridFrozen::start,
                          .width = {250, false},
                          .minWidth = {250, false},
                          .titleAlignment = Qt::AlignCenter,
                          .painter = avatar};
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
    return makeRow(
        grid.tableColumns, id,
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
    Q_ASSERT(exportPdf);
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
    // Each load takes the next number. If load 5 starts while load 4 waits, the answer to 4 finds
    // 5 here and is dropped, whichever arrives first.
    const quint64 generation = ++m_generation;
    isLoading.set(true);
    QueryParams query;
    query.add(QStringLiteral("pageNo"), QString::number(pageNo.value()));
    query.add(QStringLiteral("limit"), QString::number(limit.value()));
    auto call = CrmServices::getCrmContacts(query);
    std::optional<RecordPage<CrmContactModel>> answer = co_await std::move(call);
    // An outdated load also leaves `isLoading` up, because the newer one is still running and
    // lowers it itself.
    if (!self || generation != m_generation) co_return;
    if (answer) {
        const Page<CrmContactModel>& page = answer->page;
        contacts.assign(page.docs);
        // The server's page size wins over the requested one; zero or less falls back to 25, so
        // the next request never asks for an empty page.
        limit.set(page.perPage > 0 ? int(page.perPage) : 25);
        setPageCounts(*this, page);
    }
    isLoading.set(false);
}

// Compares counts only: 25 ids on a page of 25 tick the box, 24 do not. The test for an empty page
// is needed because 0 ids would otherwise equal 0 contacts.
void CrmContactsController::setSelection(const QStringList& ids) {
    selectedIds.set(ids);
    // The check box shows whether the whole page is ticked.
    batchSelect.set(!contacts.isEmpty() && ids.size() == contacts.size());
}

// Contacts without an id are left out, as the update finds its contacts by id. When that leaves
// none, the box goes back to unticked.
void CrmContactsController::batchSelectHandler(bool on) {
    QStringList ids;
    if (on)
        for (const CrmContactModel& c : contacts)
            if (c.id && !c.id->isEmpty()) ids << *c.id;
    selectedIds.set(ids);
    batchSelect.set(on && !ids.isEmpty());
}

QList<CustomFieldWidgetModel> CrmContactsController::batchFields() const {
    // Asked for at each call, so a change in the settings shows the next time. The local copy must
    // live through the loop below, which points into it.
    const custom_field_widget_model::FormLines lines =
        contactFormLines ? contactFormLines() : custom_field_widget_model::FormLines{};
    QList<CustomFieldWidgetModel> out;
    for (const QList<CustomFieldWidgetModel>* list : {&lines.general, &lines.additional})
        for (const CustomFieldWidgetModel& f : *list) {
            const QString type = f.type.value_or(QString());
            // A field without an id is skipped because typed values are stored under it; other
            // types, or a missing one, are not offered.
            if (f.id && (type == QLatin1String("text") || type == QLatin1String("number") ||
                         type == QLatin1String("numerical")))
                out << f;
        }
    return out;
}

void CrmContactsController::showBatchUpdateDialogue() {
    if (selectedIds.value().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Select Contacts"));
        return;
    }
    if (batchFields().isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("No Contact Fields To Update"));
        return;
    }
    // Drops what was typed in an earlier dialog that was closed without saving, which would
    // otherwise be sent with this run.
    batchValues.clear();
    Q_ASSERT(openBatchDialog);
    if (openBatchDialog) openBatchDialog(this);
}

void CrmContactsController::setBatchValue(const QString& fieldId, const QString& value) {
    batchValues.insert(fieldId, value);
}

CrmContactModel CrmContactsController::batchRecord(const CrmContactModel& contact) const {
    custom_field_widget_model::FormLines lines =
        contactFormLines ? contactFormLines() : custom_field_widget_model::FormLines{};
    CrmContactModel c = contact;
    // Must run before the loop, which only changes lines that exist: a contact that never had a
    // line for a field would otherwise miss its value.
    custom_field_widget_model::syncDataLines(c.dataLines, lines, custom_field_widget_model::DataLineForm::Contact);
    for (DataLine& line : c.dataLines) {
        const QString id = line.customFieldId.value_or(QString());
        const QString value = batchValues.value(id).trimmed();
        // Typing " Paris " stores "Paris"; a value of blanks only counts as empty and leaves the
        // contact's line alone.
        if (!id.isEmpty() && !value.isEmpty()) line.value = value;
    }
    return c;
}

QCoro::Task<bool> CrmContactsController::batchUpdateHandler() {
    const QStringList ids = selectedIds.value();
    if (ids.isEmpty()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Select Contacts"));
        co_return false;
    }
    // Blanks do not count here either, matching batchRecord(), so a run that would change no field
    // is refused before the saving flag goes up.
    bool anyValue = false;
    for (auto it = batchValues.cbegin(); it != batchValues.cend(); ++it)
        anyValue = anyValue || !it.value().trimmed().isEmpty();
    if (!anyValue) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Enter A Value To Update"));
        co_return false;
    }
    const SaveInFlight saving(this, isBatchSaving);
    if (!saving) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    QPointer<CrmContactsController> self(this);
    const PageWatch dialog;  // the batch dialog: closed after the run only while it is still on top
    // Every body is made now, from the page as it was when the save was pressed.
    QList<CrmContactModel> bodies;
    for (const QString& id : ids)
        for (const CrmContactModel& c : contacts)
            if (c.id.value_or(QString()) == id) bodies << batchRecord(c);
    qsizetype kept = 0;
    for (const CrmContactModel& body : bodies) {
        auto call = CrmServices::updateContact(body);
        const bool saved = co_await std::move(call);
        // If the controller goes away during a request, the contacts still waiting are not sent;
        // those already saved stay saved.
        if (!self) co_return false;
        if (!saved) break;  // the service has said why
        ++kept;
    }
    // With 5 bodies and the third refused, `kept` is 2 and the message reads "2 of 5 contacts
    // updated". With the first refused only the service's own message appears. The dialog, ticks
    // and typed values stay for another try.
    if (kept < bodies.size()) {
        if (kept > 0)
            snackbarV2(AlertType::warning, QStringLiteral("%1 of %2 contacts updated").arg(kept).arg(bodies.size()));
        auto reload = getAllContact();
        Q_UNUSED(reload);
        co_return false;
    }
    snackbarV2(AlertType::success, QStringLiteral("Batch Update Success"));
    if (closeBatchDialog && dialog.stillShown()) closeBatchDialog();
    batchValues.clear();
    // The ticks belong to the page just saved, so they are cleared before the reload brings in new
    // rows.
    selectedIds.set({});
    batchSelect.set(false);
    auto reload = getAllContact();
    Q_UNUSED(reload);
    co_return true;
}

}  // namespace kemora
