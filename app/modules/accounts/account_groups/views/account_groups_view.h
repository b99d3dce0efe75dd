// The account groups ("/account-groups") behind "Manage Account Groups": the grid from 768 wide,
// cards below; and the group form, a page of its own.
#pragma once

#include "app/data/models/account_group_model.h"

#include <QWidget>

namespace kemora::account_groups {

class AccountGroupsView : public QWidget {
    Q_OBJECT
public:
    explicit AccountGroupsView(QWidget* parent = nullptr);
};

// The form for `group` (an empty one for a new group). It fills its fields once, when it opens.
class AddNewGroup : public QWidget {
    Q_OBJECT
public:
    explicit AddNewGroup(const AccountGroupModel& group, QWidget* parent = nullptr);
};

// Opens the form: a new group, or the group with `id` in edit mode.
void openGroupForm(const QString& id);

}  // namespace kemora::account_groups
