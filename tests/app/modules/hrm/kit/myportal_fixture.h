// What the staff portal's tests share: the program's window on a loopback server for each test, the
// portal's answers, the portal opened as a staff member opens it, and pictures named for it.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include "app/data/constant/theme_list.h"
#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/hrm/kit/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm/kit/controllers/myportal_attendances_controller.h"
#include "app/modules/hrm/kit/controllers/myportal_detail_controller.h"
#include "app/modules/hrm/kit/controllers/myportal_settings_controller.h"
#include "app/modules/hrm/myportal_attendances/views/myportal_attendances_view.h"
#include "app/modules/hrm/myportal_detail/views/myportal_detail_view.h"
#include "app/modules/hrm/myportal_settings/views/myportal_settings_view.h"
#include "app/platform/picture_picker.h"
#include "app/platform/timing.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_fields.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/barcode_read.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/scripted_scan_source.h"
#include "tests/support/service_answer.h"
#include "tests/support/settled_grab.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>

namespace kemora::test::myportal {

using kemora::test::ok;

// There is no leading slash: `on` takes the path as it stands here, while the request lookups
// below put "/" before it, as a recorded raw path begins with one.
inline const QString kApi = QStringLiteral("api/v1/");
// A Monday morning, returned for each reading of the overridden clock while a test runs, so a date
// typed in a test can be judged against it: 12-03-2026 lies three days ahead.
const QDateTime kNow(QDate(2026, 3, 9), QTime(10, 15));

// A full staff record. The phone is cast to `qint64` because 9847012345 is above 2147483647, the
// largest 32-bit int, and the cast picks QJsonValue's 64-bit constructor. The birth date is
// day-month-year text.
inline QJsonObject staffA() {
    return {{"_id", "hu-a"},
            {"firstName", "Anjali"},
            {"lastName", "Nair"},
            {"uId", "4411020301"},
            {"phone", qint64(9847012345)},
            {"mailId", "anjali@demo.in"},
            {"dob", "14-03-1994"},
            {"locations", QJsonArray{"l-kochi", "l-gone"}},
            {"department", QJsonObject{{"_id", "hd-sales"}, {"name", "Sales"}}},
            {"salaryAccount", QJsonObject{{"_id", "acc-1"}, {"salary", 18000}}},
            {"isVerified", true},
            {"isActive", true},
            {"attachments", QJsonArray{QJsonObject{{"type", "Aadhar Card"}, {"isVerified", true}}}}};
}
// The sparse counterpart: no phone, department, salary account or attachments, and an empty
// location list. A QJsonObject gives an undefined value for a missing key, so this record
// exercises the paths without those fields.
inline QJsonObject staffB() {
    return {{"_id", "hu-b"}, {"firstName", "Rahul"}, {"lastName", "Varma"}, {"locations", QJsonArray{}}};
}

// Visibility is judged relative to `root`, so `root` itself need not be on screen, but a label
// under a hidden parent inside it is left out. The order is that of the object tree, not of the
// position on screen.
inline QStringList shownTexts(const QWidget* root) {
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty()) out << l->text();
    return out;
}

// Here visibility is judged up to the window, so a hidden `root` inside it yields nothing. Where
// several widgets share the name, the first one shown wins; the result is null when none is, so
// check it before use.
inline QLabel* label(QWidget* root, const char* name) {
    for (QLabel* l : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        if (l->isVisibleTo(root->window())) return l;
    return nullptr;
}

// The camera of a test: a fixture photo, a cancel or a failure; counts its uses.
class TestCamera : public PicturePicker {
public:
    // How a camera request ends: with the picture at the given path, with the user backing out, or
    // with an error.
    enum class Mode { photo, cancel, fail };
    // `uses` is borrowed and written on each pick, so the counter must outlive the camera.
    TestCamera(Mode mode, QString path, int* uses) : m_mode(mode), m_path(std::move(path)), m_uses(uses) {}
    // The count goes up before any decision, so cancelled, failed and refused picks are counted
    // too. Nothing is awaited inside.
    QCoro::Task<PictureResult> pick(PictureRequest request) override {
        ++*m_uses;
        // A request for another source fails even in photo mode, which shows up code that asks for
        // the wrong one.
        if (request.source != PictureSource::camera) co_return PictureResult::failure(QStringLiteral("not the camera"));
        if (m_mode == Mode::cancel) co_return PictureResult::cancel();
        if (m_mode == Mode::fail) co_return PictureResult::failure(QStringLiteral("no camera"));
        PictureResult r;
        r.status = PictureResult::Status::picked;
        // The file is not opened here; the name and type stay "face.jpg" and JPEG whatever the
        // path is.
        r.pictures << PickedPicture{{}, QStringLiteral("face.jpg"), QStringLiteral("image/jpeg"), m_path};
        co_return r;
    }

private:
    Mode m_mode;
    QString m_path;
    int* m_uses;
};

// The whole raw path must be equal, so "hrm/app/attendance" does not count a call to
// "hrm/app/attendance/get/all". The HTTP method is not looked at.
inline int requestsTo(const TestServer& server, const QString& path) {
    int n = 0;
    for (const RecordedRequest& r : server.requests)
        if (r.rawPath == QByteArray("/") + (kApi + path).toUtf8()) ++n;
    return n;
}

// The result points into the server's own list: use it before further requests are recorded, as a
// growing list may move its elements. It is null when nothing matched.
const RecordedRequest* lastTo(const TestServer& server, const QString& path) {
    const RecordedRequest* last = nullptr;
    for (const RecordedRequest& r : server.requests)
        if (r.rawPath == QByteArray("/") + (kApi + path).toUtf8()) last = &r;
    return last;
}

// Base of the portal's test classes. Each test gets its own server, window, navigator and toasts
// through `m_f`; a test scripts the answers it needs, opens a page through the navigator and then
// reads the widgets or the recorded requests.
class MyportalTest : public test::EachTestFixture {
protected:
    // Lives from `setUp` to `tearDown`; null outside a test.
    std::unique_ptr<AuthFixture> m_f;

    // Scripts the two GET answers; call it before opening what reads them. The paging fields
    // follow `days`: three days give from 1, to 3 and a total of 3, none gives 0 for each. The
    // page count stays 1 and the limit 25, so more than 25 days would contradict them.
    void answerPortal(const QJsonObject& report = {}, const QJsonArray& days = {}) {
        m_f->server.on(kApi + "hrm/app/dashboard/report", ScriptedAnswer::json(ok(report)), "GET");
        m_f->server.on(kApi + "hrm/app/attendance/get/all",
                       ScriptedAnswer::json(ok(QJsonObject{{"docs", days},
                                                           {"totalDocs", days.size()},
                                                           {"totalPages", 1},
                                                           {"limit", 25},
                                                           {"pageNo", 0},
                                                           {"from", days.isEmpty() ? 0 : 1},
                                                           {"to", days.size()}})),
                       "GET");
    }

    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("portal_") + name); }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        // The clock is fixed before the fixture is built, so code that reads the time during
        // construction already sees `kNow`.
        timing::setNowOverride([] { return kNow; });
        // Tests start in a narrow window; one that needs the wide layout resizes it itself.
        m_f = std::make_unique<AuthFixture>(QSize(400, 800));
        m_f->window->show();
    }
    void tearDown() override {
        // The scan source and the camera are installed outside `m_f`, so destroying the fixture
        // would not remove them and the next test would inherit them.
        setBarcodeScanSourceFactory({});
        PicturePicker::install(nullptr);
        // The window and its pages go while the clock is still fixed; real time returns last.
        m_f.reset();
        timing::setNowOverride({});
    }
};

}  // namespace kemora::test::myportal
