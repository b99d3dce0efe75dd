// The repair pages reached by route only, in the program's own window, signed in against the
// stand-in service: the job sheet bundle form (its lines, the complaint's suggestions, the customer
// searched and added, the masters' quick-add forms), the bundle details, the job card wizard, the
// form settings' switches and the notification settings.
#include "app/modules/repairs/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "tests/app/modules/repairs/kit/job_sheet_window_fixture.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace tst_repair_route_pages {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::test::job_sheet_window;

// One sign-in and one window serve the whole walk. A page is pushed by its route, checked, grabbed
// and popped again, so the order of the steps matters: the window size and the bundle's inputs
// carry over from one step to the next.
class TestRepairRoutePages : public test::job_sheet_window::JobSheetWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void routeOnlyPages() {
        SignedInProgram prog(m_standin.base());
        // A check that fails inside the fixture's constructor can only return from that
        // constructor, so the slot has to stop itself before it uses the window.
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        Navigator* nav = prog.nav;
        fire(nav->pushNamed(QStringLiteral("/add-jobsheet-bundle")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        // The bundle's controller is looked up once the page is open and is read through this
        // pointer until the page is left after the save.
        auto* b = Registry::instance().find<AddJobsheetBundleController>();
        QWidget* page = nav->currentWidget();
        QTRY_VERIFY(shown(page, QStringLiteral("bundlePhone")));
        // No lines yet: the table says so.
        QLabel* empty = nullptr;
        QTRY_VERIFY((empty = shown<QLabel>(page, QStringLiteral("bundleLinesEmpty"))) != nullptr);
        QCOMPARE(empty->text(), QStringLiteral("Add Job Sheets"));
        save(window, QStringLiteral("bundle_empty"));
        // A small window has no bundle form: it asks for the desktop layout.
        window->resize(700, 900);
        // The width is tested together with the view, so the check can't pass before the window
        // has taken its new size.
        QTRY_VERIFY(window->width() == 700 && nav->currentWidget()->findChild<SwitchToDesktopModView*>() &&
                    nav->currentWidget()->findChild<SwitchToDesktopModView*>()->isVisible());
        save(window, QStringLiteral("bundle_empty"));
        window->resize(1366, 768);
        QTRY_VERIFY(window->width() == 1366 &&
                    shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("bundleComplaintSuggestions")));
        // Fetched again after the two resizes, so the steps below don't rest on the page widget
        // noted before them.
        page = nav->currentWidget();
        // The complaint's suggestions: each tapped one appended to the complaint, the picker kept open.
        // The picker offers what the complaints master holds (it asks for nothing itself).
        Registry::instance().lazyPutIfMissing<RepairComplaintsController>(Scope::Session);
        auto* complaints = Registry::instance().find<RepairComplaintsController>();
        // Loaded only when the session doesn't hold the complaints yet. At least two are needed,
        // as two different suggestions are tapped below.
        if (complaints->items.isEmpty()) QVERIFY(test::await(complaints->getData()));
        QVERIFY(complaints->items.size() >= 2);
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleComplaintSuggestions")), Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop());
        QList<QAbstractButton*> offered;
        // The list is read again on each try, until the dialog has filled in two buttons or more.
        QTRY_VERIFY(
            (offered = nav->currentWidget()->findChildren<QAbstractButton*>(QStringLiteral("suggestionAdd"))).size() >=
            2);
        // The buttons carry their titles as accessible names. They are noted here to build the
        // expected text.
        const QString firstTitle = offered.at(0)->accessibleName(), secondTitle = offered.at(1)->accessibleName();
        save(window, QStringLiteral("bundle_suggestions"));
        QTest::mouseClick(offered.at(0), Qt::LeftButton);
        QTest::mouseClick(offered.at(1), Qt::LeftButton);
        // Titles are joined in the order tapped, by a comma without a space: "A" and then "B" give
        // "A,B".
        QTRY_COMPARE(b->complaintsController.text.value(), firstTitle + QStringLiteral(",") + secondTitle);
        QVERIFY(nav->isDialogOnTop());
        nav->back();
        QTRY_VERIFY(!nav->isDialogOnTop());
        // Clears the two suggestions, so they aren't still in the form when lines are added
        // further down.
        b->complaintsController.clear();
        // "Search Customer": a typed name, the tapped card fills the customer.
        QAbstractButton* found = searchCustomer(
            nav, shown<QAbstractButton>(page, QStringLiteral("bundleSearchCustomer")), "Biju", "Biju Menon");
        QVERIFY(found);
        // "Biju" has to narrow the customers to one, so the card tapped is the only match.
        QCOMPARE(b->customersList.size(), 1);
        save(window, QStringLiteral("bundle_customer_search"));
        QTest::mouseClick(found, Qt::LeftButton);
        // There is no back() here: the tap itself has to close the search and return to the
        // bundle.
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        QTRY_COMPARE(b->nameController.text.value(), QStringLiteral("Biju Menon"));
        QCOMPARE(b->phoneController.text.value(), QStringLiteral("9447011122"));
        QCOMPARE(b->selectedCustomer.value().id.value_or(QString()), QStringLiteral("ac-biju"));
        // "Add Customer": the account saved on the stand-in becomes the bundle's customer.
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleAddCustomer")), Qt::LeftButton);
        QWidget* accountName = nullptr;
        QTRY_VERIFY((accountName = shown(nav->currentWidget(), QStringLiteral("nameField"))) != nullptr);
        QTest::keyClicks(accountName->findChild<QLineEdit*>(), QStringLiteral("Joseph Varghese"));
        QTest::keyClicks(shown(nav->currentWidget(), QStringLiteral("phoneField"))->findChild<QLineEdit*>(),
                         QStringLiteral("9847033344"));
        QTest::mouseClick(shown(nav->currentWidget(), QStringLiteral("saveButton")), Qt::LeftButton);
        // The name held "Biju Menon" until now, so its change shows that the new account has
        // arrived. The phone and the id are then read without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(b->nameController.text.value(), QStringLiteral("Joseph Varghese"), 10000);
        QCOMPARE(b->phoneController.text.value(), QStringLiteral("9847033344"));
        // The id of a new account isn't known beforehand, so it only has to be there.
        QVERIFY(!b->selectedCustomer.value().id.value_or(QString()).isEmpty());
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        // The pickers' "+": the masters' quick-add forms over the bundle.
        for (const char* quickAdd : {"bundleAddDevice", "bundleAddModel"}) {
            QTest::mouseClick(shown<QAbstractButton>(page, QString::fromLatin1(quickAdd)), Qt::LeftButton);
            QTRY_VERIFY2(nav->isDialogOnTop(), quickAdd);
            // Each form is left with nothing entered, so the masters gain no entry from this loop.
            nav->back();
            QTRY_COMPARE(nav->currentName(), QStringLiteral("/add-jobsheet-bundle"));
        }
        // The phone still holds 9847033344 of the customer just added. Typed keys go into the text
        // that is there, so without this the search would run on a mix of both numbers.
        b->phoneController.clear();
        QTest::keyClicks(shown<QWidget>(page, QStringLiteral("bundlePhone"))->findChild<QLineEdit*>(),
                         QStringLiteral("9847000002"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundlePhoneSearch")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(b->nameController.text.value(), QStringLiteral("Anil Kumar"), 10000);
        // Each pass picks the device again and types only a serial number. Neither pass clears the
        // serial field first.
        for (const char* serial : {"SN-A", "SN-B"}) {
            pickFirst(page, QStringLiteral("bundleDevice"), QStringLiteral("Smart"));
            QTest::keyClicks(shown<QWidget>(page, QStringLiteral("bundleSerial"))->findChild<QLineEdit*>(),
                             QString::fromLatin1(serial));
            QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleAddLine")), Qt::LeftButton);
        }
        QTRY_COMPARE(b->bundle.value().itemLines.size(), 2);
        save(window, QStringLiteral("bundle"));
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleLineRemove")), Qt::LeftButton);
        QTRY_COMPARE(b->bundle.value().itemLines.size(), 1);
        // The exact "SN-B" proves two things: the first line was the one removed, and adding a
        // line empties the serial field. Had "SN-A" stayed in the input, the second line would
        // read "SN-ASN-B".
        QTRY_COMPARE(b->bundle.value().itemLines.first().serialNumber.value_or(QString()), QStringLiteral("SN-B"));
        // The recorder has to exist before the click to catch the message.
        test::ToastRecorder toasts;
        QTest::mouseClick(shown<QAbstractButton>(page, QStringLiteral("bundleSave")), Qt::LeftButton);
        // Compared without waiting, so the message must come within the click. The whole list is
        // compared, so a second message would fail the test too.
        QCOMPARE(toasts.messages(), QStringList{AddJobsheetBundleController::notAvailableText()});
        nav->back();

        fire(nav->pushNamed(QStringLiteral("/repair-bundle-details")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-bundle-details"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("bundleJobSheet")).size(), 25);
        QList<QWidget*> cards = nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("bundleJobSheet"));
        // findChildren follows the object tree, which need not be the order on screen, so the
        // cards are sorted by their line number before the first two are compared.
        std::sort(cards.begin(), cards.end(),
                  [](QWidget* a, QWidget* b) { return a->property("line").toInt() < b->property("line").toInt(); });
        QCOMPARE(cards.at(0)->property("column").toInt(), 0);
        QCOMPARE(cards.at(1)->property("column").toInt(), 1);
        // The column properties only tell what was intended. The geometry shows that the second
        // card really stands to the right of the first, and it is waited for because the layout
        // may run later.
        QTRY_VERIFY(cards.at(1)->geometry().left() > cards.at(0)->geometry().right());
        save(window, QStringLiteral("bundle_details"));
        nav->back();

        fire(nav->pushNamed(QStringLiteral("/jobcard-wizard")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/jobcard-wizard"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("wizardStep")).size(), 5);
        auto* pane = shown<QLabel>(nav->currentWidget(), QStringLiteral("wizardPane"));
        QVERIFY(pane);
        // The pane's text is checked with no step clicked, so this is what the wizard opens with.
        QCOMPARE(pane->text(), QStringLiteral("Step 2 View"));
        // The step column and the pane stand on white cards in the light theme.
        for (const char* name : {"wizardSteps", "wizardPane"}) {
            QWidget* card = shown(nav->currentWidget(), QString::fromLatin1(name));
            QVERIFY2(card, name);
            // Samples one pixel 5 in from the lower right corner: on a card of 300 × 200 that is
            // (295, 195). The width test comes first, so no pixel is read from a card that hasn't
            // been laid out.
            QTRY_VERIFY2(card->width() > 20 && card->grab().toImage().pixelColor(
                                                   card->width() - 5, card->height() - 5) == QColor(Qt::white),
                         name);
        }
        save(window, QStringLiteral("wizard"));
        nav->back();

        // "Features & Options": the demo's switches and the captions the desk shows.
        fire(nav->pushNamed(QStringLiteral("/repair-form-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-form-settings"));
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("feature_password")));
        QCOMPARE(shown<QWidget>(nav->currentWidget(), QStringLiteral("label_repair"))->findChild<QLineEdit*>()->text(),
                 QStringLiteral("Repair"));
        // In the wide window the caption of a switched-off feature stays visible but disabled. The
        // narrow window below leaves it out altogether.
        QVERIFY(!shown<QWidget>(nav->currentWidget(), QStringLiteral("label_password"))
                     ->isEnabled());  // the demo's password is off
        QVERIFY(shown<QWidget>(nav->currentWidget(), QStringLiteral("label_estimatedCost"))->isEnabled());
        save(window, QStringLiteral("form_settings"));
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("label_password")));  // hidden while off
        save(window, QStringLiteral("form_settings"));
        // Wide again for the next page, whose card check counts on three cards fitting in a line.
        resizeUntilHeld(window, {1366, 768});
        nav->back();

        // The notification settings: four switches, the template with its placeholders.
        fire(nav->pushNamed(QStringLiteral("/repair-notification-settings")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/repair-notification-settings"));
        QTRY_COMPARE(nav->currentWidget()->findChildren<QWidget*>(QStringLiteral("notificationSwitch")).size(), 4);
        // The cards flow in their order: three of the 350-wide cards in the first line of a wide window.
        const auto cardTops = [nav] {
            // The page is asked for at each call, so the same helper serves after the resize to
            // the narrow window too.
            QList<int> tops;
            for (QWidget* w : shownAll(nav->currentWidget(), QStringLiteral("notificationSwitch")))
                tops << w->mapTo(nav->currentWidget(), QPoint(0, 0)).y();
            return tops;
        };
        // Three cards take 1050 of the 1366 pixels and a fourth would need 1400, so the first
        // three share one top and the fourth starts a new line.
        QTRY_COMPARE(cardTops().size(), 4);
        QCOMPARE(cardTops().at(1), cardTops().at(0));
        QCOMPARE(cardTops().at(2), cardTops().at(0));
        QVERIFY(cardTops().at(3) > cardTops().at(0));
        QTest::mouseClick(shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("notificationPlaceholders")),
                          Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOnTop());
        QAbstractButton* first = nullptr;
        QTRY_VERIFY((first = shown<QAbstractButton>(nav->currentWidget(), QStringLiteral("placeholderAdd"))) !=
                    nullptr);
        // Copied before the click, as the click closes the dialog that the button stands in.
        const QString token = first->accessibleName();
        QTest::mouseClick(first, Qt::LeftButton);
        QTRY_VERIFY(!nav->isDialogOnTop());
        // The placeholder goes in behind a space, even into an empty template: a token "X" leaves
        // " X". The comparison is exact, so nothing else may be in the template.
        QTRY_COMPARE(shown<QPlainTextEdit>(nav->currentWidget(), QStringLiteral("notificationTemplate"))->toPlainText(),
                     QLatin1Char(' ') + token);
        save(window, QStringLiteral("notification_settings"));
        resizeUntilHeld(window, {400, 800});
        QTRY_VERIFY(shown(nav->currentWidget(), QStringLiteral("notificationTemplate")));
        // At 400 wide one card of 350 fits, while two would need 700. The count is tested first,
        // so at(1) is not read from a shorter list while the page is laid out anew.
        QTRY_VERIFY(cardTops().size() == 4 && cardTops().at(1) > cardTops().at(0));  // one a line
        save(window, QStringLiteral("notification_settings"));
        nav->back();
        // The window is still 400 × 800 from the page before, so this opens the wizard in its
        // narrow form, where the pane isn't shown.
        fire(nav->pushNamed(QStringLiteral("/jobcard-wizard")));
        QTRY_COMPARE(nav->currentName(), QStringLiteral("/jobcard-wizard"));
        QTRY_VERIFY(!shown(nav->currentWidget(), QStringLiteral("wizardPane")));
        save(window, QStringLiteral("wizard"));
    }
};

KEMORA_TEST_MAIN(TestRepairRoutePages)
}  // namespace tst_repair_route_pages

#include "tst_repair_route_pages.moc"
