// End to end on the stand-in server in the program's own window: the administrator signs in and
// pages the activity log, whose way back leaves it.
#include "app/modules/administration/activity_log/controllers/activity_log_controller.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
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

namespace tst_activity_log_end_to_end {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::admin_end_to_end;

class TestActivityLogEndToEnd : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void theLogPaged() {
        // The administrator signs in with the demo code.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;

        // ---- the activity log, paged ----
        auto log = prog.nav->pushNamed(QStringLiteral("/activity-log"));
        QWidget* page = nullptr;
        QTRY_VERIFY((page = prog.nav->currentWidget()) && !shownAll(page, "activityCard").isEmpty());
        auto* c = Registry::instance().find<ActivityLogController>();
        QCOMPARE(c->totalDocs(), 60);
        QCOMPARE(c->logs.size(), 25);
        QVERIFY(shownAll(page, "dayText").size() >= 2);
        save(window, QStringLiteral("activity_1366x768"));
        // The pager is built anew from the answer's figures: wait for its buttons.
        QTRY_VERIFY(shown(page, "next"));
        QTest::mouseClick(shown(page, "next"), Qt::LeftButton);
        QTRY_COMPARE(c->pageNo(), 1);
        QTRY_VERIFY([&] {
            auto* pager = shown<PaginationWidgetV2>(page, "activityPager");
            return pager && pager->figures().from == 26;
        }());
        QCOMPARE(c->logs.at(0).description.value_or(QString()), QStringLiteral("Sale INV-1025 edited"));
        // The way back leaves the log.
        QTRY_VERIFY(shown(page, "backButton"));
        QTest::mouseClick(shown(page, "backButton"), Qt::LeftButton);
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/layout"));
    }
};

KEMORA_TEST_MAIN(TestActivityLogEndToEnd)
}  // namespace tst_activity_log_end_to_end

#include "tst_activity_log_end_to_end.moc"
