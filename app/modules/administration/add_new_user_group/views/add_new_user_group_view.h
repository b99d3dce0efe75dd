#pragma once

#include <QWidget>

namespace kemora::add_new_user_group {

// The user-group form: a title and a description that are bound to nothing, and a "Save" that
// stores nothing.
class AddNewUserGroupView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewUserGroupView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_new_user_group
