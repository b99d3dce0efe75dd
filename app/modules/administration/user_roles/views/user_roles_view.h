#pragma once

#include <QWidget>

namespace kemora::user_roles {

// The roles of the business, for administrators only: one tile per role; a tile or "New Role"
// opens the role editor, and the list reloads when it closes.
class UserRolesView : public QWidget {
    Q_OBJECT
public:
    explicit UserRolesView(QWidget* parent = nullptr);
};

}  // namespace kemora::user_roles
