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
    explicit UsersView(QWidget* parent = nullptr);
};

// The user form in a side panel that only its buttons close, titled "Edit User" or "Add User".
void showAddUserDialog(UsersController* controller);

}  // namespace kemora::users
