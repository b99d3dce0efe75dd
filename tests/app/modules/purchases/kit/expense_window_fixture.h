// What the expense screens' window tests share: the stand-in service for the test class, pictures
// named for the expense screens, a route opened and left in the signed-in window, and a small
// window's picture.
#pragma once

#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/app/modules/purchases/kit/wide_program.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/routes/my_app.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <optional>

namespace kemora::test::expense_window {

using kemora::purchases_kit::PurchaseCardMobile;
using kemora::purchases_kit::PurchaseListTable;
using purchase_screens::labelText;
using purchase_screens::pickFromRowMenu;
using purchase_screens::shownChild;

class ExpenseWindowTest : public test::StandinTest {
protected:
    static void save(QWidget* w, const QString& name) {
        purchase_screens::saveScreen(w, QStringLiteral("expense_"), name);
    }
    static void resize(QWidget* window, QSize size) { test::resizeWindow(window, size); }

    // The signed-in window on `route`, waited for until it is the current page.
    static void openRoute(MyApp& app, const QString& route) {
        auto opened = app.navigator()->pushNamed(route);
        Q_UNUSED(opened);
        QTRY_COMPARE(app.navigator()->currentName(), route);
    }

    // Back from the page: only the shell is left.
    static void leavePage(MyApp& app) {
        QVERIFY(app.navigator()->goBack());
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/layout")});
    }

    // The small window shows `smallView`, its picture `picture`, then the wide window again.
    static void smallViewPicture(QWidget* window, const QString& smallView, const QString& picture) {
        resize(window, {400, 800});
        QTRY_VERIFY(shownChild<QWidget>(window, smallView));
        save(window, picture);
        resize(window, {1366, 768});
    }
};

}  // namespace kemora::test::expense_window
