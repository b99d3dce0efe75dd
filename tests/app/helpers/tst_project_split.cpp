// Splitting an amount over projects: the remainder in the smallest unit of money, and the dialog
// over the real navigator, driven by its buttons and keys.
#include "app/helpers/project_split.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/project_wise_entry.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_project_split {

using namespace kemora;
using transaction_model::ProjectLine;

namespace {

// An empty id leaves the project unset and nullopt leaves the amount unset, so incomplete lines
// can be built as well.
ProjectLine line(const QString& id, std::optional<double> amount) {
    ProjectLine l;
    if (!id.isEmpty()) {
        ProjectModel p;
        p.id = id;
        p.name = QStringLiteral("Project ") + id;
        l.project = p;
    }
    l.amount = amount;
    return l;
}

}  // namespace

// Calls project_split directly for the arithmetic, and for the rest opens the dialog in a host
// window. There the tests write to the controller's pendingLine or use the widgets, then read back
// the label text, the toasts and what the save callback received.
class TestProjectSplit : public QObject {
    Q_OBJECT
    test::HostWindow m_window;
    // Created in init() and deleted in cleanup(), so each test sees only its own messages.
    test::ToastRecorder* m_toasts = nullptr;

    // Looked up afresh on each call, because opening or closing the dialog changes the current
    // widget.
    QWidget* top() const { return m_window.nav()->currentWidget(); }
    template <class W = QWidget>
    W* inTop(const QString& name) const {
        // Null when there is no current widget, or when no descendant has both this name and this
        // type. Callers that click the result directly rely on the button being there.
        return top() ? top()->findChild<W*>(name) : nullptr;
    }
    QString remaining() const {
        // A missing label gives an empty string, so the comparison fails with a message instead of
        // crashing.
        auto* l = inTop<QLabel>(QStringLiteral("remainingText"));
        return l ? l->text() : QString();
    }
    ProjectWiseEntryController* controller() const { return Registry::instance().find<ProjectWiseEntryController>(); }
    // Events are processed once so that the dialog is in place before the check. A failed QVERIFY
    // leaves only this helper; the calling test goes on.
    void open(ProjectLines lines, double amount, std::function<void(const ProjectLines&)> onSave) {
        openProjectWiseEntry(m_window.host(), std::move(lines), amount, std::move(onSave));
        QCoreApplication::processEvents();
        QVERIFY(m_window.nav()->isDialogOnTop());
    }

private Q_SLOTS:
    // The registry is emptied before anything else, so no controller of an earlier test is found
    // by controller().
    void init() {
        Registry::instance().reset();
        m_toasts = new test::ToastRecorder;
        QVERIFY(m_window.open(QStringLiteral("Voucher")));
    }
    // The recorder goes last and thus outlives the window and the controllers.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        delete m_toasts;
    }

    void remainderInTheSmallestUnit_data() {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("used");
        QTest::newRow("exact") << QList<double>{300, 200} << 500.0 << "Remaining 0.00 of 500.00" << true;
        // 500 - (300 + 250) = -50: overuse is shown as a negative remainder and is refused just
        // like underuse.
        QTest::newRow("over by fifty") << QList<double>{300, 250} << 500.0 << "Remaining -50.00 of 500.00" << false;
        // As doubles, 10.1 + 20.2 gives 30.299999999999997, which is not equal to 30.3. A direct
        // comparison would refuse this split.
        QTest::newRow("floating sums agree to the cent")
            << QList<double>{10.1, 20.2} << 30.3 << "Remaining 0.00 of 30.30" << true;
        // The sum is 30.29. Any tolerance must stay below one cent, or this row would pass as
        // fully used.
        QTest::newRow("a cent short") << QList<double>{10.1, 20.19} << 30.3 << "Remaining 0.01 of 30.30" << false;
        // Zero with no lines counts as used up, while an amount without lines, as in the next row,
        // does not.
        QTest::newRow("nothing to split") << QList<double>{} << 0.0 << "Remaining 0.00 of 0.00" << true;
        QTest::newRow("no lines for an amount") << QList<double>{} << 100.0 << "Remaining 100.00 of 100.00" << false;
    }
    void remainderInTheSmallestUnit() {
        QFETCH(QList<double>, amounts);
        QFETCH(double, amount);
        QFETCH(QString, text);
        QFETCH(bool, used);
        ProjectLines lines;
        // Each line names the same project, and each amount still counts on its own.
        for (double a : amounts) lines << line(QStringLiteral("p"), a);
        QCOMPARE(project_split::remainingText(lines, amount), text);
        QCOMPARE(project_split::isFullyUsed(lines, amount), used);
        // A line without amount counts nothing.
        lines << line(QStringLiteral("q"), std::nullopt);
        // The line with an unset amount must not change the verdict, whichever way it was.
        QCOMPARE(project_split::isFullyUsed(lines, amount), used);
    }

    void savingHandsOverOnlyLinesThatUseUpTheAmount() {
        QList<ProjectLines> saved;
        // Collects each call of the callback, so the size of the list tells how often something
        // was saved.
        open({line(QStringLiteral("a"), 300)}, 500, [&](const ProjectLines& l) { saved << l; });
        ProjectWiseEntryController* c = controller();
        QVERIFY(c);
        QCOMPARE(remaining(), QStringLiteral("Remaining 200.00 of 500.00"));
        c->pendingLine = line(QStringLiteral("b"), 250);
        // 500 - 300 - 250 = -50, yet the line is accepted: adding does not check the balance, only
        // saving does.
        QVERIFY(c->addProjectWiseLineHandler());
        QCOMPARE(remaining(), QStringLiteral("Remaining -50.00 of 500.00"));
        inTop<QAbstractButton>(QStringLiteral("saveButton"))->click();
        QVERIFY(m_window.nav()->isDialogOnTop());
        QVERIFY(saved.isEmpty());
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Amount paying is not fully used / Over used"));
        // Removing the second line raises the remainder by its amount; a line of 200 then fits.
        inTop<QAbstractButton>(QStringLiteral("removeLine1"))->click();
        // Line names count from zero, so removeLine1 is the second line: -50 + 250 = 200.
        QCOMPARE(remaining(), QStringLiteral("Remaining 200.00 of 500.00"));
        c->pendingLine = line(QStringLiteral("b"), 200);
        QVERIFY(c->addProjectWiseLineHandler());
        inTop<QAbstractButton>(QStringLiteral("saveButton"))->click();
        QVERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].size(), 2);
        // The second entry is the new line of 200, not the removed one of 250.
        QCOMPARE(saved[0][1].amount, std::optional<double>(200));
    }

    void centsThatAddUpAreAccepted() {
        QList<ProjectLines> saved;
        open({line(QStringLiteral("a"), 10.1), line(QStringLiteral("b"), 20.2)}, 30.3,
             [&](const ProjectLines& l) { saved << l; });
        // The handler takes its own callback and amount. Both callbacks append to the same list,
        // so a size of 1 shows that just one of them ran.
        QVERIFY(controller()->projectWiseSaveButtonHandler(
            false, [&](const ProjectLines& l) { saved << l; }, 30.3));
        QCOMPARE(saved.size(), 1);
    }

    void keysSaveAndCancel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("saves");
        QTest::newRow("Alt+Enter saves") << int(Qt::Key_Return) << int(Qt::AltModifier) << 1;
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 0;
    }
    void keysSaveAndCancel() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, saves);
        int calls = 0;
        // The single line uses up the whole amount. Otherwise Alt+Enter would be refused and the
        // dialog would stay open.
        open({line(QStringLiteral("a"), 500)}, 500, [&](const ProjectLines&) { ++calls; });
        QVERIFY(inTop(QStringLiteral("amountField")));
        // The named field is a wrapper; the keys have to go to the line edit inside it.
        auto* amount = inTop(QStringLiteral("amountField"))->findChild<QLineEdit*>();
        QVERIFY(amount);
        // The keys are pressed while the text field has focus, so it must not swallow them before
        // the dialog sees them.
        amount->setFocus();
        QTest::keyClick(amount, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(calls, saves);
    }

    void cancelKeepsTheDocumentsLines() {
        ProjectLines document{line(QStringLiteral("a"), 100)};
        // The document's lines are passed by value and can change only through the callback, which
        // Escape or Cancel must not call.
        open(document, 100, [&](const ProjectLines& l) { document = l; });
        controller()->pendingLine = line(QStringLiteral("b"), 50);
        QVERIFY(controller()->addProjectWiseLineHandler());
        // The dialog's own list has grown, so the unchanged document below is not just the result
        // of a failed add.
        QCOMPARE(controller()->projectLines.value().size(), 2);
        inTop<QAbstractButton>(QStringLiteral("cancelButton"))->click();
        QVERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(document.size(), 1);
        QCOMPARE(document[0].amount, std::optional<double>(100));
    }

    void theAmountFieldDrivesThePendingAmount() {
        open({}, 100, {});
        ProjectWiseEntryController* c = controller();
        auto* amount = inTop(QStringLiteral("amountField"))->findChild<QLineEdit*>();
        amount->setFocus();
        QTest::keyClicks(amount, QStringLiteral("42.5"));
        // The pending amount follows the typing; no Enter or loss of focus is needed.
        QCOMPARE(c->pendingLine.amount, std::optional<double>(42.5));
        // A second point and letters are not taken.
        QTest::keyClicks(amount, QStringLiteral(".x"));
        QCOMPARE(amount->text(), QStringLiteral("42.5"));
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_Backspace);
        // Emptying the field unsets the amount instead of making it zero.
        QVERIFY(!c->pendingLine.amount);
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Enter amount first"));
        // Without an amount (or a project) nothing is added.
        c->pendingLine.project = line(QStringLiteral("p"), 1).project;
        QVERIFY(!c->addProjectWiseLineHandler());
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Project and amount is't defined"));
        QVERIFY(c->projectLines.value().isEmpty());
        QVERIFY(
            top()->grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("helpers_project_split_1366.png"))));
    }

    void theSmallWindowGetsTheSheet() {
        // Resized before opening, since the dialog is expected to pick its view for the size it
        // finds.
        m_window.host()->resize(600, 900);
        QCoreApplication::processEvents();
        int calls = 0;
        open({line(QStringLiteral("a"), 80)}, 100, [&](const ProjectLines&) { ++calls; });
        QVERIFY(inTop(QStringLiteral("projectWiseEntryMobileView")));
        // 100 - 80 = 20, which the pending line below uses up exactly so that Save is accepted.
        QCOMPARE(remaining(), QStringLiteral("Remaining 20.00 of 100.00"));
        controller()->pendingLine = line(QStringLiteral("b"), 20);
        // Here the line goes in through the button, which must read the same pendingLine as the
        // handler called elsewhere.
        inTop<QAbstractButton>(QStringLiteral("addLineButton"))->click();
        QCOMPARE(remaining(), QStringLiteral("Remaining 0.00 of 100.00"));
        QVERIFY(
            top()->grab().save(QDir(test::screenshotDir()).filePath(QStringLiteral("helpers_project_split_600.png"))));
        inTop<QAbstractButton>(QStringLiteral("saveButton"))->click();
        QCOMPARE(calls, 1);
    }
};

KEMORA_TEST_MAIN(TestProjectSplit)
}  // namespace tst_project_split
#include "tst_project_split.moc"
