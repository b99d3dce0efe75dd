#pragma once

#include <QWidget>

namespace kemora {
class UsersController;
}

namespace kemora::users {

// The users of the business behind the "Manage All Users" gate: a table from 768 wide, cards below,
// both narrowed by the search text (name or phone).
class UsersView : public QWidget {
    Q_OBJECT
public:
    // In the shell the shell's own navigation leaves the page; over the window it has a back button.
    explicit UsersView(bool inShell = false, QWidget* parent = nullptr);
};

// The user form in a side panel that only its buttons close, titled "Edit User" or "Add User".
void showAddUserDialog(UsersController* controller);

}  // namespace kemora::users
