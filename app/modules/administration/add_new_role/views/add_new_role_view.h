// The role editor page ("/add-new-role"): administrators only; the wide form from 768, the compact
// one below.
#pragma once

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QVBoxLayout;

namespace kemora {
class AddNewRoleController;
}

namespace kemora::add_new_role {

class AddNewRoleView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewRoleView(QWidget* parent = nullptr);
};

class AddNewRoleLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewRoleLargeScreenView(bool isCompact, QWidget* parent = nullptr);

private:
    void fillGroups();
    void syncSwitches();

    QPointer<AddNewRoleController> m_c;
    bool m_compact;
    QVBoxLayout* m_groups = nullptr;
    QWidget* m_groupsHost = nullptr;
};

// Asks "Are you sure?" and deletes the editor's role on "Yes".
void deleteHandler(AddNewRoleController* c);

}  // namespace kemora::add_new_role
