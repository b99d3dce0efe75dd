// The sample new-team form in the program's window: compact below 768 wide, and a "Save" that
// changes and sends nothing, empty or filled.
#include "app/modules/hrm/add_new_team/views/add_new_team_view.h"
#include "tests/app/modules/hrm/kit/myportal_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>

namespace tst_new_team_form {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::myportal;

class TestNewTeamForm : public test::myportal::MyportalTest {
    Q_OBJECT

private Q_SLOTS:
    // The sample new-team form: compact below 768 wide; "Save" changes and sends nothing, empty or filled.
    void newTeamForm_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("compact");
        // The widths 767 and 768 sit on either side of the breakpoint: 767 must give the compact
        // layout and 768 the wide one. The filled rows repeat the check once per layout.
        QTest::newRow("767, empty") << 767 << false << true;
        QTest::newRow("768, empty") << 768 << false << false;
        QTest::newRow("768, filled") << 768 << true << false;
        QTest::newRow("600, filled") << 600 << true << true;
    }
    void newTeamForm() {
        QFETCH(int, width);
        QFETCH(bool, filled);
        QFETCH(bool, compact);
        m_f->window->resize(width, 800);
        // The resize has to arrive before the form is pushed, so that the form is built and judged
        // at the width under test.
        QTRY_COMPARE(m_f->window->width(), width);
        auto open = m_f->nav->pushNamed(QStringLiteral("/add-new-team"));
        Q_UNUSED(open);
        add_new_team::AddNewTeamLargeScreenView* form = nullptr;
        // The lambda runs again on each poll until a visible form turns up, and leaves it in form.
        // Hidden instances are passed over, so a form that exists but isn't shown yet doesn't
        // count.
        QTRY_VERIFY([&] {
            for (auto* f : m_f->window->findChildren<add_new_team::AddNewTeamLargeScreenView*>())
                if (f->isVisible()) form = f;
            return form != nullptr;
        }());
        QCOMPARE(form->isCompact(), compact);
        if (filled) {
            QTest::keyClicks(form->findChild<QWidget*>(QStringLiteral("teamTitle"))->findChild<QLineEdit*>(),
                             QStringLiteral("Counter"));
            QTest::keyClicks(form->findChild<QPlainTextEdit*>(QStringLiteral("teamDescription")),
                             QStringLiteral("Front desk"));
        }
        // The page names are read after the push, so they include the form itself; toasts are
        // cleared so that only those raised by "Save" count.
        const QStringList pages = m_f->nav->names();
        m_f->toasts.clear();
        form->findChild<QAbstractButton*>(QStringLiteral("teamSave"))->click();
        // One pass of the event loop lets work queued by the click run before the checks that
        // nothing happened.
        QCoreApplication::processEvents();
        QCOMPARE(m_f->nav->names(), pages);
        QVERIFY(!m_f->nav->isDialogOnTop());
        QVERIFY(m_f->toasts.messages().isEmpty());
        // The recorded requests aren't cleared before the click, so a request recorded while the
        // form was opening would fail the row as well.
        QVERIFY(m_f->server.requests.isEmpty());
        if (width == 768 && !filled) save(m_f->window.get(), QStringLiteral("new_team_768x800"));
    }
};

KEMORA_TEST_MAIN(TestNewTeamForm)
}  // namespace tst_new_team_form

#include "tst_new_team_form.moc"
