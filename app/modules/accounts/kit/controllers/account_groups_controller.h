// The session's account groups (registered for the whole run after sign-in): loaded at start-up
// under the checklist item "Account Groups", on every refresh and after every save; the accounts
// list and the account editor read them. Also the state of the group form.
//
// The form is filled once when it opens (a later rebuild, such as a resize, never overwrites what
// was typed). The parent choice leaves out the edited group and the groups below it, and a group
// saved with "Parant" off is sent without a parent, whatever was chosen before.
#pragma once

#include "app/data/api/services/master_services.h"
#include "app/data/models/account_group_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>

namespace kemora {

QList<GridColumn> accountGroupColumns();
GridRow accountGroupRow(const QList<GridColumn>& columns, const AccountGroupModel& group, int position);

class AccountGroupsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Closes the group form; set by whoever builds the controller (accounts_kit::newAccountGroups).
    std::function<void()> closeForm;

    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    RxList<AccountGroupModel> accountGroups;
    Rx<bool> childFlag{true};  // sent as "isChild"; the switch "Parant" shows its opposite
    ListGridState grid;
    TextController groupName;
    TextController groupDescription;
    Rx<QString> parentName;
    Rx<QString> parentId;
    Rx<QString> editedId;  // the group the form edits (empty for a new one)

    void onInit() override;
    // Loads the list and reports the checklist item "Account Groups"; a failure keeps the list.
    QCoro::Task<> getData();
    void resetHandler();
    // Fills the form from `group` (in edit mode, for a group with an id); the form calls it once.
    void setEditHandler(const AccountGroupModel& group);
    // The groups the parent choice offers: all but the edited group and those below it.
    QList<AccountGroupModel> parentOptions() const;
    void chooseParent(const QString& id);
    // The body of a save, keys in order.
    MasterServices::AccountGroupWrite saveBody(const QString& id) const;
    QCoro::Task<> saveHandler(QString id);
    // One page of the groups as the list screen pages them (its model over accountGroups, one row
    // each by accountGroupRow, numbered from 1).
    GridPage fetch(const GridPageRequest& request) const;

private:
    quint64 m_load = 0;
};

}  // namespace kemora
