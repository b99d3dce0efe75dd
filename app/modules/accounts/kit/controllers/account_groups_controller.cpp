/*
 * Keeps the list of account groups, pages it for the grid and runs the form that creates or edits
 * one group. getData fills the list under a running number, so only the newest load counts, and
 * fetch and parentOptions work on what it stored. For an edit the order is resetHandler, then
 * isEditMode, then setEditHandler, because the reset turns edit mode off and the filling needs it
 * on. saveHandler sends the form and then reloads the list, also when the save failed.
 */
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"

#include "app/data/api/services/master_services.h"
#include "app/platform/json_text.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/session/ui/startup_helper.h"

#include <QPointer>
#include <QSet>

namespace kemora {

// The keys given here are the ones accountGroupRow fills; a column renamed in one place must be
// renamed in the other. The hidden id column carries the group's id with the row.
QList<GridColumn> accountGroupColumns() {
    GridColumn id = percentColumn("id", "ID", GridColumnKind::text, 15);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = percentColumn("sn", "S/n", GridColumnKind::number, 10);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn name = percentColumn("name", "Name", GridColumnKind::text, 35);
    name.titleAlignment = Qt::AlignCenter;
    GridColumn description = percentColumn("description", "Description", GridColumnKind::text, 20);
    GridColumn parent = percentColumn("parent", "Parent", GridColumnKind::text, 25);
    parent.titleAlignment = Qt::AlignCenter;
    GridColumn action = percentColumn("action", "•••", GridColumnKind::number, 25);
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    return {id, sn, name, description, parent, action};
}

// A missing name, description or parent becomes an empty text, so a top-level group simply shows a
// blank parent cell.
GridRow accountGroupRow(const QList<GridColumn>& columns, const AccountGroupModel& g, int position) {
    const QString id = g.id.value_or(QString());
    return makeRow(columns, id,
                   {{QStringLiteral("id"), id},
                    {QStringLiteral("sn"), position},
                    {QStringLiteral("name"), g.name.value_or(QString())},
                    {QStringLiteral("description"), g.description.value_or(QString())},
                    {QStringLiteral("parent"), g.parant ? g.parant->name.value_or(QString()) : QString()},
                    {QStringLiteral("action"), QString()}});
}

void AccountGroupsController::onInit() {
    grid.tableColumns = accountGroupColumns();
    // A QCoro task starts at once and runs on when its handle is dropped, so the load does not
    // hold up the start.
    auto task = getData();
    Q_UNUSED(task);
}

QCoro::Task<> AccountGroupsController::getData() {
    QPointer<AccountGroupsController> self(this);
    // Each load takes the next number. If load 2 starts while load 1 is waiting, the answer of
    // load 1 finds m_load at 2 and is ignored, and the loading mark stays until load 2 ends.
    const quint64 number = ++m_load;
    grid.tableLoading.set(true);
    co_await StartupHelper::track(QStringLiteral("Account Groups"), MasterServices::getAccountGroup(), this,
                                  [this, number](const QList<AccountGroupModel>& list) {
                                      // Only the latest load is applied.
                                      if (number == m_load) accountGroups.assign(list);
                                  });
    // The pointer is tested first, because m_load may be read only while the controller exists.
    if (!self || number != m_load) co_return;
    grid.tableLoading.set(false);
}

GridPage AccountGroupsController::fetch(const GridPageRequest& request) const {
    // A call before onInit has set the columns still gets the full set.
    const QList<GridColumn> columns = grid.tableColumns.isEmpty() ? accountGroupColumns() : grid.tableColumns;
    QList<GridRow> rows;
    // Rows are built for the whole list before paging, so a number is the group's place in the
    // loaded list and does not start again at 1 on the next page.
    for (qsizetype i = 0; i < accountGroups.size(); ++i)
        rows.append(accountGroupRow(columns, accountGroups.at(i), int(i + 1)));
    // The page size is raised to at least 1, so a size of 0 never reaches the paging.
    return localPage(columns, rows, request, std::max(1, grid.pageSize.value()));
}

void AccountGroupsController::resetHandler() {
    groupName.clear();
    groupDescription.clear();
    parentName.set(QString());
    parentId.set(QString());
    // A new group starts as a child, for which saveBody sends no parent.
    childFlag.set(true);
    isEditMode.set(false);
    editedId.set(QString());
}

void AccountGroupsController::setEditHandler(const AccountGroupModel& g) {
    // Outside edit mode, or for a group without an id, the form is left untouched.
    if (!isEditMode.value() || !g.id) return;
    editedId.set(*g.id);
    groupName.setText(g.name.value_or(QString()));
    groupDescription.setText(g.description.value_or(QString()));
    parentName.set(g.parant ? g.parant->name.value_or(QString()) : QString());
    parentId.set(g.parant ? g.parant->id.value_or(QString()) : QString());
    childFlag.set(g.isChild.value_or(true));
}

QList<AccountGroupModel> AccountGroupsController::parentOptions() const {
    const QString edited = editedId.value();
    // A new group has nothing below it, so the whole list is offered.
    if (edited.isEmpty()) return accountGroups.value();
    // The edited group and every group whose chain of parents reaches it (loops cut).
    QHash<QString, QString> parentOf;
    for (const AccountGroupModel& g : accountGroups.value())
        parentOf.insert(g.id.value_or(QString()), g.parant ? g.parant->id.value_or(QString()) : QString());
    // Walks up the parents from one group. With A over B and B over C, editing A follows C to B to
    // A and leaves C out. A group without a parent, or with a parent not in the list, ends the
    // walk with false, and a repeated id ends a loop that does not contain the edited group.
    auto below = [&](QString id) {
        QSet<QString> seen;
        while (!id.isEmpty() && !seen.contains(id)) {
            if (id == edited) return true;
            seen.insert(id);
            id = parentOf.value(id);
        }
        return false;
    };
    QList<AccountGroupModel> out;
    for (const AccountGroupModel& g : accountGroups.value())
        if (!below(g.id.value_or(QString()))) out.append(g);
    return out;
}

void AccountGroupsController::chooseParent(const QString& id) {
    for (const AccountGroupModel& g : accountGroups.value())
        if (g.id.value_or(QString()) == id) {
            // Name and id come from the same group, so the parent shown is the one sent. An id not
            // in the list keeps the earlier choice.
            parentName.set(g.name.value_or(QString()));
            parentId.set(id);
        }
}

MasterServices::AccountGroupWrite AccountGroupsController::saveBody(const QString& id) const {
    // A child group carries no parent: a choice made while "Parant" was on and then undone is dropped.
    return {.id = id,
            .name = groupName.text(),
            .description = groupDescription.text(),
            .isChild = childFlag.value(),
            .parentId = childFlag.value() ? QString() : parentId.value()};
}

QCoro::Task<> AccountGroupsController::saveHandler(QString id) {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    if (groupName.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter the name"));
        co_return;
    }
    QPointer<AccountGroupsController> self(this);
    // Body and mode are taken before the wait, so later changes to the form alter neither what is
    // sent nor which message follows.
    const MasterServices::AccountGroupWrite body = saveBody(id);
    const bool edit = isEditMode.value();
    const std::optional<bool> done =
        edit ? co_await MasterServices::updateAccountGroup(body) : co_await MasterServices::createAccountGroup(body);
    if (!self) co_return;
    if (done) {
        // Only a creation empties the form, and it does so before the form closes; resetHandler
        // also drops the parent choice.
        if (!edit) resetHandler();
        if (closeForm) closeForm();
        snackbarV2(AlertType::success, edit ? QStringLiteral("Account Group Updated successfully")
                                            : QStringLiteral("Account Group Created successfully"));
    }
    // The reload is not awaited, so the save guard is released without waiting for the new list.
    auto reload = getData();
    Q_UNUSED(reload);
}

}  // namespace kemora
