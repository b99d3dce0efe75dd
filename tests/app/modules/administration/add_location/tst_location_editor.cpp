// The location editor without a window, against a loopback server: the form over its 22 fields (every
// field checked before anything is written, the body in the record's key order), a refused save, a
// location without address, the Indian fields, and one request per save.
#include "app/modules/administration/add_location/controllers/add_location_controller.h"
#include "tests/app/modules/administration/kit/admin_editor_fixture.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

namespace tst_location_editor {

using namespace kemora;
using LF = AddLocationController;
using namespace kemora::test::admin_editors;

class TestLocationEditor : public test::admin_editors::AdminEditorTest {
    Q_OBJECT

    LF* locationEditor(const QJsonObject& location) {
        auto* c = Registry::instance().put<LF>();
        c->setArguments(locationArguments(locationOf(location)));
        return c;
    }

private Q_SLOTS:
    void locationFields_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("saved");
        const auto row = [](LF::Field f, const char* key, const char* loaded, const char* typed,
                            const QJsonValue& saved) {
            QTest::newRow(key) << int(f) << QString::fromLatin1(key) << QString::fromUtf8(loaded)
                               << QString::fromUtf8(typed) << saved;
        };
        row(LF::name, "name", "Kochi Main Store", "Kochi HQ", "Kochi HQ");
        row(LF::buildingNo, "address/buildingNo", "12A", "14B", "14B");
        row(LF::address1, "address/address1", "MG Road", "Marine Drive", "Marine Drive");
        row(LF::address2, "address/address2", "Ernakulam", "Fort Kochi", "Fort Kochi");
        row(LF::landmark, "address/landmark", "Near Metro", "Opposite the park", "Opposite the park");
        row(LF::phone, "contactNo", "9847000001", "9847000099", 9847000099LL);
        row(LF::mailId, "mailId", "kochi@shop.in", "hq@shop.in", "hq@shop.in");
        row(LF::taxNo, "taxNo", "32AAACK1234F1Z5", "32BBBCK1234F1Z5", "32BBBCK1234F1Z5");
        row(LF::country, "address/Country", "India", "Oman", "Oman");
        row(LF::state, "address/State", "Kerala", "Goa", "Goa");
        row(LF::stateCode, "address/stateCode", "32", "30", "30");
        row(LF::pincode, "address/pincode", "682016", "682017", 682017);
        row(LF::skuSeq, "skuSeq", "12", "112", 112);
        row(LF::invoiceNoSeq, "invoiceNoSeq", "11", "111", 111);
        row(LF::rInvoiceNoSeq, "rInvoiceNoSeq", "13", "113", 113);
        row(LF::purchaseNoSeq, "purchaseNoSeq", "14", "114", 114);
        row(LF::rPurchaseNoSeq, "rPurchaseNoSeq", "15", "115", 115);
        row(LF::transactionNoSeq, "transactionNoSeq", "16", "116", 116);
        row(LF::paymentNoSeq, "paymentNoSeq", "17", "117", 117);
        row(LF::receiptNoSeq, "receiptNoSeq", "18", "118", 118);
        row(LF::journalNoSeq, "journalNoSeq", "19", "119", 119);
        row(LF::jobSheetSeq, "jobSheetSeq", "20", "120", 120);
    }
    // Each of the 22 fields loads from its key and saves into it; the rest of the body is the record
    // as it came.
    void locationFields() {
        QFETCH(int, field);
        QFETCH(QString, key);
        QFETCH(QString, loaded);
        QFETCH(QString, typed);
        QFETCH(QJsonValue, saved);
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        auto* c = locationEditor(fullLocation());
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->fields[field].text.value(), loaded);
        c->fields[field].setText(typed);
        QVERIFY(test::await(c->saveHandler()));
        const QList<test::RecordedRequest> sent = requestsTo("location", "PATCH");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        QCOMPARE(valueAt(body, key), saved);
        // Everything else goes back as it came.
        QJsonObject expected = fullLocation();
        const QStringList parts = key.split(QLatin1Char('/'));
        if (parts.size() == 2) {
            QJsonObject a = expected.value("address").toObject();
            a.insert(parts[1], saved);
            expected.insert("address", a);
        } else {
            expected.insert(key, saved);
        }
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (it.key() != "createdAt" && it.key() != "updatedAt") QCOMPARE(body.value(it.key()), it.value());
        QVERIFY(body.value("createdAt").toString().startsWith(QStringLiteral("2024-01-02T03:04:05")));
    }

    // The body's keys in the record's order; empty phone and pin code go as null.
    void locationBodyOrder() {
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        auto* c = locationEditor(fullLocation());
        c->text(LF::phone).setText(QString());
        c->text(LF::pincode).setText(QString());
        QVERIFY(test::await(c->saveHandler()));
        const QByteArray raw = requestsTo("location", "PATCH").first().body;
        const QStringList order{"address",       "invoiceNoSeq", "skuSeq",         "rInvoiceNoSeq",
                                "purchaseNoSeq", "journalNoSeq", "rPurchaseNoSeq", "transactionNoSeq",
                                "paymentNoSeq",  "jobSheetSeq",  "receiptNoSeq",   "taxNo",
                                "_id",           "name",         "business",       "contactNo",
                                "contactNo2",    "mailId",       "website",        "createdAt",
                                "updatedAt",     "__v",          "currency",       "financialYear"};
        qsizetype at = -1;
        for (const QString& k : order) {
            const QByteArray quoted = QByteArray("\"") + k.toLatin1() + QByteArray("\":");
            const qsizetype here = raw.indexOf(quoted);
            QVERIFY2(here > at, qPrintable(k));
            at = here;
        }
        const QByteArray address =
            raw.mid(raw.indexOf("\"address\":"), raw.indexOf("\"invoiceNoSeq\"") - raw.indexOf("\"address\":"));
        at = -1;
        for (const char* k :
             {"buildingNo", "address1", "address2", "landmark", "State", "Country", "pincode", "stateCode"}) {
            const QByteArray quoted = QByteArray("\"") + QByteArray(k) + QByteArray("\":");
            const qsizetype here = address.indexOf(quoted);
            QVERIFY2(here > at, k);
            at = here;
        }
        const QJsonObject body = QJsonDocument::fromJson(raw).object();
        QCOMPARE(body.value("contactNo"), QJsonValue(QJsonValue::Null));
        QCOMPARE(valueAt(body, "address/pincode"), QJsonValue(QJsonValue::Null));
    }

    void locationRejected_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("Some fields are missing/wrong value");
        QTest::newRow("empty counter") << int(LF::journalNoSeq) << "" << wrong;
        QTest::newRow("letters in a counter") << int(LF::skuSeq) << "12a" << wrong;
        QTest::newRow("decimal counter") << int(LF::paymentNoSeq) << "1.5" << wrong;
        QTest::newRow("last counter empty") << int(LF::jobSheetSeq) << "" << wrong;
        QTest::newRow("pin code with letters") << int(LF::pincode) << "68x016" << wrong;
        QTest::newRow("phone of 16 digits") << int(LF::phone) << "9847000001234567" << wrong;
        QTest::newRow("phone with a sign") << int(LF::phone) << "+919847000001" << wrong;
        QTest::newRow("empty name") << int(LF::name) << ""
                                    << "This field can't be empty";
    }
    // A wrong field stops the save before anything is written or sent: the record stays as it was.
    void locationRejected() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        auto* c = locationEditor(fullLocation());
        c->text(LF::name).setText(QStringLiteral("Renamed"));
        c->text(LF::phone).setText(QStringLiteral("9847111111"));
        c->fields[field].setText(typed);
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
        QVERIFY(requestsTo("location").isEmpty());
        const QJsonObject record = c->location.value().toJson();
        QCOMPARE(record.value("name").toString(), QStringLiteral("Kochi Main Store"));
        QCOMPARE(record.value("contactNo"), QJsonValue(9847000001LL));
        QCOMPARE(record.value("skuSeq"), QJsonValue(12));
    }

    // A location without an address gets one for what was typed; a refused save leaves the record.
    void locationWithoutAddress() {
        QJsonObject bare = fullLocation();
        bare.remove("address");
        test::ToastRecorder toasts;
        m_server->on(kApi + "location", ScriptedAnswer::json(QJsonObject{{"response", "Try later"}}, 500), "PATCH");
        auto* c = locationEditor(bare);
        QCOMPARE(c->text(LF::address1).text.value(), QString());
        QVERIFY(!c->isIndia());
        c->text(LF::address1).setText(QStringLiteral("Beach Road"));
        c->text(LF::pincode).setText(QStringLiteral("673001"));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), (QStringList{"Try later", "Location Update Failed"}));
        QVERIFY(!c->location.value().address);  // the record changes only once the server took it
        QCOMPARE(c->text(LF::address1).text.value(), QStringLiteral("Beach Road"));
        const QJsonObject body = requestsTo("location", "PATCH").first().json().toObject();
        QCOMPARE(valueAt(body, "address/address1").toString(), QStringLiteral("Beach Road"));
        QCOMPARE(valueAt(body, "address/pincode"), QJsonValue(673001));
        m_server->on(kApi + "location", ScriptedAnswer::json(ok(QJsonObject{})), "PATCH");
        toasts.clear();
        QVERIFY(test::await(c->saveHandler()));
        QCOMPARE(toasts.messages(), QStringList{"Updated succesfully"});
        QVERIFY(c->location.value().address);
    }

    void locationIndia_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("india");
        QTest::newRow("India") << "India" << true;
        QTest::newRow("india") << "india" << false;
        QTest::newRow("INDIA") << "INDIA" << false;
        QTest::newRow("Oman") << "Oman" << false;
        QTest::newRow("none") << "" << false;
    }
    // Only "India" exactly shows the India-only rows, at load and when a country is picked.
    void locationIndia() {
        QFETCH(QString, country);
        QFETCH(bool, india);
        QJsonObject l = fullLocation();
        QJsonObject a = l.value("address").toObject();
        a.insert("Country", country);
        l.insert("address", a);
        auto* c = locationEditor(l);
        QCOMPARE(c->isIndia(), india);
        c->chooseCountry(QStringLiteral("Oman"));
        QVERIFY(!c->isIndia());
        c->chooseCountry(country);
        QCOMPARE(c->isIndia(), india);
    }

    // A press while a save is on its way sends nothing more.
    void locationOneRequestPerSave() {
        m_unanswered.hold(*m_server, kApi + "location", "PATCH");
        auto* c = locationEditor(fullLocation());
        auto first = c->saveHandler();
        QVERIFY(c->isSaving.value());
        QVERIFY(test::waitUntil([this] { return requestsTo("location", "PATCH").size() == 1; }));
        QVERIFY(!test::await(c->saveHandler()));
        QCOMPARE(requestsTo("location", "PATCH").size(), 1);
    }
};

KEMORA_TEST_MAIN(TestLocationEditor)
}  // namespace tst_location_editor

#include "tst_location_editor.moc"
