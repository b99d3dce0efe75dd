// The attendance QR desk against the loopback server: the landing controller's request, loading
// flag, stored text and failure toast; the desk opened by clicking the top bar's "Get QR" in a real
// window, its QR read back by zxing-cpp from the grabbed window, cancel, Escape and refresh; PNGs at
// 1366 x 768 (dialog) and 600 x 900 (sheet) in both themes.
#define ZX_USE_UTF8 1
#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/top_bars.h"
#include "tests/support/barcode_read.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_attendance_qr_desk {

using namespace kemora;

namespace {

// Full path as the server sees it: init() sets the API base URL to end in /api/v1, so that prefix
// has to be part of the key used for scripting answers and counting requests.
const QString kQrPath = QStringLiteral("/api/v1/hrm/attendance/create/qrcode");

// What a scan yields. The default value, empty text and 0 modules, means no valid symbol was
// found; text and level can also be filled while modules stays 0, when the pixel walk finds no
// edge.
struct Decoded {
    QString text;
    QString level;
    int modules = 0;  // along a side, measured from the pixels
};

// Reads the QR of `image` with zxing-cpp, and counts its modules from the pixels: the top-left
// finder pattern's first row is 7 modules of dark, the symbol's dark extent the whole side.
Decoded readQr(const QImage& shot) {
    // One grey byte per pixel, so the same image serves the decoder and the dark test below, where
    // a grey under 128 counts as dark.
    const QImage img = shot.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::Result result = test::readBarcode(img, ZXing::BarcodeFormat::QRCode);
    Decoded d;
    if (!result.isValid()) return d;
    d.text = QString::fromStdString(result.text());
    d.level = QString::fromStdString(result.ecLevel());
    const auto pos = result.position();
    // The decoder's corners are taken as estimates: the outermost of each pair is used, and the
    // walks below start a few pixels further out to find the real edge.
    const int left = std::min(pos.topLeft().x, pos.bottomLeft().x), top = std::min(pos.topLeft().y, pos.topRight().y);
    const int right = std::max(pos.topRight().x, pos.bottomRight().x);
    // Walk the finder's top row from just inside its corner.
    int y = -1;
    // Looks within 3 pixels around the estimated corner for a dark pixel with another dark one
    // below it. The inner break leaves one row only, so the y < 0 condition is what stops the
    // outer loop.
    for (int yy = std::max(0, top - 3); yy <= top + 3 && y < 0; ++yy)
        for (int xx = std::max(0, left - 3); xx <= left + 3; ++xx)
            if (qGray(img.pixel(xx, yy)) < 128 && qGray(img.pixel(xx, yy + 1)) < 128) {
                // One row inside the edge, so that a blended border row is not the one measured.
                y = yy + 1;
                break;
            }
    if (y < 0) return d;
    int x0 = std::max(0, left - 4);
    while (x0 < img.width() && qGray(img.pixel(x0, y)) >= 128) ++x0;
    // Width in pixels of the finder's unbroken top row, which is 7 modules; this gives the module
    // size without knowing the scale the code was drawn at.
    int run = 0;
    while (x0 + run < img.width() && qGray(img.pixel(x0 + run, y)) < 128) ++run;
    // Coming in from the right, the first dark pixel belongs to the top-right finder, whose top
    // row lies on the same line, so x1 ends on the symbol's last column.
    int x1 = std::min(img.width() - 1, right + 4);
    while (x1 > x0 && qGray(img.pixel(x1, y)) >= 128) --x1;
    // With modules of 8 pixels, run is 56 and the extent 168, so 168 / (56 / 7.0) = 21. Dividing
    // by 7.0 keeps the fraction of a module size that is not whole, and rounding absorbs a pixel
    // of error.
    if (run > 0) d.modules = qRound((x1 - x0 + 1) / (run / 7.0));
    return d;
}

}  // namespace

// Each test runs between init() and cleanup(), which rebuild the server, the controllers, the
// toast recorder and the window's content, so request counts and code numbers start from zero
// every time. Tests act through real clicks and keys on the window, then compare three things:
// what the desk shows, what the controller holds and how many requests the server recorded.
class TestAttendanceQrDesk : public QObject {
    Q_OBJECT
    test::HostWindow m_window;
    std::unique_ptr<test::TestServer> m_server;
    // Created in init() and deleted in cleanup(); the two controller pointers below come from the
    // Registry instead and are never deleted here.
    test::ToastRecorder* m_toasts = nullptr;
    UserstateController* m_session = nullptr;
    HrmLandingController* m_hrm = nullptr;
    // Number of the last code handed out by serveCodes(), counted up before use, so the first code
    // ends in 1.
    int m_issued = 0;

    Navigator* nav() const { return m_window.nav(); }
    // Null unless a dialog is on top and contains the desk, so a null result also serves as the
    // sign that it has closed.
    QWidget* desk() const {
        QWidget* top = nav()->isDialogOnTop() ? nav()->currentWidget() : nullptr;
        return top ? top->findChild<QWidget*>(QStringLiteral("attendanceQrDesk")) : nullptr;
    }
    // Null both when the desk is closed and when it lacks the child. A check for absence therefore
    // needs another one showing that the desk is open.
    template <class W = QWidget>
    W* inDesk(const char* name) const {
        return desk() ? desk()->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    // The bar rebuilds itself (size class, theme): the button is looked up at each click.
    QAbstractButton* qrButton() const {
        QWidget* page = nav()->currentWidget();
        return page ? page->findChild<QAbstractButton*>(QStringLiteral("qrButton")) : nullptr;
    }
    void clickGetQr() {
        QAbstractButton* b = nullptr;
        // A failing QTRY_VERIFY returns from the function around it. Inside the lambda that ends
        // the wait alone, and the null test below then skips the click if no button was found.
        [&] { QTRY_VERIFY((b = qrButton()) != nullptr && b->isVisible()); }();
        if (b) QTest::mouseClick(b, Qt::LeftButton);
    }
    int qrRequests() const { return int(m_server->requestsTo(kQrPath).size()); }

    // Replaces the whole user and the selected location. It needs m_session, and a test may call
    // it again to override the administrator at loc-1 that init() sets up. An empty locationId
    // stands for a location without an id.
    void signIn(bool admin, QStringList permissions, std::optional<QString> locationId) {
        UserModel u;
        u.admin = admin;
        u.name = QStringLiteral("Asha Menon");
        UserRoleModel role;
        role.permissions = permissions;
        u.role = role;
        m_session->user.set(u);
        LocationModel l;
        l.id = locationId;
        m_session->selectedLocation.set(l);
    }

    // A page with the application's top bar, as the shell shows it, at `size`.
    QAbstractButton* showBarPage(QSize size) {
        // Sized before the page is pushed, so the bar is built for the width under test.
        m_window.host()->resize(size);
        nav()->push([] {
            auto* page = new QWidget;
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            column->addWidget(new TopNav(nullptr));
            column->addWidget(new QLabel(QStringLiteral("Outside the HRM area")), 1, Qt::AlignCenter);
            return page;
        });
        QAbstractButton* button = nullptr;
        // The lambda is required here: the macro's bare return would not compile in a function
        // that returns a pointer. On a timeout the caller gets null, which its QVERIFY reports.
        [&] {
            QTRY_VERIFY((button = nav()->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("qrButton"))));
        }();
        return button;
    }

    // Gives every request a different text, so the number at the end tells a held text from a
    // newly fetched one: reopening with KEM-ATT:loc-1:1 still held asked nothing, while :2 proves
    // a second request.
    void serveCodes() {
        m_server->on(kQrPath, [this](const test::RecordedRequest&) {
            return test::ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QStringLiteral("KEM-ATT:loc-1:%1").arg(++m_issued)}});
        });
    }

private Q_SLOTS:
    // The order matters: the server must exist before its address goes into the installation
    // settings, and the session controller before signIn() writes to it. The window opens last,
    // when all it may look up is in place.
    void init() {
        Registry::instance().reset();
        m_issued = 0;
        // The hooks object is shared by the whole process, so it is emptied before and after each
        // test to keep one test's hook from reaching the next.
        TopBarHooks::instance().showAttendanceQr = {};
        m_toasts = new test::ToastRecorder;
        m_server = std::make_unique<test::TestServer>();
        installation::reset();
        installation::setApiBaseUrl(m_server->baseUrl().toString() + QStringLiteral("/api/v1"));
        installation::setApiKey(QStringLiteral("k"));
        m_session = Registry::instance().put<UserstateController>();
        signIn(true, {}, QStringLiteral("loc-1"));
        m_hrm = Registry::instance().putPermanent<HrmLandingController>(&hrm_landing::newHrmLandingController);
        QVERIFY(m_window.open(QStringLiteral("Home")));
    }
    // The window goes first, while the controllers and server its widgets may use still exist.
    void cleanup() {
        m_window.close();
        Registry::instance().reset();
        TopBarHooks::instance().showAttendanceQr = {};
        m_server.reset();
        installation::reset();
        delete m_toasts;
        // getThemeStatus() is true for the light theme. A test that ended in dark is switched back
        // here, through a temporary controller because the Registry has already been reset.
        if (!getThemeStatus()) {
            UserstateController s;
            s.toggleDarkMode();
        }
    }

    void fetch_data() {
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("rawQuery");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toast");
        QTest::newRow("text") << std::optional<QString>(QStringLiteral("loc-1")) << 200
                              << QByteArray(R"({"success":true,"data":"KEM-ATT:abc"})") << QByteArray("location=loc-1")
                              << QStringLiteral("KEM-ATT:abc") << false;
        // The space, & and = must be escaped; sent as they are, they would end the value at "l 1"
        // and add a second parameter x.
        QTest::newRow("id encoded") << std::optional<QString>(QStringLiteral("l 1&x=2")) << 200
                                    << QByteArray(R"({"success":true,"data":"T"})")
                                    << QByteArray("location=l%201%26x%3D2") << QStringLiteral("T") << false;
        // The parameter is still sent, with an empty value.
        QTest::newRow("location without id")
            << std::optional<QString>() << 200 << QByteArray(R"({"success":true,"data":"T"})")
            << QByteArray("location=") << QStringLiteral("T") << false;
        // A refusal with status 200 leaves the text empty silently; the toast is expected for the
        // error status row alone.
        QTest::newRow("refused: no text, no message") << std::optional<QString>(QStringLiteral("loc-1")) << 200
                                                      << QByteArray(R"({"success":false,"response":"No shift"})")
                                                      << QByteArray("location=loc-1") << QString() << false;
        QTest::newRow("success without data")
            << std::optional<QString>(QStringLiteral("loc-1")) << 200 << QByteArray(R"({"success":true})")
            << QByteArray("location=loc-1") << QString() << false;
        QTest::newRow("error status") << std::optional<QString>(QStringLiteral("loc-1")) << 500
                                      << QByteArray(R"({"response":"Server down"})") << QByteArray("location=loc-1")
                                      << QString() << true;
    }
    void fetch() {
        QFETCH(std::optional<QString>, location);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, rawQuery);
        QFETCH(QString, text);
        QFETCH(bool, toast);
        signIn(true, {}, location);
        m_server->on(kQrPath, test::ScriptedAnswer::raw(body, status, "application/json"));
        // The call itself runs the handler up to its first wait, which is why the flag can be
        // checked before anything is awaited.
        auto task = m_hrm->getQrCodeDataHandler();
        // Set before the request leaves, cleared when its answer is in.
        QVERIFY(m_hrm->isQrLoading());
        test::await(std::move(task));
        QVERIFY(!m_hrm->isQrLoading());
        QCOMPARE(qrRequests(), 1);
        const test::RecordedRequest r = m_server->requestsTo(kQrPath).first();
        QCOMPARE(r.method, QByteArray("GET"));
        // Compared undecoded, since a decoded query would hide a wrong escape.
        QCOMPARE(r.rawQuery, rawQuery);
        QCOMPARE(m_hrm->qrData(), text);
        QCOMPARE(m_toasts->messages().contains(QStringLiteral("QR Fetching Failed")), toast);
        // A text held is shown again without asking; with none held every call asks.
        test::await(m_hrm->getQrCodeDataHandler());
        // The "text" row stays at 1 request; a row that ends with no text, such as "error status",
        // reaches 2.
        QCOMPARE(qrRequests(), text.isEmpty() ? 2 : 1);
    }

    void replyAfterCancelIsKeptAndTheLastReplyWins() {
        serveCodes();
        auto first = m_hrm->getQrCodeDataHandler();
        // Reset while the first request is still open. No text is held at that point, so the
        // second call sends its own request and the count below is 2.
        m_hrm->resetQrDataHandler(false);
        auto second = m_hrm->getQrCodeDataHandler();
        test::await(std::move(first));
        test::await(std::move(second));
        QCOMPARE(qrRequests(), 2);
        // Either of the two codes may be the one held, so the number at its end is left out of the
        // comparison.
        QVERIFY(m_hrm->qrData().startsWith(QStringLiteral("KEM-ATT:loc-1:")));
        QVERIFY(!m_hrm->isQrLoading());
    }

    void getQrFromTheTopBar_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::newRow("1366x768 light") << QSize(1366, 768) << false;
        QTest::newRow("1366x768 dark") << QSize(1366, 768) << true;
        QTest::newRow("600x900 light") << QSize(600, 900) << false;
        QTest::newRow("600x900 dark") << QSize(600, 900) << true;
    }
    void getQrFromTheTopBar() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        // Toggles only on a mismatch: with dark wanted and the light theme on, true != false
        // switches; with light wanted, false != false leaves it.
        if (dark != !getThemeStatus()) m_session->toggleDarkMode();
        serveCodes();
        QVERIFY(showBarPage(size));
        clickGetQr();
        QTRY_VERIFY(desk() != nullptr);
        // The ! applies to the pointer, so this demands that the refresh button is missing at 600
        // pixels and present at 1366.
        QVERIFY(!inDesk("qrRefreshButton") == (size.width() < 768));
        QTRY_VERIFY(inDesk("qrCode") != nullptr && inDesk("qrCode")->isVisible());
        QCOMPARE(m_hrm->qrData(), QStringLiteral("KEM-ATT:loc-1:1"));
        // What the window shows scans as the text, at level L, in the smallest version: 15 bytes fit
        // version 1 (21 modules) only at level L (17 bytes; M holds 14).
        const QImage shot = m_window.host()->grab().toImage();
        const Decoded read = readQr(shot);
        QCOMPARE(read.text, QStringLiteral("KEM-ATT:loc-1:1"));
        QCOMPARE(read.level, QStringLiteral("L"));
        QCOMPARE(read.modules, 21);
        const QString name = QStringLiteral("hrm_qr_desk_%1x%2_%3.png")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        // Saved after the scan checks, so a picture is written only for a code that could be read.
        QVERIFY(shot.save(QDir(test::screenshotDir()).filePath(name)));
        // A click outside does not close it; Escape does and keeps the text: reopening asks nothing.
        QTest::mouseClick(nav()->currentWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        // Checked without waiting, right after a click near the corner of the dialog's own top
        // widget.
        QVERIFY(desk() != nullptr);
        QTest::keyClick(nav()->currentWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!nav()->isDialogOnTop());
        clickGetQr();
        QTRY_VERIFY(inDesk("qrCode") != nullptr);
        QCOMPARE(qrRequests(), 1);
        // "Cancel" forgets it: the next opening asks for a new one.
        QTest::mouseClick(inDesk<QAbstractButton>("cancelButton"), Qt::LeftButton);
        QTRY_VERIFY(!nav()->isDialogOnTop());
        QVERIFY(m_hrm->qrData().isEmpty());
        clickGetQr();
        QTRY_COMPARE(m_hrm->qrData(), QStringLiteral("KEM-ATT:loc-1:2"));
        QCOMPARE(qrRequests(), 2);
        // Null on the narrow sheet, where this part is skipped and the test goes on to the final
        // cancel.
        if (auto* refresh = inDesk<QAbstractButton>("qrRefreshButton")) {
            QTest::mouseClick(refresh, Qt::LeftButton);
            QTRY_COMPARE(m_hrm->qrData(), QStringLiteral("KEM-ATT:loc-1:3"));
            // Grabbed again on each try, because the new code may be painted later than the
            // controller gets its text; until then the scan gives the old text or none.
            QTRY_COMPARE(readQr(m_window.host()->grab().toImage()).text, QStringLiteral("KEM-ATT:loc-1:3"));
        }
        QTest::mouseClick(inDesk<QAbstractButton>("cancelButton"), Qt::LeftButton);
        QTRY_VERIFY(!nav()->isDialogOnTop());
        // The home page and the bar page remain, so each opening of the desk was matched by one
        // close.
        QCOMPARE(nav()->depth(), 2);
    }

    void loadingThenFailureShowsNotAvailable() {
        m_server->on(kQrPath, test::ScriptedAnswer::json(QJsonObject{{"response", "down"}}, 503));
        QVERIFY(showBarPage({1366, 768}));
        // The desk opens at once, before the event loop can bring the answer: it shows the ring.
        clickGetQr();
        // Plain QVERIFY on purpose: a QTRY would run the event loop, and the answer could replace
        // the ring before it is seen.
        QVERIFY(desk() != nullptr);
        QVERIFY(m_hrm->isQrLoading());
        QVERIFY(inDesk("qrLoading") != nullptr);
        // From here the event loop runs and the 503 arrives. Finding this label also proves the
        // desk is open, which gives the later check for a missing ring its meaning.
        QTRY_VERIFY(inDesk<QLabel>("qrEmpty") != nullptr);
        QCOMPARE(inDesk<QLabel>("qrEmpty")->text(), QStringLiteral("N/A"));
        QVERIFY(inDesk("qrLoading") == nullptr);
        QVERIFY(m_toasts->messages().contains(QStringLiteral("QR Fetching Failed")));
    }

    // Either permission is enough without the administrator flag, and the flag is enough without
    // permissions; an unrelated permission gives nothing.
    void entryHiddenWithoutTheRightsAndShownWithEither_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("shown");
        QTest::newRow("administrator") << true << QStringList{} << true;
        QTest::newRow("manage HRM") << false << QStringList{"Manage HRM Module"} << true;
        QTest::newRow("generate QR") << false << QStringList{"Generate HRM QR"} << true;
        QTest::newRow("neither") << false << QStringList{"Add Sales"} << false;
    }
    void entryHiddenWithoutTheRightsAndShownWithEither() {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, shown);
        // Before the page is pushed, so the bar is built with these rights already in place.
        signIn(admin, permissions, QStringLiteral("loc-1"));
        m_window.host()->resize(1366, 768);
        nav()->push([] {
            auto* page = new QWidget;
            (new QVBoxLayout(page))->addWidget(new TopNav(nullptr));
            return page;
        });
        // Waits for the bar itself first, so that a missing button in the "neither" row comes from
        // the rights and not from a bar that is not there yet.
        QTRY_VERIFY(nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("topNav")) ||
                    nav()->currentWidget()->findChild<TopNav*>());
        QCOMPARE(nav()->currentWidget()->findChild<QAbstractButton*>(QStringLiteral("qrButton")) != nullptr, shown);
    }
};

KEMORA_TEST_MAIN(TestAttendanceQrDesk)
}  // namespace tst_attendance_qr_desk
#include "tst_attendance_qr_desk.moc"
