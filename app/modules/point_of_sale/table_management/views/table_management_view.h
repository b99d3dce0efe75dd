// Table management ("/table-management"): "Management Options" with the "Tables" and "Groups" grids,
// a refresh, "Add Group" and "Add Table" (a floating add button on small windows). Administrators only.
#pragma once

#include <QWidget>

namespace kemora::table_management {

class TableManagementView : public QWidget {
    Q_OBJECT
public:
    explicit TableManagementView(QWidget* parent = nullptr);
};

// The group form "Add Table Group" of the registered controller, for a new group (empty id) or the
// group `id`: a sheet on small windows, else a dialog 30 % of the window wide.
void showTableGroupForm(const QString& id);
void closeTableGroupForm();

}  // namespace kemora::table_management
