// End to end on the stand-in server in the program's own window: the administrator signs in and
// changes a location's phone in the location editor; the locations list shows what the server stored.
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/routes/my_app.h"
#include "app/widgets/data_grid/pagination.h"
#include "app/widgets/drop_downs.h"
#include "tests/app/modules/administration/kit/admin_end_to_end_fixture.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace tst_my_locations_end_to_end {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::admin_end_to_end;

class TestMyLocationsEndToEnd : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void aLocationsPhone() {
        // The administrator signs in with the demo code.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        // ---- a location's phone ----
        auto locations = prog.nav->pushNamed(QStringLiteral("/my-locations"));
        QTRY_COMPARE(shownAll(window, "editLocation").size(), 2);
        // The list's own load brings each location's address and counters.
        const auto cardShows = [&](const QString& text) {
            for (QLabel* l : shownAll<QLabel>(window, "locationValue"))
                if (l->text().contains(text)) return true;
            return false;
        };
        QTRY_VERIFY(cardShows(QStringLiteral("9847000001")));
        QTest::mouseClick(shownAll(window, "editLocation").first(), Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-location"));
        QWidget* editor = prog.nav->currentWidget();
        QLineEdit* phone = nullptr;
        QTRY_VERIFY(shown(editor, "contactNoField") &&
                    (phone = shown(editor, "contactNoField")->findChild<QLineEdit*>()));
        QCOMPARE(phone->text(), QStringLiteral("9847000001"));
        QVERIFY(shown(editor, "indiaRows"));
        phone->selectAll();
        QTest::keyClicks(phone, QStringLiteral("9847055555"));
        save(window, QStringLiteral("location_1366x768"));
        QTest::mouseClick(shown(editor, "saveButton"), Qt::LeftButton);
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Updated succesfully")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/my-locations"));
        // The list reloaded what the server stored.
        QTRY_VERIFY(cardShows(QStringLiteral("9847055555")));
        save(window, QStringLiteral("locations_1366x768"));
        QVERIFY(prog.nav->back());
    }
};

KEMORA_TEST_MAIN(TestMyLocationsEndToEnd)
}  // namespace tst_my_locations_end_to_end

#include "tst_my_locations_end_to_end.moc"
