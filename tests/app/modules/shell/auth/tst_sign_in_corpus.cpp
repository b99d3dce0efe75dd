// Replays the sign-in answers fuzz corpus through its body as an ordinary test: every answer ends in
// exactly one of a sign-in or a message, and the stand-in's own answers end where a user expects.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_sign_in_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_sign_in_corpus {

using kemora::sign_in::CheckAnswer;

class TestSignInCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replay_data() { kemora::fuzz::addCorpusRows({"sign_in"}); }
    void replay() {
        QFETCH(QByteArray, input);
        kemora::fuzz::feedSignInAnswer(input);
    }

    // Named seeds: where the check of a saved session lands, or what it says.
    void checks_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("routeOrMessage");
        QTest::addColumn<bool>("devicePage");
        const QString erp = kemora::sign_in::kBackOfficeUser, hrm = kemora::sign_in::kHrmUser;
        QTest::newRow("admin") << "check_admin.json" << erp << int(CheckAnswer::Kind::signedIn) << "/layout" << false;
        QTest::newRow("staff") << "check_staff.json" << hrm << int(CheckAnswer::Kind::signedIn)
                               << "/hrm-myportal-landing" << false;
        QTest::newRow("no business yet") << "check_no_business.json" << erp << int(CheckAnswer::Kind::signedIn)
                                         << "/business-registration" << false;
        QTest::newRow("new device") << "check_new_device.json" << erp << int(CheckAnswer::Kind::refused)
                                    << "Device Not Authorised" << true;
        QTest::newRow("blacklisted, no response")
            << "check_blacklisted.json" << erp << int(CheckAnswer::Kind::refused) << "Something went wrong" << true;
        QTest::newRow("no token") << "check_no_token.json" << erp << int(CheckAnswer::Kind::noToken)
                                  << "Token Not Found" << false;
        QTest::newRow("a list") << "check_not_object.json" << erp << int(CheckAnswer::Kind::unreadable)
                                << "Error! (ECACCL2)" << false;
    }
    void checks() {
        QFETCH(QString, seed);
        QFETCH(QString, type);
        QFETCH(int, kind);
        QFETCH(QString, routeOrMessage);
        QFETCH(bool, devicePage);
        const std::optional<QJsonValue> answer = kemora::fuzz::answerValue(seedText(seed));
        QVERIFY(answer);
        const CheckAnswer c = kemora::sign_in::readCheckAnswer(*answer, type);
        QCOMPARE(int(c.kind), kind);
        QCOMPARE(c.kind == CheckAnswer::Kind::signedIn ? c.route : c.message, routeOrMessage);
        QCOMPARE(c.device.has_value(), devicePage);
    }

    // A staff record names its locations by id, whether the answer gives ids or whole locations.
    void staffLocations() {
        const std::optional<QJsonValue> answer =
            kemora::fuzz::answerValue(seedText("check_staff_whole_locations.json"));
        QVERIFY(answer);
        const CheckAnswer c = kemora::sign_in::readCheckAnswer(*answer, kemora::sign_in::kHrmUser);
        QVERIFY(c.hrmUser);
        QCOMPARE(c.hrmUser->locations, (QStringList{"l-kochi", "l-2"}));
    }

    void otpAnswers_data() {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::newRow("admin") << "otp_admin.json" << true << "Asha (Admin)";
        QTest::newRow("staff: the phone") << "otp_staff.json" << true << "9000000011";
        QTest::newRow("no user name") << "otp_no_business.json" << true << "User 9000000050";
        QTest::newRow("refused") << "otp_refused.json" << false << "";
    }
    void otpAnswers() {
        QFETCH(QString, seed);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        const std::optional<QJsonValue> answer = kemora::fuzz::answerValue(seedText(seed));
        QVERIFY(answer);
        const kemora::sign_in::OtpAnswer a = kemora::sign_in::readOtpAnswer(*answer);
        QCOMPARE(a.ok, ok);
        QCOMPARE(a.name, name);
        QCOMPARE(a.message, ok ? QString() : QStringLiteral("Login Failed, Please try again"));
    }

private:
    static QByteArray seedText(const QString& name) {
        QFile file(qEnvironmentVariable("KEMORA_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/sign_in/") + name);
        if (!file.open(QIODevice::ReadOnly)) qFatal("seed missing: %s", qPrintable(file.fileName()));
        return file.readAll();
    }
};

KEMORA_TEST_MAIN(TestSignInCorpus)
}  // namespace tst_sign_in_corpus
#include "tst_sign_in_corpus.moc"
