/*
 * Loads and shows the repair check lists, and edits one of them in a side panel. The list
 * controller supplies loading, columns, rows and deletion to its grid base class. The panel's
 * controller works on its own copy of a record: the line methods change that copy, and
 * addCheckListHandler merges the typed name into it and sends it. After a successful save it looks
 * up the list controller in the registry and starts a reload there.
 */
#include "app/modules/repairs/kit/controllers/repair_check_list_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"

#include <QPointer>

namespace kemora {

QCoro::Task<bool> RepairCheckListController::loadList() {
    QPointer<RepairCheckListController> self(this);
    auto call = RepairServices::getCheckList();
    const auto list = co_await std::move(call);
    // self is tested first, as the controller may be gone after the wait. A failed load returns
    // before assign, so the list held so far stays.
    if (!self || !list) co_return false;
    checkList.assign(*list);
    co_return true;
}

// The keys must match those rowOf fills in.
QList<GridColumn> RepairCheckListController::dataColumns() const {
    return {GridColumn{.key = QStringLiteral("name"),
                       .title = QStringLiteral("Name"),
                       .width = {25, true},
                       .minWidth = {20, true}},
            GridColumn{.key = QStringLiteral("list"),
                       .title = QStringLiteral("CheckLists"),
                       .width = {45, true},
                       .minWidth = {25, true}}};
}

// Only checkLines are shown, joined by commas: "Screen" and "Battery" become "Screen,Battery". The
// quality check lines have no column.
GridRow RepairCheckListController::rowOf(const QList<GridColumn>& columns, const RepairCheckListModel& c,
                                         int position) {
    const QString id = c.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), c.name.value_or(QString())},
                    {QStringLiteral("list"), c.checkLines.join(QLatin1Char(','))},
                    {QStringLiteral("action"), QString()}});
}

QCoro::Task<bool> RepairCheckListController::deleteCall(QString id) {
    return RepairServices::deleteCheckList(id);
}

// Returns a copy, so a caller can change it without touching the list.
std::optional<RepairCheckListModel> RepairCheckListController::itemOf(const QString& id) const {
    for (const RepairCheckListModel& c : checkList.value())
        if (c.id.value_or(QString()) == id) return c;
    return std::nullopt;
}

void AddRepairCheckListController::addCheckListDialog(bool edit, const std::optional<RepairCheckListModel>& data) {
    isEdit.set(edit);
    checkList.set(edit && data ? *data : RepairCheckListModel{});
    nameController.setText(checkList().name.value_or(QString()));
    checkLineController.clear();
    qualityCheckLineController.clear();
    nameError.set(QString());
    // The baseline for hasEntries, taken once the record is set and before the panel can change
    // it.
    m_opened = checkList();
    Q_ASSERT(openPanel);
    if (openPanel) openPanel(this);
}

// The record is copied, changed and set back whole; the other line methods do the same.
void AddRepairCheckListController::addCheckLine() {
    RepairCheckListModel c = checkList();
    c.checkLines.append(checkLineController.text());
    checkLineController.clear();
    checkList.set(c);
}

void AddRepairCheckListController::addQualityCheckLine() {
    RepairCheckListModel c = checkList();
    c.qualityCheckLines.append(qualityCheckLineController.text());
    qualityCheckLineController.clear();
    checkList.set(c);
}

void AddRepairCheckListController::checkLinesDeleteHandler(int index) {
    RepairCheckListModel c = checkList();
    // removeAt needs an existing position, so an index outside the list is ignored.
    if (index < 0 || index >= c.checkLines.size()) return;
    c.checkLines.removeAt(index);
    checkList.set(c);
}

void AddRepairCheckListController::qualityCheckDeleteHandler(int index) {
    RepairCheckListModel c = checkList();
    if (index < 0 || index >= c.qualityCheckLines.size()) return;
    c.qualityCheckLines.removeAt(index);
    checkList.set(c);
}

// Compares contents with the record as opened, so adding a line and deleting it again counts as no
// change. The name is read from its field because the record takes it over only on saving. Text
// typed but not yet added as a line counts too.
bool AddRepairCheckListController::hasEntries() const {
    const RepairCheckListModel& c = checkList();
    return nameController.text() != m_opened.name.value_or(QString()) || c.checkLines != m_opened.checkLines ||
           c.qualityCheckLines != m_opened.qualityCheckLines || !checkLineController.text().isEmpty() ||
           !qualityCheckLineController.text().isEmpty();
}

QCoro::Task<bool> AddRepairCheckListController::addCheckListHandler() {
    if (isSaving()) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Wait While Saving"));
        co_return false;
    }
    if (nameController.text().isEmpty()) {
        nameError.set(QStringLiteral("This field can't be empty"));
        co_return false;
    }
    nameError.set(QString());
    QPointer<AddRepairCheckListController> self(this);
    // Set only after the checks, so a refused save cannot leave the panel marked as saving.
    isSaving.set(true);
    RepairCheckListModel record = checkList();
    record.name = nameController.text();
    checkList.set(record);
    const bool editing = isEdit();
    auto call = editing ? RepairServices::updateCheckList(record.id.value_or(QString()), record)
                        : RepairServices::addCheckList(record);
    const bool saved = co_await std::move(call);
    if (!self) co_return saved;
    if (saved) {
        snackbarV2(AlertType::success,
                   editing ? QStringLiteral("Check List Updated") : QStringLiteral("Check List Added"));
        // The saved record becomes the new baseline, so hasEntries no longer reports what was just
        // stored.
        m_opened = record;
        if (auto* list = Registry::instance().findIfRegistered<RepairCheckListController>()) {
            // The reload runs on its own; neither the result nor the isSaving flag waits for it.
            auto reload = list->getData();
            Q_UNUSED(reload);
        }
    }
    isSaving.set(false);
    co_return saved;
}

}  // namespace kemora
