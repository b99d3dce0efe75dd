// What the repair masters' window tests share: the stand-in service for the test class, pictures
// named for the masters, and the texts of a list grid's column.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/placeholders.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace kemora::test::repair_master_window {

inline QStringList shownColumn(ListGrid* list, const QString& key) {
    QStringList out;
    DataGrid* g = list ? list->grid() : nullptr;
    if (!g) return out;
    const int at = columnIndex(g->model()->columns(), key);
    for (const GridRow& r : g->shown()->shownRows()) out << r.cells.value(at).toString();
    return out;
}

class RepairMasterWindowTest : public test::StandinTest {
protected:
    static void save(QWidget* w, const QString& name) { saveSettled(w, QStringLiteral("repair_master_") + name); }
};

}  // namespace kemora::test::repair_master_window
