// The on/off switches of the forms, each on its own screen in the program's window against the
// stand-in: a tap shows the new value at once (the knob at its side) and the form holds the same
// value; a second tap brings both back. A switch that told its form and stayed where it was left
// the user looking at the old value while the new one was saved.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"

#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/modules/projects/add_project/controllers/add_project_controller.h"
#include "app/modules/repairs/kit/controllers/add_spares_controller.h"
#include "app/modules/repairs/repair_details/controllers/jobsheet_note_controller.h"
#include "app/modules/repairs/repair_details/views/jobsheet_note_dialog.h"
#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/custom_switch.h"
#include "tests/support/settled_grab.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QTest>
#include <functional>

namespace tst_switch_users {

using namespace kemora;
using namespace kemora::test;

namespace {

// What the form holds for the switch; nothing when its controller is not there.
using Held = std::function<std::optional<bool>()>;

// Looks the controller up anew on each call and keeps no pointer, so a test can poll it before the
// screen has registered its controller. An empty result means there is no controller, which is not
// the same as a switch held as false. Callers name C themselves, because it can't be deduced from
// a lambda passed as a std::function.
template <class C>
std::optional<bool> heldBy(const std::function<bool(C&)>& read) {
    C* c = Registry::instance().findIfRegistered<C>();
    if (!c) return std::nullopt;
    return read(*c);
}

// More than one switch in the window may carry the same object name, so hidden ones are passed
// over and the first visible one wins. Null means none is shown yet, which lets the caller ask
// again until the screen is up.
CustomSwitch* shownSwitch(QWidget* root, const QString& name) {
    for (CustomSwitch* s : root->findChildren<CustomSwitch*>(name))
        if (s->isVisible()) return s;
    return nullptr;
}

}  // namespace

class TestSwitchUsers : public kemora::test::StandinTest {
    Q_OBJECT

private Q_SLOTS:
    void aTapShowsWhatTheFormHolds_data() {
        QTest::addColumn<QString>("route");  // a route, or "note" for the job sheet's note dialog
        QTest::addColumn<QString>("name");   // the switch's object name
        // The rows wrap their lambdas in Held(...) because a row's data must have exactly the
        // column's type, and a bare lambda has a type of its own.
        QTest::addColumn<Held>("held");
        QTest::newRow("voucher series: Use As Default")
            << "/add-voucher-series"
            << "seriesDefault" << Held([] {
                   // An unset isDefault counts as off: value_or(false) turns it into false, while
                   // a missing controller still gives an empty result from heldBy.
                   return heldBy<AddVoucherSeriesController>(
                       [](AddVoucherSeriesController& c) { return c.series.value().isDefault.value_or(false); });
               });
        QTest::newRow("voucher series: Enable Inline Date")
            << "/add-voucher-series"
            << "seriesInlineDate" << Held([] {
                   return heldBy<AddVoucherSeriesController>([](AddVoucherSeriesController& c) {
                       return c.series.value().isEmbedDateEnabled.value_or(false);
                   });
               });
        QTest::newRow("shift: Over Time Allowed")
            << "/add-hrm-shift"
            << "overtimeAllowed" << Held([] {
                   return heldBy<AddHrmShiftController>(
                       [](AddHrmShiftController& c) { return c.shift.value().isOvertimeAllowed.value_or(false); });
               });
        QTest::newRow("project: Active") << "/add-project"
                                         << "projectActive" << Held([] {
                                                return heldBy<AddProjectController>([](AddProjectController& c) {
                                                    return c.project.value().isActive.value_or(false);
                                                });
                                            });
        QTest::newRow("spares: Hidden") << "/add-spares"
                                        << "hiddenSwitch" << Held([] {
                                               return heldBy<AddSparesController>(
                                                   [](AddSparesController& c) { return c.isHidden.value(); });
                                           });
        QTest::newRow("job sheet note: Private")
            << "note"
            << "privateSwitch" << Held([] {
                   return heldBy<JobsheetNoteController>(
                       [](JobsheetNoteController& c) { return c.currentNote.value().isPrivate.value_or(false); });
               });
    }
    void aTapShowsWhatTheFormHolds() {
        QFETCH(QString, route);
        QFETCH(QString, name);
        QFETCH(Held, held);
        // A failed check inside a constructor ends only that constructor, so the test asks whether
        // it has already failed before it uses the program.
        SignedInProgram prog(m_standin.base());
        if (QTest::currentTestFailed()) return;
        resizeUntilHeld(prog.window, QSize(1366, 768));
        if (route == QLatin1String("note")) {
            CrmNoteModel note;
            note.title = QStringLiteral("Screen replaced");
            repair_details::showJobsheetNoteDialog(false, {}, note);
        } else {
            auto opening = prog.nav->pushNamed(route);
            Q_UNUSED(opening);
            // Waits in the event loop until the navigator has reached the route, so the switch is
            // not looked for on the screen before it.
            QTRY_COMPARE(prog.nav->currentName(), route);
        }
        CustomSwitch* s = nullptr;
        // The assignment sits inside the macro so that each retry searches the window again.
        QTRY_VERIFY((s = shownSwitch(prog.window, name)) != nullptr);
        // A failure here returns from the test, so the dereference of held() below can't meet an
        // empty optional.
        QTRY_VERIFY(held().has_value());
        // No starting value is assumed, only that switch and form agree on it.
        const bool before = s->value();
        QCOMPARE(*held(), before);
        // Each tap builds on the one before. A switch that starts off must read true, "on" and 1.0
        // after the first tap, then false, "off" and 0.0 after the second.
        for (const bool shown : {!before, before}) {
            QTest::mouseClick(s, Qt::LeftButton);
            // Checked without waiting: the value must have changed by the time the click returns.
            // Only the knob gets time to travel.
            QCOMPARE(s->value(), shown);
            QCOMPARE(s->accessibleName(), shown ? QStringLiteral("on") : QStringLiteral("off"));
            QTRY_COMPARE(s->knobPosition(), shown ? 1.0 : 0.0);
            // Compares whole optionals, so a controller that went away in the meantime fails the
            // check instead of being dereferenced.
            QCOMPARE(held(), std::optional<bool>(shown));
        }
    }
};

KEMORA_TEST_MAIN(TestSwitchUsers)
}  // namespace tst_switch_users
#include "tst_switch_users.moc"
