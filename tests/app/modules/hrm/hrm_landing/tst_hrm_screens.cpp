// The HRM area end to end on the stand-in server in the program's own window: the administrator
// opens "HRM" from the side menu, sees today's dashboard, adds a staff member through the side
// form and finds them in the list and on their details page, then the departments; PNGs of each at
// 1366 x 768 and 560 x 800 (the narrowest window the program takes). A user without "Manage HRM Module" gets the
// refusal page with a way back.
#include "app/helpers/barcode_scan_source.h"
#include "app/modules/hrm/hrm_landing/controllers/add_staff_controller.h"
#include "app/modules/hrm/hrm_myportal_landing/widgets/hrm_myportal_app_bar_account_button.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/staff_details/controllers/staff_details_controller.h"
#include "app/modules/shell/layout/views/layout_view.h"
#include "app/platform/picture_picker.h"
#include "app/routes/my_app.h"
#include "app/session/session_store.h"
#include "app/widgets/buttons.h"
#include "app/widgets/camera_scan_source.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/app/modules/hrm/kit/shown_grid_cell.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/barcode_read.h"
#include "tests/support/code_pictures.h"
#include "tests/support/contrast_check.h"
#include "tests/support/one_picture.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/side_menu_tap.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/signed_in_program.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace tst_hrm_screens {

using namespace kemora;
using namespace kemora::test;
using kemora::hrm_myportal_landing::HrmMyPortalAppBarAccountButton;

namespace {

// Clicks the middle of the widget, for example (50, 15) for one of 100 by 30. A null widget fails
// the test, but QVERIFY leaves only this helper, so the caller goes on until it checks
// currentTestFailed() or a later wait fails.
void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// The object names belong to the form's field wrappers, while keys must go to the line edit
// inside. Returns null when no field of that name is shown or it holds no line edit.
QLineEdit* lineOf(QWidget* dialog, const char* name) {
    QWidget* field = test::shown(dialog, QString::fromLatin1(name));
    return field ? field->findChild<QLineEdit*>() : nullptr;
}

}  // namespace

class TestHrmScreens : public kemora::test::StandinTest {
    Q_OBJECT

    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("hrm_") + name); }

    // The first staff row's cell of `key` in the visible staff grid, clicked.
    static void clickStaffCell(QWidget* window, HrmLandingController* c, const QString& id, const QString& key) {
        // The cell is found by the member's id and the column's key, so neither the sort order nor
        // the column order matters. Without a visible cell nothing is clicked, and the caller's
        // wait for the next page reports it.
        const auto [view, cell] = shownGridCell(window, columnIndex(c->grid.tableColumns, key), id);
        if (!view) return;
        // An item view takes its mouse events on the viewport, not on the view itself, so the
        // click is sent there.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Signs the portal's staff member in through the window's own pages: the sign-in page's
    // platform tile (a narrow window's), the number and the code.
    static void signInToPortal(QWidget* window, Navigator* nav) {
        // findChild also returns hidden widgets, which is why the waits below ask for isVisible()
        // beside the lookup. The lookup is repeated at each poll, as the pages appear one after
        // another.
        auto find = [&](const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); };
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("UsersSessionSmallScreenView")));
        QTRY_VERIFY(signInPageReady(window));
        click(find("addAccountButton"));
        choosePlatformTile(window, QStringLiteral("HRM My-Portal"));
        // A check that fails inside a helper ends only that helper, so the test's state has to be
        // asked for here before going on.
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(find("phoneField") && find("phoneField")->isVisible());
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("9000000011"));
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY(find("otpBoxes") && find("otpBoxes")->isVisible());
        // The digits are sent to whichever widget has the focus, so the boxes must have taken it
        // first; otherwise the code would be typed into another field.
        QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456"));
        // The whole page stack is compared, not just its top: the portal must be the only page,
        // with no sign-in page left beneath it. Signing in gets 20 seconds instead of the usual
        // five.
        QTRY_VERIFY_WITH_TIMEOUT(nav->names() == QStringList{QStringLiteral("/hrm-myportal-landing")}, 20000);
    }

    // The window shown at 1366 × 768, then narrowed to 600 × 900: the platform chooser, where the
    // portal is picked, belongs to narrow windows.
    static void showNarrow(QWidget* window) {
        // The window has to be active before any keys are typed, since focusWidget() gives the
        // focus of the active window.
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->resize(600, 900);
        // A resize may reach the window only after some events, so the size is polled before a
        // caller relies on the narrow layout.
        QTRY_COMPARE(window->size(), QSize(600, 900));
    }

    // "Logout" from the portal's account menu, then "No" (the saved key forgotten), until the
    // sign-in page is back.
    static void logOutOfPortal(QWidget* window, Navigator* nav, HrmMyPortalAppBarAccountButton* account) {
        // The menu is built but never popped up, so its actions can be triggered directly without
        // a popup waiting for input. It is removed with deleteLater(), after the triggered action
        // has returned.
        QMenu* menu = account->buildMenu(window);
        for (QAction* a : menu->actions())
            if (a->text() == QLatin1String("Logout")) a->trigger();
        menu->deleteLater();
        QAbstractButton* no = nullptr;
        // The lambda is called anew at each poll and leaves its find in `no`. It looks only once a
        // dialog is on top, because before that currentWidget() is still the page and not the
        // question.
        QTRY_VERIFY([&] {
            if (!nav->isDialogOnTop()) return false;
            for (auto* b : nav->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() &&
                    (b->objectName() == QLatin1String("logoutNo") || b->text() == QLatin1String("No")))
                    no = b;
            return no != nullptr;
        }());
        click(no);
        // Only the sign-in page may remain on the stack, so there is no way back into the portal's
        // pages.
        QTRY_VERIFY_WITH_TIMEOUT(nav->names() == QStringList{QStringLiteral("/auth")}, 10000);
    }

private Q_SLOTS:
    // One long session whose steps build on each other: the six demo members become seven, the
    // generated uid finds the new member's id, and that id finds the row to open. A step moved or
    // left out changes the counts and the open page that the later ones expect.
    void addStaffAndFindThemInTheListAndDetails() {
        // The fixture signs in within its constructor, where a failed check cannot stop this test;
        // hence the question on the next line before its members are used.
        SignedInProgram prog(m_standin.base(), Toasts::recorded);
        if (QTest::currentTestFailed()) return;
        QWidget* window = prog.window;
        ToastRecorder& toasts = *prog.toasts;

        // The session holds the HRM controllers from its start.
        auto* hrm = Registry::instance().findIfRegistered<HrmLandingController>();
        QVERIFY(hrm);
        QVERIFY(Registry::instance().isRegistered<HrmDepartmentsController>());
        QVERIFY(test::tapSideMenu(QStringLiteral("/hrm-landing")));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/hrm-landing"));
        QTRY_VERIFY(test::shown(window, "HrmDashBoardViewLarge"));
        // Today's demo attendance: four records, three punched in; the other three of the six staff
        // absent (one of them kept without a punch-in), and the chart says so: half present.
        QTRY_COMPARE(hrm->totalDocs(), 6);
        // The figures are polled because they come from the server after the page has opened.
        // Present and absent must add up to the staff: 3 + 3 = 6.
        QTRY_COMPARE(hrm->attendanceStats().presentCount, 3);
        QCOMPARE(hrm->totalPresent(), 3);
        QTRY_COMPARE(hrm->absentList.size(), qsizetype(3));
        QCOMPARE(hrm->attendanceStats().totalCount, 6);
        QTRY_VERIFY(test::shown(window, "strengthChart"));
        {
            // The four figure cards' circles: employees, present, absent, leave.
            QStringList circles;
            // The text before the first semicolon of each style sheet is the circle's colour. The
            // comparison also fixes the cards' order, as findChildren lists siblings in child
            // order; circles of a hidden layout are skipped.
            for (QLabel* l : window->findChildren<QLabel*>(QStringLiteral("figureCircle")))
                if (l->isVisible()) circles << l->styleSheet().section(QLatin1Char(';'), 0, 0);
            QCOMPARE(circles, QStringList({"background: #6963b5", "background: #92d268", "background: #dc7b7b",
                                           "background: #e6aa69"}));
        }
        save(window, QStringLiteral("dashboard_1366x768"));

        click(test::shown(window, "hrmMenuStaffs"));
        QTRY_VERIFY(test::shown(window, "staffGrid"));
        DataGrid* staffGrid = nullptr;
        // Grids are told apart by being visible and holding six rows, so this also waits for the
        // staff to be loaded. A grid that is still empty does not count.
        QTRY_VERIFY([&] {
            for (DataGrid* g : window->findChildren<DataGrid*>())
                if (g->isVisible() && g->shown()->rowCount() == 6) staffGrid = g;
            return staffGrid != nullptr;
        }());
        // The status cells as painted: the demo's one inactive member (Suresh) shows "In-Active",
        // while the value the column filter matches stays "Inactive".
        QStringList shownStatus;
        QStringList heldStatus;
        // Each entry pairs the id with the text, so a status on the wrong row is noticed too. For
        // hu-6 the two lists get "hu-6=In-Active" and "hu-6=Inactive".
        for (int r = 0; r < staffGrid->shown()->rowCount(); ++r) {
            const QString id = staffGrid->shown()->shownRow(r).id;
            shownStatus << id + QLatin1Char('=') + staffGrid->shownText(r, QStringLiteral("status"));
            heldStatus << id + QLatin1Char('=') +
                              staffGrid->shown()
                                  ->index(r, columnIndex(hrm->grid.tableColumns, QStringLiteral("status")))
                                  .data()
                                  .toString();
        }
        // Sorting makes the comparison independent of the order in which the grid shows its rows.
        shownStatus.sort();
        heldStatus.sort();
        QCOMPARE(shownStatus, QStringList({"hu-1=Active", "hu-2=Active", "hu-3=Active", "hu-4=Active", "hu-5=Active",
                                           "hu-6=In-Active"}));
        QCOMPARE(heldStatus, QStringList({"hu-1=Active", "hu-2=Active", "hu-3=Active", "hu-4=Active", "hu-5=Active",
                                          "hu-6=Inactive"}));
        save(window, QStringLiteral("staff_list_1366x768"));

        // A new staff member through the side form.
        click(test::shown(window, "newStaffButton"));
        QWidget* dialog = nullptr;
        // The assignment inside the check sets `dialog` at each poll, so after the wait it points
        // at the dialog that was found.
        QTRY_VERIFY((dialog = test::shown(window, "addStaffDialog")) != nullptr);
        // The controller is taken from the registry once the dialog is up. The same pointer is
        // used again further down, when the form is opened for editing, so the test counts on the
        // controller outliving the closed dialog.
        auto* form = Registry::instance().find<AddStaffController>();
        QVERIFY(form);
        // Saved empty: the red lines under the required fields; each goes once its field is filled.
        SaveButton* emptySave = nullptr;
        for (SaveButton* b : dialog->findChildren<SaveButton*>())
            if (b->isVisible()) emptySave = b;
        QVERIFY(emptySave);
        // The form is still empty here. The save must stop at the fields' own checks: the error
        // appears and the dialog stays open.
        click(emptySave);
        auto* firstName = test::shown<FormFieldBase>(dialog, "staffFirstName");
        QVERIFY(firstName);
        QTRY_COMPARE(firstName->errorText(), QStringLiteral("This field can't be empty"));
        QVERIFY(test::shown(window, "addStaffDialog"));
        QTest::keyClicks(lineOf(dialog, "staffFirstName"), QStringLiteral("Deepa"));
        // Read at once and without polling, so the error has to go while the keys are being
        // handled.
        QCOMPARE(firstName->errorText(), QString());
        QTest::keyClicks(lineOf(dialog, "staffLastName"), QStringLiteral("Menon"));
        // Eleven characters are typed with an "x" in third place; the ten digits must arrive in
        // the controller in their order.
        QTest::keyClicks(lineOf(dialog, "staffPhone"), QStringLiteral("98x47001122"));
        QCOMPARE(form->phoneController.text(), QStringLiteral("9847001122"));  // the letter was refused
        click(test::shown(dialog, "generateUid"));
        QCOMPARE(form->uIdController.text().size(), 10);
        // The generated uid is the test's handle on the new member: it picks them out of the
        // reloaded list and is compared with the ID label, the barcode and the edit form.
        const QString uid = form->uIdController.text();
        QTest::keyClicks(lineOf(dialog, "staffSalary"), QStringLiteral("21000"));
        QComboBox* type = test::shown<CustomDropDownList>(dialog, "staffSalaryType")->comboBox();
        // The type is chosen by key presses, as a user would. Key presses make the combo box emit
        // activated(), which a call of setCurrentIndex() does not.
        type->setFocus();
        // Steps down until the form's own record says "Monthly", not until the box shows it. The
        // count bounds the loop, so a list without that entry ends it and the comparison below
        // fails.
        for (int i = 0; i < type->count() && form->staff().salaryType.value_or(QString()) != QLatin1String("Monthly");
             ++i)
            QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(form->staff().salaryType.value_or(QString()), QStringLiteral("Monthly"));
        auto* account = test::shown<PickerCore>(dialog, "staffSalaryAccount");
        QVERIFY(account);
        account->lineEdit()->setFocus();
        QTest::keyClicks(account->lineEdit(), QStringLiteral("Rent"));
        // The options for the typed text arrive later, so the first is chosen only once there is
        // at least one.
        QTRY_VERIFY_WITH_TIMEOUT(account->optionCount() >= 1, 10000);
        account->choose(0);
        // Compares the id held in the record, as the text in the box alone would not show that an
        // account was picked. While no account is set the expression gives an empty string, so
        // polling never reads an empty optional.
        QTRY_COMPARE(form->staff().salaryAccount ? form->staff().salaryAccount->id.value_or(QString()) : QString(),
                     QStringLiteral("ac-rent"));
        save(window, QStringLiteral("staff_form_1366x768"));
        SaveButton* saveButton = nullptr;
        for (SaveButton* b : dialog->findChildren<SaveButton*>())
            if (b->isVisible()) saveButton = b;
        click(saveButton);
        // The form closing is the sign that the save has succeeded. The toast is then checked
        // without a wait, so it must have been raised by that time.
        QTRY_VERIFY(!test::shown(window, "addStaffDialog"));
        QVERIFY(toasts.messages().contains(QStringLiteral("HRM User Created Successfully")));
        // The reloaded page holds the new member, as the server stored them.
        QString id;
        // The list is reloaded after the save, so it is searched at each poll for the uid made in
        // the form. The id next to it was given outside the form and is what the grid row is found
        // by; an empty id keeps the wait going.
        QTRY_VERIFY([&] {
            for (const HrmUserModel& s : hrm->staffList)
                if (s.uId.value_or(QString()) == uid) id = s.id.value_or(QString());
            return !id.isEmpty();
        }());
        // Six demo members and the new one.
        QCOMPARE(hrm->totalDocs(), 7);
        save(window, QStringLiteral("staff_list_added_1366x768"));

        // Their details, through the row's "View".
        clickStaffCell(window, hrm, id, QStringLiteral("profile"));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/staff-details"));
        // The label's existence is tested first, as text() must not be called while the details
        // page is still being built.
        QTRY_VERIFY(test::shown<QLabel>(window, "staffName") &&
                    test::shown<QLabel>(window, "staffName")->text() == QLatin1String("Deepa Menon"));
        QCOMPARE(test::shown<QLabel>(window, "staffUid")->text(), QStringLiteral("ID: ") + uid);
        // The salary typed as 21000 is shown as a number with one decimal place.
        QCOMPARE(test::shown<QLabel>(window, "staffSalary")->text(), QStringLiteral("21000.0"));
        // Left out of the form: the profile's shift lines and the card's e-mail read "N/A".
        for (const char* name : {"staffShift", "staffPunchIn", "staffPunchOut", "idCardEmail", "idCardDob"})
            QCOMPARE(test::shown<QLabel>(window, name)->text(), QStringLiteral("N/A"));
        QVERIFY(test::shown(window, "staffNoAttachments"));
        QWidget* barcode = test::shown(window, "staffBarcode");
        QVERIFY(barcode);
        // The barcode is read back from the widget as painted, so the drawing has to be decodable
        // as Code 128 and carry the exact uid.
        QCOMPARE(test::readCode128(barcode->grab().toImage()), uid);
        save(window, QStringLiteral("staff_details_1366x768"));
        // The edit button opens the form on what the details show.
        click(test::shown(window, "staffEdit"));
        // The dialog opened for adding is gone, so `dialog` must be set again; the old pointer may
        // not be used for the edit form.
        QTRY_VERIFY((dialog = test::shown(window, "addStaffDialog")) != nullptr);
        QCOMPARE(form->firstNameController.text(), QStringLiteral("Deepa"));
        QCOMPARE(form->phoneController.text(), QStringLiteral("9847001122"));
        QCOMPARE(form->uIdController.text(), uid);
        // The field holds the account's full name, "Shop Rent", though only "Rent" was typed to
        // search for it and the record refers to it by the id "ac-rent".
        QCOMPARE(form->salaryAccountController.text(), QStringLiteral("Shop Rent"));
        // Cancel with entries asks first; "No" keeps the form.
        auto* cancel = test::shown<QAbstractButton>(dialog, "cancelButton");
        // When no visible button has the object name, the one with the caption "Cancel" is used.
        if (!cancel)
            for (auto* b : dialog->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Cancel")) cancel = b;
        click(cancel);
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY([&] {
            // The question is looked for in the whole window, since it need not be a child of the
            // form's dialog. "Yes" is the answer given here, and it closes the form.
            for (auto* b : window->findChildren<QAbstractButton*>())
                if (b->isVisible() &&
                    (b->objectName() == QLatin1String("confirmYes") || b->text() == QLatin1String("Yes")))
                    yes = b;
            return yes != nullptr;
        }());
        click(yes);
        QTRY_VERIFY(!test::shown(window, "addStaffDialog"));
        // Leaving the form must also end its edit state, because the same controller serves the
        // next form, which is opened for a new member.
        QVERIFY(!form->isEdit());
        prog.nav->goBack();
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/hrm-landing"));

        // The departments, from the area's settings.
        click(test::shown(window, "hrmMenuSettings"));
        QTRY_VERIFY(test::shown(window, "hrmDepartmentsTile"));
        click(test::shown(window, "hrmDepartmentsTile"));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/hrm-departments"));
        // findChildren counts hidden cards as well, so four means four in the whole window, with
        // none remaining from another layout. The wait leaves time for cards to be loaded.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("HrmDepartmentWidgetCard")).size(), 4);
        save(window, QStringLiteral("departments_1366x768"));
        click(test::shown(window, "departmentEdit"));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/add-hrm-department"));
        QTRY_VERIFY(test::shown(window, "departmentIcons"));
        save(window, QStringLiteral("department_editor_1366x768"));
        prog.nav->goBack();
        // Each step back is waited for before the next, so that the second goBack() starts from
        // the departments page and not from the editor.
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/hrm-departments"));
        prog.nav->goBack();
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/hrm-landing"));

        // The small layouts.
        // The narrowest the program's window goes (the shell beneath the page holds about 554).
        window->resize(560, 800);
        // The controllers and the signed-in session stay as they were; only the layout changes
        // with the width, which is why the added member is still counted below.
        QTRY_COMPARE(window->size(), QSize(560, 800));
        QTRY_VERIFY(test::shown(window, "HrmLandingSmallScreenView"));
        // The small bar's search icon answers as the large bar's box does.
        toasts.clear();
        // The recorder was emptied just before, so the message found must come from this click and
        // not from an earlier step.
        click(test::shown(window, "hrmSearch"));
        QTRY_VERIFY(toasts.messages().contains(QStringLiteral("Can't be used right now")));
        // The tabs share one object name and are told apart by caption. When no visible tab
        // matches, nothing is clicked and the wait for the tab's view reports it.
        for (auto* tab : window->findChildren<QAbstractButton*>(QStringLiteral("hrmTab")))
            if (tab->isVisible() && tab->text() == QLatin1String("Dashboard")) click(tab);
        QTRY_VERIFY(test::shown(window, "HrmDashBoardViewSmall"));
        save(window, QStringLiteral("dashboard_560x800"));
        for (auto* tab : window->findChildren<QAbstractButton*>(QStringLiteral("hrmTab")))
            if (tab->isVisible() && tab->text() == QLatin1String("Staff")) click(tab);
        QTRY_VERIFY(test::shown(window, "HrmStaffSmallScreenView"));
        // The cards show the same seven members as the wide grid: six from the demo and the one
        // added above.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("StaffCardMobile")).size(), 7);
        QVERIFY(test::shown(window, "hrmAddButton"));
        save(window, QStringLiteral("staff_list_560x800"));
        click(test::shown(window, "hrmAddButton"));
        QTRY_VERIFY((dialog = test::shown(window, "addStaffDialog")) != nullptr);
        save(window, QStringLiteral("staff_form_560x800"));
        // The button is taken by object name or, failing that, by its caption. Nothing has been
        // entered in this form, so Cancel has to close it without the question asked above; the
        // test answers none.
        click(test::shown<QAbstractButton>(dialog, "cancelButton")
                  ? test::shown<QAbstractButton>(dialog, "cancelButton")
                  : [&] {
                        QAbstractButton* out = nullptr;
                        for (auto* b : dialog->findChildren<QAbstractButton*>())
                            if (b->isVisible() && b->text() == QLatin1String("Cancel")) out = b;
                        return out;
                    }());
        QTRY_VERIFY(!test::shown(window, "addStaffDialog"));
        // Whose card this is does not matter here: only the page and its small layout are checked,
        // not the name shown.
        click(test::shown(window, "staffCardView"));
        QTRY_COMPARE(prog.nav->currentName(), QStringLiteral("/staff-details"));
        QTRY_VERIFY(test::shown(window, "StaffDetailsSmallScreenView"));
        save(window, QStringLiteral("staff_details_560x800"));
        prog.nav->goBack();
        for (auto* tab : window->findChildren<QAbstractButton*>(QStringLiteral("hrmTab")))
            if (tab->isVisible() && tab->text() == QLatin1String("Settings")) click(tab);
        QTRY_VERIFY(test::shown(window, "hrmDepartmentsTile"));
        click(test::shown(window, "hrmDepartmentsTile"));
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("HrmDepartmentWidgetCard")).size(), 4);
        save(window, QStringLiteral("departments_560x800"));
    }

    // The demo staff member signs in to the portal on a phone-sized window, punches in by the
    // location's QR code (a picture read by the real decoder) and a photo, and sees "P"; the back
    // office's attendance of today then holds the punch.
    // The staff member's number signs in to the portal at every width: narrow windows choose the
    // portal in the platform chooser, wider ones on the number page, where "Add Account" leads
    // straight. Narrow windows show the portal's dashboard; from 768 px the portal shows its wide
    // notice under the "HRM" bar, and the dashboard once the window is narrowed.
    void portalSignsInAtEveryWidth_data() {
        // The widths lie on both sides of the 768 pixel limit: 767 is the last narrow one and 768
        // the first wide one. 400 stands for a phone and 1366 for a desktop.
        QTest::addColumn<int>("width");
        QTest::newRow("400") << 400;
        QTest::newRow("767") << 767;
        QTest::newRow("768") << 768;
        QTest::newRow("1366") << 1366;
    }
    // The paths part at the choice of the portal and meet again at the phone number. After signing
    // in, the wide rows check the notice and then narrow the window, so the dashboard checks at
    // the end run for all four widths.
    void portalSignsInAtEveryWidth() {
        QFETCH(int, width);
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        ToastRecorder toasts;
        QWidget* window = app.window();
        // Only the desktop row is 768 high; the others are 800, for example 400 x 800.
        const QSize size(width, width >= 1366 ? 768 : 800);
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The size is asked for again once the window is active, as the window system may have
        // given it another one on showing.
        resizeUntilHeld(window, size);
        auto find = [&](const char* name) { return test::shown(window, QString::fromLatin1(name)); };
        QTRY_VERIFY(find("addAccountButton") && !find("loadingOverlay"));
        click(find("addAccountButton"));
        // The same limit decides which sign-in path and which portal view are expected.
        const bool narrow = width < 768;
        if (narrow) {
            choosePlatformTile(window, QStringLiteral("HRM My-Portal"));
            if (QTest::currentTestFailed()) return;
            QTRY_VERIFY(find("phoneField"));
            // The platform was already chosen by its tile, so the number page must not offer the
            // switch.
            QVERIFY(!find("platformSwitch"));
        } else {
            QTRY_VERIFY(find("phoneField") && find("platformSwitch"));
            auto* platform = test::shown<QLabel>(window, QStringLiteral("signInPlatform"));
            // The label names the chosen platform and the switch names the other one, so a click
            // must swap the two: "Kemora ERP" and "HRM My-Portal" before, the reverse after. The
            // label pointer is kept across the click, so the page has to change the label's text
            // and not replace the label.
            QVERIFY(platform);
            QCOMPARE(platform->text(), QStringLiteral("Kemora ERP"));
            QCOMPARE(find("platformSwitch")->accessibleName(), QStringLiteral("HRM My-Portal"));
            click(find("platformSwitch"));
            QCOMPARE(platform->text(), QStringLiteral("HRM My-Portal"));
            QCOMPARE(find("platformSwitch")->accessibleName(), QStringLiteral("Kemora ERP"));
            save(window, QStringLiteral("portal_number_page_%1x%2").arg(size.width()).arg(size.height()));
        }
        auto* number = find("phoneField")->findChild<QLineEdit*>();
        number->setFocus();
        QTest::keyClicks(number, QStringLiteral("9000000011"));
        QTest::keyClick(number, Qt::Key_Return);
        QTRY_VERIFY(find("otpBoxes"));
        QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456"));
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->names() == QStringList{QStringLiteral("/hrm-myportal-landing")},
                                 20000);
        // A number unknown to the chosen platform would be reported by this toast. On failure the
        // message lists all the recorded toasts.
        QVERIFY2(!toasts.messages().contains(QStringLiteral("User Not Found")),
                 qPrintable(toasts.messages().join('|')));
        QCOMPARE(f.state->userType.value(), QStringLiteral("kemora_hrm_user"));
        QCOMPARE(f.state->hrmUser.value().firstName.value_or(QString()), QStringLiteral("Hari"));
        // The wide notice comes without the bottom tabs. Narrowing the same window must then bring
        // up the dashboard without signing in again.
        if (!narrow) {
            QTRY_VERIFY(test::shown(window, QStringLiteral("HrmMyportalLandingLargescreenView")));
            QCOMPARE(test::shown<QLabel>(window, QStringLiteral("portalTitle"))->text(), QStringLiteral("HRM"));
            QVERIFY(!find("portalTabs"));
            save(window, QStringLiteral("portal_signed_in_%1x%2").arg(size.width()).arg(size.height()));
            resizeUntilHeld(window, QSize(400, 800));
        }
        QTRY_VERIFY(test::shown(window, QStringLiteral("HrmMyportalLandingSmallscreenView")));
        auto* dashboard = Registry::instance().findIfRegistered<HrmMyportalDashboardController>();
        QVERIFY(dashboard);
        // The labels are read only after the controller has finished loading, so that they show
        // the staff member's data.
        QTRY_VERIFY(!dashboard->isLoading.value());
        QTRY_VERIFY(test::shown<QLabel>(window, QStringLiteral("punchStaffName")));
        QCOMPARE(test::shown<QLabel>(window, QStringLiteral("punchStaffName"))->text(),
                 QStringLiteral("Hari Krishnan"));
        QTRY_VERIFY(test::shown<QLabel>(window, QStringLiteral("punchBadge")));
        QToolButton* selected = nullptr;
        // Hidden tabs are passed over, so the checked tab found is one the user can see.
        for (auto* tab : window->findChildren<QToolButton*>(QStringLiteral("portalTab")))
            if (tab->isVisible() && tab->isChecked()) selected = tab;
        QVERIFY(selected);
        QCOMPARE(selected->text(), QStringLiteral("Dashboard"));
        // The name carries the width at which the user signed in. For 768 and 1366 the picture
        // itself is 400 wide, as the window has been narrowed by now.
        save(window, QStringLiteral("portal_dashboard_from_%1").arg(width));
    }

    // The portal signed in (dark), signed out through its menu, then the theme switched to light:
    // on the sign-in page before signing in again, or in the portal signed in again (dark) from its
    // menu. Every part of the portal then shows the light theme: the bottom bar, the ID card of the
    // "Settings" tab and the top bar, read from the window's picture.
    void portalFollowsTheThemeAfterSignOut_data() {
        QTest::addColumn<bool>("switchInPortal");
        QTest::newRow("switched on the sign-in page") << false;
        QTest::newRow("switched in the portal") << true;
    }
    void portalFollowsTheThemeAfterSignOut() {
        QFETCH(bool, switchInPortal);
        StandinAuthFixture f(m_standin.base());
        // getThemeStatus() is true for the light theme. The test has to start dark, or the later
        // switch would not be a change to light.
        if (getThemeStatus()) f.state->toggleDarkMode();
        // Leaves the light theme behind on every way out, early returns included, so that a failed
        // run does not darken the tests after it. The guard is declared after the fixture it uses
        // and before the program window, so it runs when the window is gone but the fixture still
        // exists.
        const auto restoreTheme = qScopeGuard([&f] {
            if (!getThemeStatus()) f.state->toggleDarkMode();
        });
        QVERIFY(!getThemeStatus());
        MyApp app;
        QWidget* window = app.window();
        showNarrow(window);
        if (QTest::currentTestFailed()) return;
        signInToPortal(window, app.navigator());
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(test::shown(window, QStringLiteral("portalTabs")));
        // Out through the portal's own menu: "Logout", then "No" (the saved key forgotten).
        auto* account = window->findChild<HrmMyPortalAppBarAccountButton*>();
        QVERIFY(account);
        logOutOfPortal(window, app.navigator(), account);
        if (QTest::currentTestFailed()) return;
        if (!switchInPortal) f.state->toggleDarkMode();  // as the sign-in page's own switch does
        // The sign-in helper picks the portal from the platform tiles of a narrow window, so the
        // window must still have its narrow size after signing out.
        QTRY_COMPARE(window->size(), QSize(600, 900));
        signInToPortal(window, app.navigator());
        if (QTest::currentTestFailed()) return;
        if (switchInPortal) {
            // Signing in again must not have changed the theme; only then does the menu action
            // below account for the light one.
            QVERIFY(!getThemeStatus());
            account = nullptr;
            // After the second sign-in the first account button found need not be the one on
            // screen, so the visible one is searched for.
            for (auto* b : window->findChildren<HrmMyPortalAppBarAccountButton*>())
                if (b->isVisible()) account = b;
            QVERIFY(account);
            QMenu* menu = account->buildMenu(window);
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String("Light Theme")) a->trigger();
            menu->deleteLater();
        }
        // Both rows meet here, and from this point the light theme is expected whichever way it
        // was switched.
        QTRY_VERIFY(getThemeStatus());
        // The "Settings" tab, with the ID card, at the phone size.
        window->resize(400, 800);
        QTRY_COMPARE(window->size(), QSize(400, 800));
        QAbstractButton* settingsTab = nullptr;
        // The tab is searched for at each poll, because the resize may still be rearranging the
        // page.
        QTRY_VERIFY([&] {
            for (auto* b : window->findChildren<QAbstractButton*>(QStringLiteral("portalTab")))
                if (b->isVisible() && b->text() == QLatin1String("Settings")) settingsTab = b;
            return settingsTab != nullptr;
        }());
        click(settingsTab);
        // The object name alone does not settle which card is meant; the staffIdCard property
        // marks the right one. A widget without the property gives an invalid variant, which
        // toBool() reads as false.
        QTRY_VERIFY([&] {
            for (QWidget* w : window->findChildren<QWidget*>(QStringLiteral("idCard")))
                if (w->isVisible() && w->property("staffIdCard").toBool()) return true;
            return false;
        }());
        // One picture serves all the checks below, the grounds as well as the contrast, so they
        // all judge the same moment. It is also the image saved, so a failure can be looked up in
        // it.
        const QImage shot = grabSettled(window);
        QVERIFY(shot.save(screenshotDir() +
                          QStringLiteral("/hrm_portal_light_after_sign_out_%1_400x800.png")
                              .arg(switchInPortal ? QStringLiteral("portal") : QStringLiteral("sign-in"))));
        // The most common colour of each part's own rectangle in the picture: a light ground.
        const auto ground = [&](const char* name) -> QColor {
            QWidget* part = nullptr;
            for (QWidget* w : window->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (w->isVisible()) part = w;
            // An invalid colour says that no visible part has this name, which the loop below
            // reports apart from a wrong colour.
            if (!part) return {};
            // The part's place is translated into window coordinates and cut to the picture, so
            // pixel() is never asked for a point outside. A part 80 high starting at 744 in a
            // picture 800 high, for example, is read for 56 rows only.
            const QRect r = QRect(part->mapTo(window, QPoint(0, 0)), part->size()) & shot.rect();
            // Counts the pixels of each exact colour. The ground wins because captions and icons
            // cover fewer pixels than the area behind them: 300 white pixels against 40 grey ones
            // give white.
            QHash<QRgb, int> counts;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) ++counts[shot.pixel(x, y)];
            QRgb best = 0;
            int most = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > most) most = it.value(), best = it.key();
            // An empty rectangle leaves `best` at 0, which becomes a valid black and so fails the
            // lightness check instead of passing unnoticed.
            return QColor(best);
        };
        for (const char* part : {"portalTabs", "idCard", "portalTopBar"}) {
            const QColor c = ground(part);
            QVERIFY2(c.isValid(), part);
            // Lightness runs from 0 to 255 and is the mean of the strongest and weakest channel.
            // White gives 255 and a dark grey such as #202020 gives 32, so a part still in the
            // dark theme stays far below 200.
            QVERIFY2(
                c.lightness() > 200,
                qPrintable(QStringLiteral("%1 shows %2 in the light theme").arg(QString::fromLatin1(part), c.name())));
        }
        // The tabs' captions read on the bar.
        for (const ContrastFinding& finding : contrastFindings(window, shot))
            QVERIFY2(!finding.widget.contains(QLatin1String("portalTab")), qPrintable(finding.line()));
        // The wide window shows the portal's notice in the light theme too.
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        // In the wide layout only the view's appearance is checked; its colours are left to the
        // saved picture.
        QTRY_VERIFY(test::shown(window, QStringLiteral("HrmMyportalLandingLargescreenView")));
        save(window, QStringLiteral("portal_light_after_sign_out_%1_1366x768")
                         .arg(switchInPortal ? QStringLiteral("portal") : QStringLiteral("sign-in")));
    }

    // At desktop widths the portal's landing shows only the notice to use a small window, and it is
    // the root page: its "Back" signs out of the portal (the account stays saved) and returns to the
    // sign-in page, from which the next sign-in works.
    void portalBackAtDesktopWidthSignsOut() {
        // The sign-in is done twice with different staff members, so the second one's name proves
        // that nothing of the first session is shown in its place.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        const QSize size(1366, 768);
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        resizeUntilHeld(window, size);
        // Unlike a plain findChild, this lookup gives only widgets that are shown, so a mere
        // non-null result means visible.
        auto find = [&](const char* name) { return test::shown(window, QString::fromLatin1(name)); };
        // A check that fails in the lambda returns from the lambda alone, so both calls are
        // followed by a look at currentTestFailed().
        const auto signIn = [&](const QString& number) {
            QTRY_VERIFY(find("addAccountButton") && !find("loadingOverlay"));
            click(find("addAccountButton"));
            QTRY_VERIFY(find("phoneField") && find("platformSwitch"));
            // The switch carries the name of the platform it would change to. It is clicked only
            // when it offers the portal, so the lambda works whichever platform the number page
            // starts with.
            if (find("platformSwitch")->accessibleName() == QLatin1String("HRM My-Portal"))
                click(find("platformSwitch"));
            QCOMPARE(test::shown<QLabel>(window, QStringLiteral("signInPlatform"))->text(),
                     QStringLiteral("HRM My-Portal"));
            auto* field = find("phoneField")->findChild<QLineEdit*>();
            field->setFocus();
            QTest::keyClicks(field, number);
            QTest::keyClick(field, Qt::Key_Return);
            QTRY_VERIFY(find("otpBoxes"));
            QTRY_COMPARE(QApplication::focusWidget(), find("otpBoxes"));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123456"));
            QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->names() == QStringList{QStringLiteral("/hrm-myportal-landing")},
                                     20000);
            QTRY_VERIFY(test::shown(window, QStringLiteral("HrmMyportalLandingLargescreenView")));
        };
        signIn(QStringLiteral("9000000011"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f.state->hrmUser.value().firstName.value_or(QString()), QStringLiteral("Hari"));
        // The stored login mark exists while signed in; the same key must be gone after "Back", so
        // a pair of checks shows that it was the sign-out that removed it.
        QVERIFY(f.store->contains(QString::fromLatin1(SessionStore::kIsLogin)));
        QVERIFY(find("back"));
        save(window, QStringLiteral("portal_desktop_notice_1366x768"));
        click(find("back"));
        // "Back" has no earlier page to return to, so the stack must be replaced by the sign-in
        // page alone.
        QTRY_COMPARE(app.navigator()->names(), QStringList{QStringLiteral("/auth")});
        QTRY_VERIFY(find("addAccountButton") && !find("loadingOverlay"));
        // The state in memory and the stored mark are cleared separately, so both are checked:
        // token, user type and staff record here, the store below.
        QVERIFY(f.state->token.value().isEmpty());
        QVERIFY(f.state->userType.value().isEmpty());
        QVERIFY(!f.state->hrmUser.value().firstName.has_value());
        QVERIFY(!f.store->contains(QString::fromLatin1(SessionStore::kIsLogin)));
        save(window, QStringLiteral("portal_back_to_sign_in_1366x768"));
        signIn(QStringLiteral("9000000012"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f.state->userType.value(), QStringLiteral("kemora_hrm_user"));
        QCOMPARE(f.state->hrmUser.value().firstName.value_or(QString()), QStringLiteral("Hema"));
        QVERIFY(f.store->contains(QString::fromLatin1(SessionStore::kIsLogin)));
    }

    void portalPunchReachesTheBackOffice() {
        StandinAuthFixture f(m_standin.base());
        // The folder is removed together with this object, so it is declared before the program
        // window and outlives every use of the photo in it.
        QTemporaryDir dir;
        QImage face(80, 80, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        const QString facePath = dir.filePath(QStringLiteral("face.jpg"));
        QVERIFY(face.save(facePath));
        // The camera of the portal test: one photo file.
        PicturePicker::install(
            std::make_unique<test::OnePicture>(facePath, QStringLiteral("face.jpg"), QStringLiteral("image/jpeg")));
        // The scan source is owned by whoever called the factory. The QPointer only watches it: it
        // is null until a scanner is opened and becomes null again when the source is destroyed.
        QPointer<FrameScanSource> source;
        // The factory must be in place before "Punch In" is clicked, as that is when the source is
        // made. It keeps a reference to the local `source`, so it must not stay installed beyond
        // this test.
        setBarcodeScanSourceFactory([&source] {
            auto s = std::make_unique<FrameScanSource>();
            source = s.get();
            return std::unique_ptr<BarcodeScanSource>(std::move(s));
        });
        // Takes out both replacements however the test ends. Being declared after `source` and
        // before the program window, it runs when the window is gone and while the reference held
        // by the factory is still valid.
        const auto restore = qScopeGuard([] {
            setBarcodeScanSourceFactory({});
            PicturePicker::install(nullptr);
        });
        MyApp app;
        QWidget* window = app.window();
        showNarrow(window);
        if (QTest::currentTestFailed()) return;
        signInToPortal(window, app.navigator());
        if (QTest::currentTestFailed()) return;
        // Gives an empty string while no badge is shown, so the comparisons can go on polling
        // while the page changes.
        auto badge = [&]() -> QString {
            QLabel* l = test::shown<QLabel>(window, "punchBadge");
            return l ? l->text() : QString();
        };
        auto* dashboard = Registry::instance().findIfRegistered<HrmMyportalDashboardController>();
        QVERIFY(dashboard);
        QTRY_VERIFY(!dashboard->isLoading.value());
        // The check needs a staff member who has not punched in today; the badge goes from "A"
        // here to "P" after the punch.
        QTRY_COMPARE(badge(), QStringLiteral("A"));
        QTRY_COMPARE(test::shownText<QLabel>(window, "punchStaffName"), QStringLiteral("Hari Krishnan"));
        save(window, QStringLiteral("portal_before_punch_600x900"));

        QAbstractButton* punchIn = nullptr;
        // The punch buttons share an object name, so the accessible name decides which one is
        // meant.
        for (auto* b : window->findChildren<QAbstractButton*>(QStringLiteral("punchButton")))
            if (b->isVisible() && b->accessibleName() == QLatin1String("Punch In")) punchIn = b;
        click(punchIn);
        // The factory has run once the pointer is set, which means the scanner is open and can be
        // given a frame.
        QTRY_VERIFY(source);
        const QString code = QStringLiteral("KEMORA-ATTENDANCE:l-kochi:1");
        source->feedFrame(test::codePicture({{pdf::Symbology::QrCode, code, QSizeF(240, 240)}}));
        // Decoding, the photo and the answer from the server all come before the dialog, so it
        // gets ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator()->isDialogOnTop(), 10000);
        QWidget* dialog = app.navigator()->currentWidget();
        QTRY_VERIFY(test::shown<QAbstractButton>(dialog, "punchDialogButton"));
        // All the visible texts are collected, so that a failure shows what the dialog said
        // instead.
        QStringList texts;
        for (QLabel* l : dialog->findChildren<QLabel*>())
            if (l->isVisible()) texts << l->text();
        QVERIFY2(texts.contains(QStringLiteral("Punch In Successful")), qPrintable(texts.join('|')));
        save(window, QStringLiteral("portal_punched_600x900"));
        click(test::shown<QAbstractButton>(dialog, "punchDialogButton"));
        QTRY_COMPARE(badge(), QStringLiteral("P"));
        QTRY_VERIFY(test::shownText<QLabel>(window, "punchInTime") != QLatin1String("N/A"));
        // Punched in: a second "Punch In" is refused by the record and opens nothing.
        QVERIFY(dashboard->dashboardData.value().isPunchInDisabled.value_or(false));

        // Sign out ("No": forget the saved key) and in again as the administrator.
        hrm_myportal_landing::HrmMyPortalAppBarAccountButton* account = nullptr;
        for (auto* b : window->findChildren<hrm_myportal_landing::HrmMyPortalAppBarAccountButton*>())
            if (b->isVisible()) account = b;
        QVERIFY(account);
        logOutOfPortal(window, app.navigator(), account);
        if (QTest::currentTestFailed()) return;
        // Signing out must take the portal's controller out of the registry, so that the
        // administrator's session cannot find the staff member's data in it.
        QVERIFY(!Registry::instance().isRegistered<HrmMyportalDashboardController>());
        // The administrator's side menu and pages are used in the wide window, so it is widened
        // before signing in.
        window->resize(1366, 768);
        QTRY_COMPARE(window->size(), QSize(1366, 768));
        signInThroughWindow(window, app.navigator(), f.state);
        if (QTest::currentTestFailed()) return;
        auto* hrm = Registry::instance().findIfRegistered<HrmLandingController>();
        QVERIFY(hrm);
        QVERIFY(test::tapSideMenu(QStringLiteral("/hrm-landing")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-landing"));
        // The attendance list loads after the page opens, so it is searched at each poll, and the
        // first record of this staff member decides. punchLines is tested for being empty before
        // first() is called. The https address of the image shows that the photo was stored on a
        // server and that the record does not hold the local file path.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const HrmAttendanceModel& a : hrm->attendanceList)
                    if (a.user && a.user->id.value_or(QString()) == QLatin1String("h-staff1"))
                        return a.punchInTime.has_value() && !a.punchLines.isEmpty() &&
                               a.punchLines.first().image.value_or(QString()).startsWith(QLatin1String("https://"));
                return false;
            }(),
            10000);
    }

    // The menu entry can still be tapped and the page still opens; the refusal happens on the page
    // itself, through its permission view.
    void refusedWithoutTheRight() {
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        signInThroughWindow(window, app.navigator(), f.state, QStringLiteral("9000000003"));
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::tapSideMenu(QStringLiteral("/hrm-landing")));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-landing"));
        auto* gate = window->findChild<PermissionCheckerView*>();
        QTRY_VERIFY(gate && gate->isVisible());
        // The view being visible is not proof of a refusal by itself, so its verdict is asked for
        // and the landing's content must be absent as well.
        QVERIFY(!gate->isGranted());
        QVERIFY(!test::shown(window, "HrmLandingLargeScreenView"));
        QTRY_VERIFY(test::shown(window, "back"));
        save(window, QStringLiteral("refused_1366x768"));
        // The way back must lead to the shell's own page, so the user is not left on a page
        // without a way out.
        click(test::shown(window, "back"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/layout"));
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc file included below has to
// come after the class and be compiled with it.
KEMORA_TEST_MAIN(TestHrmScreens)
}  // namespace tst_hrm_screens
#include "tst_hrm_screens.moc"
