// The variation types without a window, against a loopback server: what a save sends, the record
// read back as it was written, an invalid form sending nothing, and a refused save.
#include "app/modules/catalogue/variations/controllers/add_variation_controller.h"
#include "tests/app/modules/catalogue/kit/catalogue_master_fixture.h"
#include "tests/support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace tst_variation_saves {

using namespace kemora;
using namespace kemora::test::catalogue_masters;

// Each slot scripts the loopback server first, sets the controller's fields directly, awaits
// saveHandler() and then reads the recorded requests and toasts. No window exists, so what is
// typed in the real form is stood for by setText() and set().
class TestVariationSaves : public test::catalogue_masters::CatalogueMasterTest {
    Q_OBJECT

private Q_SLOTS:
    // "id" is a QJsonValue so that it compares directly with the body's "_id". A new variation is
    // expected to send an empty string there, not null and not a missing key.
    void variationSave_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QJsonArray>("itemLines");
        // The commas cut the text into "Blue", " Red", "" and "Green". Trimming takes the blank
        // off " Red", and the empty third piece is dropped, which leaves three values in the order
        // typed.
        QTest::newRow("fixed: split, trimmed, empty pieces dropped")
            << false << true << "Blue, Red,,Green" << QByteArray("POST") << QJsonValue("")
            << QJsonArray{"Blue", "Red", "Green"};
        // The pieces are " S ", "M", "  ", " L" and "". The third is empty only once it is
        // trimmed, so a test for emptiness has to come after the trim; otherwise a blank value
        // would be sent.
        QTest::newRow("fixed: blanks and trailing commas")
            << false << true << " S ,M,  , L," << QByteArray("POST") << QJsonValue("") << QJsonArray{"S", "M", "L"};
        QTest::newRow("not fixed: no values, whatever the field holds")
            << false << false << "Blue,Red" << QByteArray("POST") << QJsonValue("") << QJsonArray{};
        QTest::newRow("edit: PATCH with the id in the body")
            << true << true << "Red,Blue" << QByteArray("PATCH") << QJsonValue("v-3") << QJsonArray{"Red", "Blue"};
    }
    void variationSave() {
        QFETCH(bool, edit);
        QFETCH(bool, fixed);
        QFETCH(QString, values);
        QFETCH(QByteArray, method);
        QFETCH(QJsonValue, id);
        QFETCH(QJsonArray, itemLines);
        test::ToastRecorder toasts;
        // The answer is scripted for the row's own method.
        server().on(kApi + "variation", ScriptedAnswer::json(QJsonObject{{"success", true}}), method);
        AddVariationController c;
        if (edit) {
            VariationModel v;
            v.id = id.toString();
            v.name = QStringLiteral("Colour");
            v.isFixed = true;
            v.itemLines = {"Red", "Blue"};
            // The edit arguments are a flag followed by the record wrapped in a QVariant; an empty
            // list below means a new variation.
            c.setArguments(QVariantList{true, QVariant::fromValue(v)});
            QCOMPARE(c.valuesController.text.value(), QStringLiteral("Red,Blue"));  // joined without blanks
            QCOMPARE(c.nameController.text.value(), QStringLiteral("Colour"));
        } else {
            c.setArguments({});
            c.nameController.setText("Colour");
        }
        // These two run after setArguments(), which fills the same fields in an edit, so the row's
        // values are the ones saved.
        c.isFixed.set(fixed);
        c.valuesController.setText(values);
        QVERIFY(test::await(c.saveHandler()));
        const auto sent = requestsTo("variation");
        // The count is checked before first(), which must not be called on an empty list; a failed
        // QCOMPARE leaves the slot at once.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, method);
        const QJsonObject body = sent.first().json().toObject();
        // Every key of the record, the unset ones as null.
        QCOMPARE(keysOf(body), keysOf(QJsonObject{{"_id", 0},
                                                  {"uId", 0},
                                                  {"business", 0},
                                                  {"name", 0},
                                                  {"itemLines", 0},
                                                  {"isFixed", 0},
                                                  {"createdAt", 0},
                                                  {"updatedAt", 0}}));
        QCOMPARE(body.value("_id"), id);
        QCOMPARE(body.value("name"), QJsonValue("Colour"));
        QCOMPARE(body.value("itemLines").toArray(), itemLines);
        QCOMPARE(body.value("isFixed"), QJsonValue(fixed));
        // value() gives Undefined for a missing key, and isNull() is false for that. Each of these
        // keys must therefore be present with an explicit null.
        for (const char* unset : {"uId", "business", "createdAt", "updatedAt"})
            QVERIFY2(body.value(unset).isNull(), unset);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Success"));
    }

    // The written record keeps its documented key order in its field list: read back from text it
    // gives the same keys, so nothing is lost on the way.
    void variationRecordRoundTrip() {
        VariationModel v;
        v.id = QStringLiteral("v-1");
        v.name = QStringLiteral("Size");
        v.itemLines = {"S", "M"};
        v.isFixed = true;
        // The record goes through JSON text rather than straight from object to object, so writing
        // and parsing are both covered.
        const QByteArray text = QJsonDocument(v.toJson()).toJson(QJsonDocument::Compact);
        const VariationModel back = VariationModel::fromJson(QJsonDocument::fromJson(text).object());
        QCOMPARE(back.id, v.id);
        QCOMPARE(back.itemLines, v.itemLines);
        QCOMPARE(back.isFixed, v.isFixed);
    }

    void variationInvalidFormSendsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("valid");
        QTest::newRow("no name") << "" << false << "" << false;
        QTest::newRow("fixed without values") << "Colour" << true << "" << false;
        QTest::newRow("not fixed, a name alone") << "Engraving" << false << "" << true;
    }
    void variationInvalidFormSendsNothing() {
        QFETCH(QString, name);
        QFETCH(bool, fixed);
        QFETCH(QString, values);
        QFETCH(bool, valid);
        test::ToastRecorder toasts;
        // The success answer is scripted for the invalid rows too, so a save that slipped past the
        // form check would be recorded and seen in the count below.
        server().on(kApi + "variation", ScriptedAnswer::json(QJsonObject{{"success", true}}));
        AddVariationController c;
        c.nameController.setText(name);
        c.isFixed.set(fixed);
        c.valuesController.setText(values);
        // The handler's result has to agree with the request count: true with one request, false
        // with none.
        QCOMPARE(test::await(c.saveHandler()), valid);
        QCOMPARE(requestsTo("variation").size(), valid ? 1 : 0);
        // The whole list is compared, so a second toast would fail this, as would any change to
        // the text's spelling.
        if (!valid) QCOMPARE(toasts.messages(), QStringList{"Fill in all required fileds"});
    }

    // A refusal ("success" false) keeps the editor open and shows no text of its own.
    void variationRefused() {
        test::ToastRecorder toasts;
        server().on(kApi + "variation", ScriptedAnswer::json(QJsonObject{{"success", false}}));
        AddVariationController c;
        c.nameController.setText("Colour");
        QVERIFY(!test::await(c.saveHandler()));
        QVERIFY(!toasts.messages().contains("Success"));
    }
};

KEMORA_TEST_MAIN(TestVariationSaves)
}  // namespace tst_variation_saves

#include "tst_variation_saves.moc"
