// The demo service's own templates printed through the engine and read back with pdftotext: the
// first-generation job card and invoice print each caption beside its value ("Bill No: INV-7"),
// never a value glued onto the next caption, and no placeholder as written.
#include "tests/app/templates/engine_fixtures.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

namespace tst_demo_templates {
using namespace kemora;
using namespace kemora::test::engine;
using kemora::test::pdfprobe::Probe;

// The tests share one signed-in session: initTestCase starts the process and fetches the token,
// and the later requests depend on both. Each row then fetches a template, prints it with a fixed
// document and compares the lines read back.
class TestDemoTemplates : public QObject {
    Q_OBJECT

    test::StandinProcess m_standin;
    QNetworkAccessManager m_net;
    // Empty until initTestCase has signed in, so the sign-in request itself goes out without an
    // Authorization header.
    QByteArray m_token;

    // An empty body means GET, any other body is posted as JSON. A timeout or an answer that is
    // not a JSON object gives an empty object, so callers see missing keys and not an error.
    QJsonObject call(const QString& path, const QByteArray& body = {}) {
        QNetworkRequest request(QUrl(m_standin.base() + QLatin1Char('/') + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        if (!m_token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + m_token);
        QNetworkReply* reply = body.isEmpty() ? m_net.get(request) : m_net.post(request, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        // A reply that is already finished will not signal again, so waiting for it would use up
        // the whole 20 seconds.
        if (!reply->isFinished() && !done.wait(20000)) return {};
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }

    // The demo business's default template of `type` in `version`.
    std::optional<TemplateModel> demoTemplate(const QString& type, int version) {
        const QJsonObject answer =
            call(QStringLiteral("design-studio/template/designs?private=1&type=%1&version=%2").arg(type).arg(version));
        // The first entry flagged as default wins. A failed call has no "data", which reads as an
        // empty array and ends in nullopt.
        for (const QJsonValue& v : answer.value("data").toArray())
            if (v.toObject().value("isDefault").toBool())
                return template_model::templateModelFromServerJson(v.toObject());
        return std::nullopt;
    }

    // Gives the printed lines of the pages in order, without blank ones. simplified() turns each
    // run of blanks into one, so a caption and value set apart on the page as "Bill No:    INV-7"
    // still compare equal to "Bill No: INV-7". A print error becomes the only line, so it shows up
    // in the message of the failing check.
    static QStringList printedLines(const TemplateModel& t, templates::first_generation::TemplateData data) {
        const auto r = print(t, std::move(data));
        if (!r.ok()) return {QStringLiteral("error: ") + r.error};
        Probe probe;
        QStringList out;
        for (const QString& page : pageTexts(probe, r.bytes))
            for (const QString& line : page.split(u'\n'))
                if (!line.simplified().isEmpty()) out << line.simplified();
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_standin.start());
        const QJsonObject signedIn = call(QStringLiteral("auth/otp/get/919000000001"), R"({"password":"123456"})");
        // Without a token the later requests would go out unsigned, so the run stops here and
        // shows the service's answer.
        m_token = signedIn.value("token").toString().toUtf8();
        QVERIFY2(!m_token.isEmpty(), QJsonDocument(signedIn).toJson().constData());
    }
    void cleanupTestCase() { m_standin.stop(); }

    void captionsStandBesideTheirValues_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("lines");  // printed lines, whole
        const QStringList invoice{"Bill No: INV-7", "Customer: Anu Joseph"};
        const QStringList jobCard{"Job Sheet: JS-101", "Customer: Anu Joseph", "Device: Phone", "Status: Ready"};
        // The engine prints the first generation's templates (the second generation's are the design
        // studio's).
        QTest::newRow("invoice") << "Invoice" << 1 << invoice;
        QTest::newRow("job card") << "JobSheet" << 1 << jobCard;
    }
    void captionsStandBesideTheirValues() {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(QStringList, lines);
        const std::optional<TemplateModel> t = demoTemplate(type, version);
        // The template is dereferenced below, so a missing default has to end the row here.
        QVERIFY(t);
        templates::first_generation::TemplateData data;
        if (type == QLatin1String("Invoice")) {
            data = test::fixtureSale();
        } else {
            // The customer, device, status and number here are the values that the job card row
            // expects beside its captions.
            data = job_sheet_model::JobSheetModel::fromJson(
                QJsonObject{{"_id", "js-1"},
                            {"jobSheetNo", "JS-101"},
                            {"status", "Ready"},
                            {"device", QJsonObject{{"name", "Phone"}}},
                            {"customer", QJsonObject{{"_id", "c1"}, {"name", "Anu Joseph"}}}});
        }
        const QStringList printed = printedLines(*t, data);
        const QString all = printed.join(QStringLiteral(" / "));
        // The list is searched for a whole line, not a part of one: "Bill No: INV-7Customer:"
        // would not satisfy "Bill No: INV-7".
        for (const QString& line : lines) QVERIFY2(printed.contains(line), qPrintable(line + " in " + all));
        // Keys start with "$", so one left anywhere in the print means a placeholder that was not
        // filled in.
        QVERIFY2(!all.contains(u'$'), qPrintable(all));
        // A total is its caption, then its amount: never "45.00Total".
        if (type == QLatin1String("Invoice")) {
            // One matching line is enough. The pattern is anchored at both ends: "Total: 45.00"
            // passes, while "Sub Total: 45.00" and "45.00Total" do not.
            bool total = false;
            for (const QString& line : printed)
                total = total || QRegularExpression(QStringLiteral("^Total: [0-9,.]+$")).match(line).hasMatch();
            QVERIFY2(total, qPrintable(all));
        }
    }
};

KEMORA_TEST_MAIN(TestDemoTemplates)
}  // namespace tst_demo_templates
#include "tst_demo_templates.moc"
