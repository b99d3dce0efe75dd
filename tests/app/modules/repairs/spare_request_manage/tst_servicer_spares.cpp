// A job sheet's spares walked to their end in the demo: the administrator approves and allots two
// spares on the servicer's job sheet; the servicer signs in to the program, whose spare requests offer
// him his own moves (received, then used or returned), which he makes; the administrator receives the
// returned one back. The store gives both out at their allotment, the used one stays out and the
// returned one comes back; only the used one is billed with the job sheet.
#include "tests/support/auth_fixture.h"
#include "tests/support/sign_in_window.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/spare_part_model.h"
#include "app/modules/repairs/kit/controllers/spare_part_request_controller.h"
#include "app/modules/repairs/spare_request_manage/controllers/spare_request_manage_controller.h"
#include "app/routes/my_app.h"
#include "tests/support/coro.h"
#include "tests/support/json_call.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

namespace tst_servicer_spares {

using namespace kemora;
using namespace kemora::test;
using namespace kemora::spare_part_model;

namespace {
const QString kSheet = QStringLiteral("js-6");
}  // namespace

class TestServicerSpares : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    QString m_admin;

    std::pair<int, QJsonObject> send(const QString& token, const QByteArray& verb, const QString& path,
                                     const QJsonObject& body = {}) {
        return test::jsonSend(m_net, m_standin.base(), token, verb, path, body);
    }
    QString signIn(const QString& phone) {
        const QJsonObject code{{"password", "123456"}};
        return jsonCall(m_net, m_standin.base(), {}, QStringLiteral("auth/otp/get/91") + phone, &code)
            .value(QLatin1String("token"))
            .toString();
    }
    QJsonObject sheet() {
        return send(m_admin, "GET", QStringLiteral("repair/jobsheet/detail?_id=") + kSheet)
            .second.value(QLatin1String("data"))
            .toObject();
    }
    QString statusOf(const QString& spare) {
        for (const QJsonValue& v : sheet().value(QLatin1String("sparesUsed")).toArray())
            if (v.toObject().value(QLatin1String("_id")).toString() == spare)
                return v.toObject().value(QLatin1String("currentStatus")).toString();
        return {};
    }
    double jamStock() {
        for (const QJsonValue& p :
             send(m_admin, "GET", QStringLiteral("product")).second.value(QLatin1String("data")).toArray())
            if (p.toObject().value(QLatin1String("_id")).toString() == QLatin1String("p-jam"))
                return p.toObject().value(QLatin1String("inStock")).toDouble();
        return qQNaN();
    }
    static QString move(const QString& spare, const QString& to) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"_id", spare}, {"currentStatus", to}, {"comments", to}})
                                     .toJson(QJsonDocument::Compact));
    }
    // The same move as the program's spare dialog sends it (no removed part typed).
    static SpareStatusChange moveTo(const QString& spare, const QString& to) {
        return {.lineId = spare, .currentStatus = to, .comments = to};
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        m_admin = signIn(QStringLiteral("9000000001"));
        QVERIFY(!m_admin.isEmpty());
    }
    void cleanupTestCase() { m_standin.stop(); }

    void theServicerUsesAndReturnsSpares() {
        // The servicer of the job sheet is a user who can sign in.
        QCOMPARE(sheet().value(QLatin1String("servicer")).toObject().value(QLatin1String("_id")).toString(),
                 QStringLiteral("u-ravi"));
        QVERIFY2(!signIn(QStringLiteral("9000000004")).isEmpty(), "the servicer signs in");

        // Two spares of the jam asked for, approved and allotted by the administrator: both out of the store.
        const double opened = jamStock();
        const QJsonObject jam{{"_id", "p-jam"}, {"name", "Mango Jam 500g"}};
        const QJsonArray asked{
            QJsonObject{{"item", jam}, {"qty", 1}, {"currentStatus", "Pending"}, {"salePrice", 160}},
            QJsonObject{{"item", jam}, {"qty", 2}, {"currentStatus", "Pending"}, {"salePrice", 160}}};
        {
            // The request's body is the list of lines itself.
            QNetworkRequest request(
                QUrl(m_standin.base() + QStringLiteral("/repair/jobsheet/spares/request/") + kSheet));
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            request.setRawHeader("Authorization", "Bearer " + m_admin.toUtf8());
            QNetworkReply* reply = m_net.post(request, QJsonDocument(asked).toJson());
            QSignalSpy finished(reply, &QNetworkReply::finished);
            QVERIFY(reply->isFinished() || finished.wait(10000));
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            reply->deleteLater();
        }
        const QJsonArray lines = sheet().value(QLatin1String("sparesUsed")).toArray();
        QVERIFY(lines.size() >= 2);
        const QString used = lines.at(lines.size() - 2).toObject().value(QLatin1String("_id")).toString();
        const QString back = lines.last().toObject().value(QLatin1String("_id")).toString();
        for (const QString& spare : {used, back})
            for (const QString& to : {QStringLiteral("Approved"), QStringLiteral("Allotted")}) {
                QCOMPARE(send(m_admin, "POST", QStringLiteral("repair/jobsheet/spares/approve/") + kSheet,
                              QJsonDocument::fromJson(move(spare, to).toUtf8()).object())
                             .first,
                         200);
                QCOMPARE(statusOf(spare), to);
            }
        QCOMPARE(jamStock(), opened - 3);

        // The servicer in the program's window.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        signInThroughWindow(window, app.navigator(), f.state, QStringLiteral("9000000004"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(f.state->user.value().id, std::optional<QString>(QStringLiteral("u-ravi")));
        const std::optional<JobSheetModel> js =
            test::await(RepairServices::getJobSheet(kSheet, f.state->selectedLocation.value().id.value_or(QString())));
        QVERIFY(js);
        const SpareActor me = SparePartRequestController::actorFor(*js);
        QVERIFY(me.isServicer);
        QVERIFY(!me.canApprove);

        // His spare requests offer him each move, and he makes it.
        SpareRequestManageController requests;
        requests.selectedStatusIndex.set(int(requests.statusList.indexOf(QStringLiteral("All"))));
        const auto offered = [&](const QString& spare) {
            test::await(requests.getData());
            QStringList moves;
            for (const auto& [label, status] : requests.getActionButtons(requests.requestOf(spare))) moves << status;
            return moves;
        };
        const auto walk = [&](const QString& spare, const QString& to) {
            QVERIFY2(offered(spare).contains(to),
                     qPrintable(spare + QStringLiteral(": ") + offered(spare).join(QLatin1Char(','))));
            QVERIFY(test::await(RepairServices::sparesPartsApprove(kSheet, moveTo(spare, to))));
            QCOMPARE(statusOf(spare), to);
        };
        for (const QString& spare : {used, back}) {
            walk(spare, QStringLiteral("Received By Technician"));
            if (QTest::currentTestFailed()) return;
        }
        walk(used, QStringLiteral("Used"));
        walk(back, QStringLiteral("Returned By Technician"));
        if (QTest::currentTestFailed()) return;
        QCOMPARE(jamStock(), opened - 3);
        // Receiving it back is not his.
        QVERIFY(!offered(back).contains(QStringLiteral("Return Received")));

        // The administrator receives the returned spare: it is back in the store.
        QCOMPARE(send(m_admin, "POST", QStringLiteral("repair/jobsheet/spares/approve/") + kSheet,
                      QJsonDocument::fromJson(move(back, QStringLiteral("Return Received")).toUtf8()).object())
                     .first,
                 200);
        QCOMPARE(jamStock(), opened - 1);
        // Billed with the job sheet: the used spare only.
        QList<RecordIssue> issues;
        const JobSheetModel done = JobSheetModel::fromJson(sheet(), &issues);
        QStringList billed;
        for (const SparesUsedModel& l : billableSpares(done.sparesUsed.value_or(QList<SparesUsedModel>())))
            if (l.item && l.item->id == QStringLiteral("p-jam")) billed << l.id.value_or(QString());
        QCOMPARE(billed, QStringList{used});
    }
};

KEMORA_TEST_MAIN(TestServicerSpares)
}  // namespace tst_servicer_spares
#include "tst_servicer_spares.moc"
