// The settings screen in a real window: every page in its large and small layout (PNGs at
// 1366 × 768 and 700 × 900), the small layout pushing the chosen page, the permission gate of
// "Company" and "Import", a switch clicked through to the stored document, and the printers list.
#include "app/helpers/link_opener.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
#include "app/modules/administration/settings/bindings/settings_binding.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/search_picker/picker_core.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>

namespace tst_settings_screens {

using namespace kemora;
using kemora::settings::SettingsView;

namespace {

// Stands in for the opener that hands links to the system. Returning true reports the link as
// opened, and links keeps the order of the calls, so the about test can match the first entry to
// its first click and the second to its next.
struct LinkRecorder : LinkOpener {
    QList<QUrl> links;
    bool openLink(const QUrl& url) override {
        links << url;
        return true;
    }
};

// Builds the session, stored preferences and controllers the settings screen needs, all inside a
// temporary folder, and takes them down again. A test creates one on its stack, changes the
// session if it has to, then calls open(). Members are destroyed in reverse order, so env,
// declared first, outlives the window and the toast recorder.
struct ScreenFixture {
    test::TempEnv env;
    test::ToastRecorder toasts;
    test::HostWindow host;
    // A QPointer turns null when the object is deleted. The controller pointers below are plain
    // ones into the Registry, so they must not be used after the reset in the destructor.
    QPointer<UserstateController> session;
    SettingsMenuController* menu = nullptr;
    CompanySettingsController* company = nullptr;
    NotificationSettingsController* notification = nullptr;

    // The order of these steps matters: leftovers of a previous fixture go first, then the folder
    // is chosen, then the preferences open, then the session is filled, and the controllers come
    // last. With admin false the user is the one the permission gates turn away.
    explicit ScreenFixture(bool admin = true) {
        SharedPref::close();
        installation::reset();
        // Has to come before SharedPref::init(), so that the preferences open in the temporary
        // folder and not in the real configuration of the machine running the tests.
        installation::setConfigFolder(env.filePath(QStringLiteral("prefs")));
        SharedPref::init();
        Registry::instance().reset();
        // Secrets stay in memory for the length of the test, so the system's own key store is not
        // touched. The destructor takes this store out again.
        SecureStore::install(std::make_unique<MemorySecureStore>());
        session = Registry::instance().putPermanent<UserstateController>();
        SettingsHelper::init();
        UserModel user;
        user.admin = admin;
        // The model is filled first and set as a whole. The same pattern is used for the business
        // below, and tests that change the business copy the current value, edit it and set it
        // back.
        session->user.set(user);
        BusinessModel b;
        b.name = QStringLiteral("Demo Traders");
        b.mailId = QStringLiteral("hello@demotraders.in");
        b.contactNo = QStringLiteral("9000000001");
        session->business.set(b);
        // The one printer of the fixture. The printer tests depend on it: it becomes the row
        // "printer_0", its USB type is the highlighted one, and having the invoice role but not
        // the barcode role gives the two role buttons different colours.
        PrinterModel p = PrinterSettingsController::systemPrinter(QStringLiteral("Counter USB"));
        p.isForInvoice = true;
        session->printers.append(p);
        // The screen's controllers as a visit makes them, built here as the visit's page does.
        SettingsBinding::dependencies();
        Registry& r = Registry::instance();
        // Looks up the registered types by the end of their name. "CompanySettingsController"
        // matches; "SettingsMenuController" does not end that way, so it is fetched by its own
        // call after the loop.
        for (const QByteArray& type : r.registeredTypes())
            if (type.endsWith("SettingsController")) r.find(type);
        menu = r.find<SettingsMenuController>();
        company = r.find<CompanySettingsController>();
        notification = r.find<NotificationSettingsController>();
    }
    // Closes the window first, while the controllers its pages work with still exist, and then
    // clears the Registry. The members, and with them the temporary folder, are destroyed after
    // this body, so the preferences are closed before their folder goes.
    ~ScreenFixture() {
        host.close();
        Registry::instance().reset();
        SecureStore::install(nullptr);
        SharedPref::close();
        installation::reset();
    }
    // Shows the window at the given size and pushes the settings screen on its navigator. The
    // result is false if the window could not be opened, and nothing is pushed then. Callers still
    // wait for "settingsMenu" afterwards instead of expecting it at once.
    bool open(QSize size) {
        if (!host.open({}, size)) return false;
        host.nav()->push([] { return new SettingsView; });
        return true;
    }
    // Finds a widget by object name and skips hidden ones, since a page covered by another one can
    // still hold widgets of that name. It returns null when none is visible, which lets
    // QTRY_VERIFY call it repeatedly until the widget appears or, negated, until it is gone.
    QWidget* visible(const QString& name) const {
        for (QWidget* w : host.host()->findChildren<QWidget*>(name))
            if (w->isVisible()) return w;
        return nullptr;
    }
    // Writes a picture of the window under the test's screenshot folder: the name "menu_700x900"
    // becomes settings_menu_700x900.png. QVERIFY2 normally returns from this helper alone, so a
    // picture that can't be written marks the test as failed while the calling test runs on.
    void save(const QString& name) const {
        const QString file =
            QDir(test::screenshotDir()).filePath(QStringLiteral("settings_") + name + QStringLiteral(".png"));
        QVERIFY2(test::grabSettled(host.host()).save(file), qPrintable(file));
    }
};

// The object names of the pages in the order of the menu rows, so one index serves both for the
// row to click and for the page to expect: 1 is the row "Company" and "BusinessSettingsView", 7 is
// the notification page. A page added to or moved in the menu must be changed here too, and in the
// tests that use fixed indexes.
const QStringList kPageNames = {"GeneralSettingsView",    "BusinessSettingsView",     "PosSettingsView",
                                "PrinterSettingsView",    "DocumentsSettingsView",    "BarcodeSettingsView",
                                "ProductionSettingsView", "NotificationSettingsView", "ImportSettingsView",
                                "AboutSettingsView"};

}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to get the rows
// for the test of the same name. A fresh ScreenFixture in the test body keeps rows from seeing one
// another's settings. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestSettingsScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        // Ten pages in two sizes give twenty rows. The page name is part of the row's tag, so a
        // single page can be run by that tag.
        for (int i = 0; i < kPageNames.size(); ++i) {
            QTest::addRow("%s large", qPrintable(kPageNames.at(i))) << i << QSize(1366, 768);
            QTest::addRow("%s small", qPrintable(kPageNames.at(i))) << i << QSize(700, 900);
        }
    }
    void pages() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        ScreenFixture f;
        QVERIFY(f.open(size));
        // The layouts change over at a width of 768: 700 gives the small one, 1366 the large one.
        const bool small = size.width() < 768;
        QListWidget* menu = nullptr;
        // The assignment sits inside the macro so that the lookup is repeated until the menu is
        // there; the pointer is then used for the rest of the test.
        QTRY_VERIFY((menu = qobject_cast<QListWidget*>(f.visible(QStringLiteral("settingsMenu")))) != nullptr);
        QCOMPARE(menu->count(), 10);
        // The item's text is cut at the first double space and the part before it is the title, so
        // whatever follows the title does not affect this check.
        QCOMPARE(menu->item(1)->text().section(QStringLiteral("  "), 0, 0), QStringLiteral("Company"));
        QVERIFY(f.visible(small ? "SettingsSmallViewView" : "SettingsLargeViewView"));
        // Taken before the click, because the check further down is on the change in depth and not
        // on an absolute number.
        const int before = f.host.nav()->depth();
        // An item view receives its mouse events on the viewport, and visualItemRect() is given in
        // viewport coordinates, so the click has to be sent there and not to the list itself.
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(index)).center());
        QTRY_VERIFY(f.visible(kPageNames.at(index)));
        QCOMPARE(f.menu->selectedIndex.value(), index);
        // The small layout pushes the page on the navigator; the large one shows it beside the menu.
        QCOMPARE(f.host.nav()->depth(), small ? before + 1 : before);
        // Switch cards take their large form (90 high) on the wide page, the small one (100 high) below 768.
        for (auto* card : f.visible(kPageNames.at(index))->findChildren<administration_kit::TooggleSwichCardV2*>()) {
            // The form is waited for, because it may settle after the page is shown; the height is
            // then read once. Pages without switch cards skip the loop.
            QTRY_COMPARE(card->isLargeForm(), !small);
            QCOMPARE(card->height(), small ? 100 : 90);
        }
        // Page 0 in the small layout is stored as settings_GeneralSettingsView_700x900.png.
        f.save(kPageNames.at(index) + (small ? QStringLiteral("_700x900") : QStringLiteral("_1366x768")));
        if (small) {
            // The pushed page must leave the menu screen intact below it, so going back has to
            // show that screen again.
            QVERIFY(f.host.nav()->back());
            QTRY_VERIFY(f.visible(QStringLiteral("SettingsSmallViewView")));
        }
    }

    // Switching to the dark theme restyles the open page: it then looks as the page opened in the
    // dark theme does (before, parts kept their light colours and were hard to read).
    void darkThemeRestylesAnOpenPage_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    // Takes one picture after switching the theme under an open page and another of a page opened
    // in the dark theme, and requires the two to be equal.
    void darkThemeRestylesAnOpenPage() {
        QFETCH(QSize, size);
        ScreenFixture f;
        // The toggle below flips the current theme, so the test is meaningful just when it starts
        // in the light one.
        QVERIFY(getThemeStatus());
        QVERIFY(f.open(size));
        QTRY_VERIFY(f.visible(QStringLiteral("settingsMenu")));
        // Puts the light theme back for the tests that follow, also when a check returns early. It
        // is declared after the fixture and so runs before the fixture is destroyed, while the
        // session is still there. The condition avoids toggling a theme that is already light.
        const auto restoreLight = qScopeGuard([&f] {
            if (!getThemeStatus()) f.session->toggleDarkMode();
        });
        f.session->toggleDarkMode();
        QVERIFY(!getThemeStatus());
        // The menu is looked up anew after the toggle, so the check also holds if restyling
        // replaces the widgets.
        QTRY_VERIFY(f.visible(QStringLiteral("settingsMenu")));
        const QImage switched = test::grabSettled(f.host.host());
        // The row's tag goes into the file name, for example settings_dark_switched_small.png, so
        // the two sizes don't overwrite each other.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        switched.save(QDir(test::screenshotDir())
                          .filePath(QStringLiteral("settings_dark_switched_") + tag + QStringLiteral(".png")));
        // The same page opened in the dark theme.
        QVERIFY(f.host.nav()->back());
        // The old screen has been taken off the navigator, so this one is built from scratch with
        // the dark theme already set.
        f.host.nav()->push([] { return new SettingsView; });
        QTRY_VERIFY(f.visible(QStringLiteral("settingsMenu")));
        const QImage opened = test::grabSettled(f.host.host());
        // QImage equality covers the size and the pixels, with no tolerance: one differing pixel
        // fails the test. Both pictures therefore go through grabSettled() in the same window at
        // the same size.
        QVERIFY2(switched == opened, "the page switched to dark differs from the page opened dark");
    }

    void accessDenied_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        // The indexes are positions in kPageNames: 1 is the company page, 8 the import page.
        QTest::newRow("Company large") << 1 << QSize(1366, 768);
        QTest::newRow("Import large") << 8 << QSize(1366, 768);
        QTest::newRow("Company small") << 1 << QSize(700, 900);
    }
    void accessDenied() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        // The user is not an admin here, which is what makes the gate refuse.
        ScreenFixture f(false);
        QVERIFY(f.open(size));
        QListWidget* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QListWidget*>(f.visible(QStringLiteral("settingsMenu")))) != nullptr);
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(index)).center());
        // A gated page's wrapper is named after the page with "Gate" added, so index 1 leads to
        // "BusinessSettingsViewGate".
        auto* gate = qobject_cast<PermissionCheckerView*>(f.visible(kPageNames.at(index) + QStringLiteral("Gate")));
        QTRY_VERIFY(
            (gate = qobject_cast<PermissionCheckerView*>(f.visible(kPageNames.at(index) + QStringLiteral("Gate")))));
        QVERIFY(!gate->isGranted());
        QVERIFY(gate->deniedPage()->isVisible());
        // Searches the labels of the denied page by text, so the message may move within the page
        // without breaking the test.
        bool denied = false;
        for (QLabel* l : gate->deniedPage()->findChildren<QLabel*>())
            denied |= l->text() == QLatin1String("Access Denied");
        QVERIFY(denied);
        // The "Company" tap still filled the fields.
        if (index == 1) QCOMPARE(f.company->businessName.text.value(), QStringLiteral("Demo Traders"));
    }

    // The menu's tiles (the chosen icon highlighted; a forward arrow on small windows), the company
    // page's two round logo buttons, and the template's plus opening the placeholder picker, whose
    // plus appends the token to the field.
    void pageControls_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }
    void pageControls() {
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        ScreenFixture f;
        QVERIFY(f.open(size));
        QListWidget* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QListWidget*>(f.visible(QStringLiteral("settingsMenu")))) != nullptr);
        // Both helpers read the menu variable when they are called, so they may be used once the
        // wait above has filled it.
        auto click = [&](int index) {
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(index)).center());
        };
        // The rows are drawn by widgets set on the items, so icons and arrows are looked for in
        // the item's widget and not in the item.
        auto tile = [&](int index) { return menu->itemWidget(menu->item(index)); };
        for (int i = 0; i < menu->count(); ++i)
            QCOMPARE(tile(i)->findChild<QWidget*>(QStringLiteral("menuArrow")) != nullptr, small);
        if (small) f.save(QStringLiteral("menu_700x900"));
        click(1);
        QTRY_VERIFY(f.visible(QStringLiteral("BusinessSettingsView")));
        // In the small layout the pushed page now covers the menu, so the highlight is checked on
        // the large one, where menu and page are side by side.
        if (!small) {
            QVERIFY(tile(1)->findChild<QLabel*>(QStringLiteral("menuIcon"))->property("highlighted").toBool());
            QVERIFY(!tile(0)->findChild<QLabel*>(QStringLiteral("menuIcon"))->property("highlighted").toBool());
        }
        for (const char* name : {"pickLogo", "fetchLogo"})
            QVERIFY2(qobject_cast<RoundedIconButton*>(f.visible(QLatin1String(name))), name);
        // The next click needs the menu in view again. The menu pointer stays usable because the
        // page was pushed on top of the menu screen and did not replace it.
        if (small) {
            QVERIFY(f.host.nav()->back());
            QTRY_VERIFY(f.visible(QStringLiteral("SettingsSmallViewView")));
        }
        click(7);
        QTRY_VERIFY(f.visible(QStringLiteral("NotificationSettingsView")));
        f.save(QStringLiteral("NotificationSettingsView_plus_") + (small ? "700x900" : "1366x768"));
        auto* plus = qobject_cast<RoundedIconButton*>(f.visible(QStringLiteral("addPlaceholder")));
        QVERIFY(plus);
        QTest::mouseClick(plus, Qt::LeftButton);
        QAbstractButton* lineBreak = nullptr;
        // The entries of the picker carry their caption as object name, so the button is found by
        // "Line Break".
        QTRY_VERIFY((lineBreak = qobject_cast<QAbstractButton*>(f.visible(QStringLiteral("Line Break")))));
        QVERIFY(f.visible(QStringLiteral("whatsappPlaceholders")));
        QTest::mouseClick(lineBreak, Qt::LeftButton);
        // The whole text is compared, not just its end: the token arrives with a space before it
        // and nothing else is in the field.
        QTRY_COMPARE(f.notification->whatsappTemplateController.text.value(), QStringLiteral(" <br>"));
        // Choosing an entry must also close the picker without a further click.
        QTRY_VERIFY(!f.visible(QStringLiteral("whatsappPlaceholders")));
    }

    // A click on the switch of "Enable GST" reaches the stored document, and the card shows it.
    void gstSwitchClicked() {
        ScreenFixture f;
        QVERIFY(f.open({1366, 768}));
        administration_kit::TooggleSwichCardV2* card = nullptr;
        QTRY_VERIFY(
            (card = qobject_cast<administration_kit::TooggleSwichCardV2*>(f.visible(QStringLiteral("Enable GST")))));
        // Fresh settings start with GST off, so the later true can come from the click alone.
        QVERIFY(!card->value());
        {
            // The card is drawn bordered: its left edge differs from the ground just inside it.
            QWidget* face = card->card();
            QVERIFY(face);
            // Waits for the final width, since a picture taken before the layout has run would not
            // show the finished face.
            QTRY_VERIFY(face->isVisible() && face->width() == 350);
            const QImage drawn = face->grab().toImage();
            // Samples the middle row, away from the corners: in a picture 90 pixels high that is
            // row 45. Column 0 must hold the border and column 4 the ground inside it.
            const int y = drawn.height() / 2;
            QVERIFY2(drawn.pixelColor(0, y) != drawn.pixelColor(4, y), "no border on the switch card");
        }
        SwitchControl* toggle = nullptr;
        QTRY_VERIFY((toggle = card->findChild<SwitchControl*>()) && toggle->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_VERIFY(card->value());
        // Reads the preferences file through a separate QSettings and not through SharedPref. The
        // settings are stored as one JSON string under "settingsData", so the switch is found by
        // parsing that string; a missing key would read as false and fail the check.
        QSettings ini(SharedPref::filePath(), QSettings::IniFormat);
        const QJsonObject doc = QJsonDocument::fromJson(ini.value("settingsData").toString().toUtf8()).object();
        QCOMPARE(doc.value("tax").toObject().value("isGstEnable").toBool(), true);
        // The full list is compared, so a second toast for the same click would fail too.
        QCOMPARE(f.toasts.messages(), QStringList{SettingsPageController::savedText()});
    }

    // "Enable Passcode" opens the binding's passcode dialog: "Yes" with four digits turns the lock on
    // and closes it; "No" closes it and changes nothing.
    void passcodeDialog_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("locked");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("No") << "No" << false;
    }
    void passcodeDialog() {
        QFETCH(QString, answer);
        QFETCH(bool, locked);
        // A low iteration count keeps the hashing of the passcode quick. The guard below is
        // declared before the fixture, so it resets the count after the fixture is gone.
        passcode_hash::setIterations(1000);
        const auto restore = qScopeGuard([] { passcode_hash::setIterations(0); });
        ScreenFixture f;
        QVERIFY(f.open({1366, 768}));
        administration_kit::TooggleSwichCardV2* card = nullptr;
        QTRY_VERIFY((card = qobject_cast<administration_kit::TooggleSwichCardV2*>(
                         f.visible(QStringLiteral("Enable Passcode")))));
        SwitchControl* toggle = nullptr;
        QTRY_VERIFY((toggle = card->findChild<SwitchControl*>()) && toggle->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QLineEdit* field = nullptr;
        QTRY_VERIFY((field = qobject_cast<QLineEdit*>(f.visible(QStringLiteral("passcode")))));
        QVERIFY(f.visible(QStringLiteral("passcodeDialog")));
        // The digits are typed in both rows. The "No" row thereby shows that a complete passcode
        // is discarded when the dialog is refused.
        QTest::keyClicks(field, QStringLiteral("1234"));
        if (locked) f.save(QStringLiteral("passcode_dialog_1366x768"));
        // The answer from the data row is also the object name of the dialog's button.
        QTest::mouseClick(f.visible(answer), Qt::LeftButton);
        QTRY_VERIFY(!f.visible(QStringLiteral("passcodeDialog")));
        QTRY_COMPARE(f.session->isPasscodeAuthEnabled.value(), locked);
        QTRY_COMPARE(card->value(), locked);  // the switch shows the lock as it is
        QCOMPARE(f.toasts.messages(), locked ? QStringList{SettingsPageController::savedText()} : QStringList());
        // Refusing must leave the preference absent, not stored as false, so the check is whether
        // there is a value at all.
        QCOMPARE(SharedPref::readBool(QStringLiteral("isPasscodeAuthEnabled")).has_value(), locked);
    }

    // "Default Customer" offers the customers (and suppliers) the server finds; the one picked is the
    // customer both points of sale then find as their default.
    void defaultCustomerIsACustomer() {
        ScreenFixture f;
        test::TestServer server;
        const QJsonObject asha{
            {"_id", "ac-asha"}, {"name", "Asha Traders"}, {"type", "sundry-debtors"}, {"phone", "9847000001"}};
        // The handler keeps its own copy of the account. A request without an id, or with
        // "ac-asha", gets one document; a different id gets an empty list with totalDocs 0, so a
        // look-up by a wrong id could not pass.
        server.on("/accounts/search/v2", [asha](const test::RecordedRequest& r) {
            // A search by text offers the customer; a look-up by id finds only that account.
            const QString id = r.query.queryItemValue("id", QUrl::FullyDecoded);
            const QJsonArray docs =
                id.isEmpty() || id == asha.value("_id").toString() ? QJsonArray{asha} : QJsonArray{};
            return test::ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}, {"pageNo", 0}, {"totalPages", 1}}}});
        });
        // Requests to other paths get a successful empty list, so the rest of the screen can load
        // without its own scripted answers.
        server.setFallback(test::ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // Must follow the fixture, whose constructor resets the installation settings and would
        // drop the address.
        installation::setApiBaseUrl(server.baseUrl().toString());
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        f.session->selectedLocation.set(here);
        QVERIFY(f.open({1366, 768}));
        QListWidget* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QListWidget*>(f.visible(QStringLiteral("settingsMenu")))) != nullptr);
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(2)).center());
        PickerCore* picker = nullptr;
        QTRY_VERIFY((picker = qobject_cast<PickerCore*>(f.visible(QStringLiteral("defaultCustomer")))) != nullptr);
        picker->lineEdit()->setFocus();
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("Asha"));
        // The options depend on the server's answer, so they are waited for before the recorded
        // request is read and one of them is chosen.
        QTRY_VERIFY(picker->optionCount() >= 1);
        // Typing four letters may send more than one search, so the latest is examined. Both
        // account groups travel in a single comma-separated value.
        const test::RecordedRequest search = server.requestsTo("/accounts/search/v2").last();
        QCOMPARE(search.query.queryItemValue("type", QUrl::FullyDecoded),
                 QStringLiteral("sundry-debtors,sundry-creditors"));
        picker->choose(0);
        QTRY_VERIFY(f.toasts.messages().contains(QStringLiteral("Default customer has been configured")));
        // What is stored is the account's id and not its name, so the points of sale have to fetch
        // the account by id.
        QCOMPARE(SharedPref::readString(QStringLiteral("defaultCustomer")).value_or(QString()),
                 QStringLiteral("ac-asha"));
        f.save(QStringLiteral("PosSettingsView_default_customer_1366x768"));

        // Each point of sale finds it.
        auto* keyboard = new PosController(this);
        // Runs the coroutine to its end, so the customer can be read directly afterwards.
        test::await(keyboard->getDefaultCustomerData());
        QCOMPARE(keyboard->defaultCustomer.value().id.value_or(QString()), QStringLiteral("ac-asha"));
        auto* touch = new PosV2Controller(this);
        test::await(touch->getDefaultCustomerData());
        QCOMPARE(touch->defaultCustomer.value().id.value_or(QString()), QStringLiteral("ac-asha"));
        delete keyboard;
        delete touch;
    }

    // The printers list: the row's role buttons, the stepper and a save through the real buttons.
    void printersList() {
        ScreenFixture f;
        QVERIFY(f.open({1366, 768}));
        // Selects the page through the controller, because clicks on the menu are covered by other
        // tests.
        f.menu->selectItem(3);
        QWidget* printers = nullptr;
        QTRY_VERIFY((printers = f.visible(QStringLiteral("Printers"))));
        QTest::mouseClick(printers, Qt::LeftButton);
        QTRY_VERIFY(f.visible(QStringLiteral("PrintersViewLargeScreen")));
        QTRY_VERIFY(f.visible(QStringLiteral("printer_0")));
        {
            // The row's printer icon and its three ways, the printer's own (USB) highlighted; the
            // bar's buttons drawn with their icons.
            QWidget* row = f.visible(QStringLiteral("printer_0"));
            auto* icon = row->findChild<QLabel*>(QStringLiteral("printerIcon"));
            QVERIFY(icon && !icon->pixmap().isNull());
            for (const char* type : {"bluetooth", "network", "usb"}) {
                auto* l = row->findChild<QLabel*>(QStringLiteral("type_") + QString::fromLatin1(type));
                QVERIFY2(l && l->isVisible() && !l->pixmap().isNull(), type);
                QCOMPARE(l->property("highlighted").toBool(), QByteArray(type) == "usb");
            }
            // Without this check the loop below would pass on a row that has no labels at all.
            QVERIFY(!row->findChildren<QLabel*>().isEmpty());
            for (QLabel* l : row->findChildren<QLabel*>())
                QVERIFY2(!l->text().contains(QLatin1Char('[')), qPrintable(l->text()));
            auto* invoice = row->findChild<IconButtonV2*>(QStringLiteral("Invoice"));
            auto* barcode = row->findChild<IconButtonV2*>(QStringLiteral("Barcode"));
            QVERIFY(invoice && barcode);
            QVERIFY(invoice->options().bgColor != barcode->options().bgColor);  // green has the role, orange not
            QCOMPARE(row->findChild<IconButtonV2*>(QStringLiteral("delete"))->options().icon, IconKind::remove);
            for (const char* name : {"Add Printer", "Disconnect All", "Connect All", "Save Changes"}) {
                auto* b = qobject_cast<IconButtonV2*>(f.visible(QString::fromLatin1(name)));
                QVERIFY2(b && b->options().icon != IconKind::none && b->text() == QLatin1String(name), name);
            }
        }
        // The row is fetched again for the click instead of reusing the earlier pointer, since a
        // change to a printer may rebuild the list. The same is done for the stepper below.
        QTest::mouseClick(
            f.visible(QStringLiteral("printer_0"))->findChild<QAbstractButton*>(QStringLiteral("Barcode")),
            Qt::LeftButton);
        // The role reaches the session's list before anything is saved. The field is optional, and
        // unset counts as not having the role.
        QTRY_VERIFY(f.session->printers.at(0).isForBarcode.value_or(false));
        QTRY_VERIFY(f.visible(QStringLiteral("printer_0")));
        QTest::mouseClick(
            f.visible(QStringLiteral("printer_0"))->findChild<QAbstractButton*>(QStringLiteral("methodMinus")),
            Qt::LeftButton);
        // Read without waiting, so the stepper has to change the method during the click itself.
        QCOMPARE(f.session->printers.at(0).method, 0);
        f.save(QStringLiteral("PrintersView_1366x768"));
        QTest::mouseClick(f.visible(QStringLiteral("Save Changes")), Qt::LeftButton);
        QTRY_VERIFY(f.toasts.messages().contains(QStringLiteral("Printers Saved")));
        QTRY_VERIFY(f.visible(QStringLiteral("PrinterSettingsView")));
        // Searches the stored text itself, which relies on the JSON being written compactly, with
        // no space after the colon.
        QVERIFY(SharedPref::readString("printers").value_or(QString()).contains("\"isForBarcode\":true"));
    }

    // The small printer list: icon-only bar buttons, a card per printer with its name, address and
    // the three type icons, the method stepper only, and the role and delete buttons two by two.
    void printersListSmall() {
        ScreenFixture f;
        QVERIFY(f.open({500, 900}));
        QListWidget* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QListWidget*>(f.visible(QStringLiteral("settingsMenu")))) != nullptr);
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(3)).center());
        QWidget* printers = nullptr;
        QTRY_VERIFY((printers = f.visible(QStringLiteral("Printers"))));
        QTest::mouseClick(printers, Qt::LeftButton);
        QTRY_VERIFY(f.visible(QStringLiteral("PrintersViewSmallScreen")));
        QTRY_VERIFY(f.visible(QStringLiteral("printer_0")));
        QWidget* row = f.visible(QStringLiteral("printer_0"));
        // The large row has this icon; its absence shows that the card form was built and not the
        // large row made narrower.
        QVERIFY(!row->findChild<QLabel*>(QStringLiteral("printerIcon")));
        for (const char* type : {"bluetooth", "network", "usb"}) {
            auto* l = row->findChild<QLabel*>(QStringLiteral("type_") + QString::fromLatin1(type));
            QVERIFY2(l && l->isVisible() && !l->pixmap().isNull(), type);
        }
        QVERIFY(row->findChild<QWidget*>(QStringLiteral("methodPlus")));
        QVERIFY(!row->findChild<QWidget*>(QStringLiteral("billTypePlus")));
        // Starts below 0 so that a first button at the very left of the screen still counts as
        // further right. The loop then requires the buttons to appear from left to right in the
        // order of the names.
        int previous = -1;
        for (const char* name : {"Add Printer", "Disconnect All", "Connect All", "Save Changes"}) {
            auto* b = qobject_cast<IconButtonV2*>(f.visible(QString::fromLatin1(name)));
            // In the large layout the text equals the name; here it must be empty, while the
            // object name still identifies the button.
            QVERIFY2(b && b->options().icon != IconKind::none && b->text().isEmpty(), name);
            QVERIFY2(b->mapToGlobal(QPoint()).x() > previous, name);
            previous = b->mapToGlobal(QPoint()).x();
        }
        // Two columns: Invoice and Barcode side by side, Reports under Invoice, the delete button last.
        auto at = [row](const char* name) {
            return row->findChild<QWidget*>(QString::fromLatin1(name))->mapTo(row, QPoint());
        };
        // This first comparison waits for the layout to place the buttons; the ones after it can
        // then be read at once.
        QTRY_VERIFY(at("Invoice").y() == at("Barcode").y() && at("Invoice").x() < at("Barcode").x());
        QVERIFY(at("Reports").x() == at("Invoice").x() && at("Reports").y() > at("Invoice").y());
        QVERIFY(at("delete").y() > at("KOT").y());
        f.save(QStringLiteral("PrintersView_500x900"));
        // A tap on the add button opens the add-printer page.
        QTest::mouseClick(f.visible(QStringLiteral("Add Printer")), Qt::LeftButton);
        // The new page covers the list, so the list's disappearance is taken as the sign that it
        // opened.
        QTRY_VERIFY(!f.visible(QStringLiteral("PrintersViewSmallScreen")));
    }

    void about_data() {
        QTest::addColumn<bool>("partner");
        QTest::newRow("no partner: artwork") << false;
        QTest::newRow("partner card") << true;
    }
    void about() {
        QFETCH(bool, partner);
        // Set before the fixture is built, so the values are in place whenever the controllers or
        // the page read them.
        qputenv("KEMORA_FACEBOOK_URL", "https://facebook.example/kemora");
        qputenv("KEMORA_SUPPORT_PHONE", "+91 90000 00009");
        ScreenFixture f;
        LinkRecorder links;
        // From here on, links are recorded and no browser or phone application is started.
        LinkOpener::install(&links);
        if (partner) {
            // Changes a copy of the fixture's business, so its name, mail and number are kept.
            // This is done before open(), so the page is built with the partner already known.
            BusinessModel b = f.session->business.value();
            KemoraPartnerModel p;
            p.id = QStringLiteral("partner-1");
            p.companyName = QStringLiteral("Bright Resellers");
            p.contactNo = QStringLiteral("9111111111");
            b.parentResellerPartner = p;
            f.session->business.set(b);
        }
        QVERIFY(f.open({1366, 768}));
        f.menu->selectItem(9);
        QTRY_VERIFY(f.visible(QStringLiteral("AboutSettingsView")));
        // The partner card and the artwork exclude each other. The pointers are turned into bool
        // so that presence can be compared with the row's flag in both directions.
        QVERIFY(bool(f.visible(QStringLiteral("KemoraPartnerWidget"))) == partner);
        QVERIFY(bool(f.visible(QStringLiteral("KemoraUniqueWidget"))) == !partner);
        if (partner) QVERIFY(!f.visible(QStringLiteral("partnerWebsite")));  // none given: no row
        // The page is white in the light theme; no "Update" button that would do nothing.
        QWidget* ground = f.visible(QStringLiteral("aboutGround"));
        QVERIFY(ground);
        // Samples a spot near the lower left corner: on a ground 600 pixels high this is column 2,
        // row 597.
        QCOMPARE(ground->grab().toImage().pixelColor(2, ground->height() - 3), QColor(Qt::white));
        for (QAbstractButton* b : ground->findChildren<QAbstractButton*>())
            QVERIFY(b->text() != QLatin1String("Update"));
        // The support card: the e-mail item's icon after a divider, the pages as pictures.
        QVERIFY(f.visible(QStringLiteral("supportDivider")));
        auto* mailIcon = qobject_cast<QLabel*>(f.visible(QStringLiteral("supportEmailIcon")));
        QVERIFY(mailIcon && !mailIcon->pixmap().isNull());
        // x() is relative to the parent widget, so this comparison holds as long as the divider
        // and the icon share one parent.
        QVERIFY(f.visible(QStringLiteral("supportDivider"))->x() < mailIcon->x());
        for (const char* page : {"Facebook", "Instagram", "YouTube", "WhatsApp"}) {
            auto* b = qobject_cast<QAbstractButton*>(f.visible(QString::fromLatin1(page)));
            QVERIFY2(b && !b->icon().isNull() && b->text().isEmpty(), page);
        }
        f.save(partner ? QStringLiteral("AboutSettingsView_partner_1366x768")
                       : QStringLiteral("AboutSettingsView_1366x768"));
        QTest::mouseClick(f.visible(QStringLiteral("Facebook")), Qt::LeftButton);
        QTest::mouseClick(f.visible(QStringLiteral("supportPhone")), Qt::LeftButton);
        // Waits for both clicks before the entries are read by position. The page's address must
        // match the environment value exactly, while for the phone just the scheme is checked, not
        // how the number is written.
        QTRY_COMPARE(links.links.size(), 2);
        QCOMPARE(links.links.at(0).toString(), QStringLiteral("https://facebook.example/kemora"));
        QCOMPARE(links.links.at(1).scheme(), QStringLiteral("tel"));
        LinkOpener::uninstall(&links);
        qunsetenv("KEMORA_FACEBOOK_URL");
        qunsetenv("KEMORA_SUPPORT_PHONE");
    }
};

KEMORA_TEST_MAIN(TestSettingsScreens)
}  // namespace tst_settings_screens
#include "tst_settings_screens.moc"
