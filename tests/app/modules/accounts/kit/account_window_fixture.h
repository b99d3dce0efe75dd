// What the account screens' window tests share: the stand-in service for the test class, pictures
// named for the accounts, and the names a list grid shows.
#pragma once

#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/helpers/export/export_helper.h"
#include "app/modules/accounts/account_groups/views/account_groups_view.h"
#include "app/modules/accounts/kit/controllers/account_groups_controller.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/accounts/kit/controllers/customers_suppliers_controller.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/modules/accounts/kit/views/add_new_account_view.h"
#include "app/modules/accounts/kit/widgets/account_card.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/ui/nested_navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "tests/support/grid_cell.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>

#include <optional>

namespace kemora::test::account_window {

using kemora::accounts_kit::AccountCard;
using kemora::accounts_kit::AccountListLarge;
using kemora::accounts_kit::AccountListMobile;
using kemora::layout::LayoutView;
using test::account_screens::cellOf;

// Gives the window tests of the account screens a common base class and a reader for the names in
// a list. A test class derives from AccountWindowTest, reaches the service through m_standin,
// which comes from StandinTest, and opens its own signed-in program in each slot. shownNames()
// reads the cells of the "name" column, so it sees what the grid shows and not what a controller
// holds.
inline QStringList shownNames(DataGrid* grid) {
    return test::gridCells(grid, QStringLiteral("name"));
}

// Adds no slots of its own and so has no Q_OBJECT; the derived classes declare theirs.
class AccountWindowTest : public test::StandinTest {
protected:
    // The prefix keeps the pictures of these screens together: "client_400x800" is saved as
    // "accounts_client_400x800".
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("accounts_") + name); }
};

}  // namespace kemora::test::account_window
