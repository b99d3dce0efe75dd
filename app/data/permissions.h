// The permission catalogue: every permission a user role can hold, in display order, grouped
// under upper-case headings. Names are compared exactly (case, blanks, "&" and "/" included) by
// the role editor, the roles on the server and every permission test of the program.
#pragma once

#include <QList>
#include <QString>

namespace kemora {

struct UserRoleItemModel {
    QString permission;   // the name a role holds, e.g. "View Dashboard"
    QString description;  // the line under it in the role editor
    QString group;        // the heading it is listed under, e.g. "DASHBOARD"
};

// The 114 entries, built once at first use.
const QList<UserRoleItemModel>& permissionsList();

}  // namespace kemora
