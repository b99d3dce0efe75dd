// WhatsApp texts of sales and job sheets (one substitution pass), their links and the senders (switches,
// phone rule, bot or link), the link allow-list, PDF bytes from the server or a picked file, and work
// run off the window's thread.
#include "app/helpers/background_process_handler.h"
#include "app/helpers/ur_helper.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/helpers/whatsapp_messages.h"
#include "app/modules/documents/kit/helpers/customer_message.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/helpers/whatsapp_sender.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/recording_opener.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QUrlQuery>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_whatsapp_messages {
using namespace kemora;
using templates::template_values::ValueTable;

namespace {

using test::RecordingOpener;

// Stands in for a connected bot and keeps messages in a list instead of sending them. It is the
// current bot from construction to destruction, so a test that wants the bot path must keep one
// alive during the send.
class RecordingBot : public WhatsappBot {
public:
    RecordingBot() { install(this); }
    ~RecordingBot() override { uninstall(this); }
    bool isConnected() const override { return true; }
    // There is nothing to wait for; co_return is what makes this a coroutine and lets it return a
    // finished Task. The strings are taken by value, so the coroutine holds its own copies.
    QCoro::Task<> sendMessage(QString phone, QString text) override {
        sent << qMakePair(phone, text);
        co_return;
    }
    // Kept in the order sent, which botPathGoesThroughTheInterface() relies on when it checks by
    // index.
    QList<QPair<QString, QString>> sent;
};

// The text the message gives when each key is replaced everywhere, one key after another, in the
// given order: what honest values must also give in one pass.
QString replacedInOrder(QString text, const QList<QPair<QString, QString>>& order) {
    // Each step also searches the values put in by earlier steps. A customer named "$totalAmount"
    // would therefore be filled again, so rows with such values give their expected text outright.
    for (const auto& [key, value] : order) text.replace(key, value);
    return text;
}

// Pairs the sale's placeholders with their values for replacedInOrder(). Amounts get two decimals,
// so 12.5 becomes 12.50, and an absent uId becomes empty text.
QList<QPair<QString, QString>> saleOrder(const whatsapp::SaleMessage& s) {
    return {{"$&", "&"},
            {"$customerName", s.customerName},
            {"$invoiceNumber", s.invoiceNumber},
            {"$phone", s.phone},
            {"$totalAmount", templates::template_values::fixed2(s.finalTotal)},
            {"$discount", templates::template_values::fixed2(s.discount)},
            {"<br>", "\n"},
            {"$subTotal", templates::template_values::fixed2(s.subTotal)},
            {"$uId", s.uId.value_or(QString())}};
}

// Only the customer varies between rows. The amounts agree with each other, 1512.5 - 12.5 = 1500,
// and the expected texts spell out these values, so a change here means changing the rows too.
whatsapp::SaleMessage sale(const QString& customer) {
    whatsapp::SaleMessage s;
    s.phone = QStringLiteral("919847012345");
    s.invoiceNumber = QStringLiteral("INV-0042");
    s.customerName = customer;
    s.uId = QStringLiteral("u9x");
    s.finalTotal = 1500;
    s.discount = 12.5;
    s.subTotal = 1512.5;
    return s;
}

// Fills the fields that the job sheet templates name, apart from the expected delivery date, which
// is left unset so that its "N/A" text is covered. The name and phone come from the caller, since
// those are what the rows vary.
JobSheetModel jobSheet(const QString& customerName, const QString& phone) {
    JobSheetModel js;
    AccountModel customer;
    customer.name = customerName;
    customer.phone = phone;
    js.customer = customer;
    js.jobSheetNo = QStringLiteral("JS-7");
    js.serviceType = QStringLiteral("Carry in");
    // An afternoon hour and a one-digit month and day show the format: 15:07 on 5 March reads
    // "2024-03-05 03:07 PM".
    js.createdAt = QDateTime(QDate(2024, 3, 5), QTime(15, 7), QTimeZone("Asia/Kolkata"));
    repair_master_model::RepairDeviceModelModel model;
    model.name = QStringLiteral("Galaxy S21");
    BrandModel brand;
    brand.name = QStringLiteral("Samsung");
    model.brand = brand;
    js.deviceModel = model;
    repair_master_model::RepairDeviceModel device;
    device.name = QStringLiteral("Phone");
    js.device = device;
    js.serialNumber = QStringLiteral("SN1");
    js.estimatedCost = 2500;
    // Matches the name of the one status record that jobSheetMessages() sets up; a status without
    // a record sends nothing.
    js.status = QStringLiteral("Ready");
    js.conditionOfTheProduct = QStringLiteral("Scratched");
    js.problemReportedByTheCustomer = QStringLiteral("No display");
    UserModel servicer;
    servicer.name = QStringLiteral("Anil");
    js.servicer = servicer;
    return js;
}

// The name and contact number fill $businessName and $businessPhoneNumber in the job sheet texts.
LocationModel location() {
    LocationModel l;
    l.id = QStringLiteral("l1");
    l.name = QStringLiteral("Kochi Store");
    l.contactNo = QStringLiteral("9400000000");
    return l;
}

}  // namespace

}  // namespace tst_whatsapp_messages
// The macro specialises a Qt template and must stand at global scope, so the namespace is closed
// for it and opened again. It has to come before SaleMessage is used as a column type.
Q_DECLARE_METATYPE(kemora::whatsapp::SaleMessage)
namespace tst_whatsapp_messages {

class TestWhatsappMessages : public QObject {
    Q_OBJECT

    UserstateController* m_session = nullptr;

    // Replaces the whole settings document rather than merging into it, so each call must name all
    // the switches its test depends on. Needs the session that init() makes.
    void setSettings(const QByteArray& json) { m_session->settingsModel.set(settingsModelFromJson(json)); }

private Q_SLOTS:
    // Qt Test runs this before each test and before each row of a table, so settings, template and
    // location set by one row do not reach the next. The pointer is fetched anew because cleanup()
    // resets the registry.
    void init() {
        Registry::instance().reset();
        m_session = Registry::instance().put<UserstateController>();
        m_session->selectedLocation.set(location());
    }
    // Runs after a failed check as well, so a test that stops halfway leaves no controllers
    // behind.
    void cleanup() { Registry::instance().reset(); }

    // ---- one substitution pass ----------------------------------------------------------------------
    void saleTexts_data() {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<whatsapp::SaleMessage>("values");
        QTest::addColumn<QString>("expected");  // empty: what replacing each key in turn gives for honest values
        // Uses the nine keys that saleOrder() lists, so the row compares the single pass with
        // replacement in turn for all of them.
        const QString every = QStringLiteral(
            "Dear $customerName $& co,<br>Invoice $invoiceNumber ($phone)<br>Total $totalAmount, discount $discount, "
            "sub-total $subTotal<br>https://x.example/i/$uId");
        QTest::newRow("every placeholder") << every << sale(QStringLiteral("Ravi")) << QString();
        QTest::newRow("two lines, two decimals")
            << QStringLiteral("Hi $customerName<br>$invoiceNumber: $totalAmount") << sale(QStringLiteral("Ravi"))
            << QStringLiteral("Hi Ravi\nINV-0042: 1500.00");
        // Keys that touch each other are both filled: "$&$&" gives "&&".
        QTest::newRow("repeated keys") << QStringLiteral("$uId $uId $&$&") << sale(QStringLiteral("R")) << QString();
        // A lone $ and an unknown key stay as written. In "$$customerName" the first $ is kept and
        // the key after it still matches, giving "$R".
        QTest::newRow("unknown $ stays") << QStringLiteral("$ 5 and $unknown and $$customerName")
                                         << sale(QStringLiteral("R")) << QString();
        // Filled values are not searched again. Replacing key after key would turn the name into
        // an amount and give "1500.00 owes 1500.00".
        QTest::newRow("customer named $totalAmount")
            << QStringLiteral("$customerName owes $totalAmount") << sale(QStringLiteral("$totalAmount"))
            << QStringLiteral("$totalAmount owes 1500.00");
        QTest::newRow("customer named $&")
            << QStringLiteral("To $customerName") << sale(QStringLiteral("A $& B")) << QStringLiteral("To A $& B");
        // Only a <br> of the template becomes a line break; one inside a value stays as typed.
        QTest::newRow("customer with <br>")
            << QStringLiteral("To $customerName!") << sale(QStringLiteral("a<br>b")) << QStringLiteral("To a<br>b!");
        // Replacement in turn would give "u9x/u9x", since $uId is replaced after the name is in
        // place.
        QTest::newRow("customer named $uId")
            << QStringLiteral("$customerName/$uId") << sale(QStringLiteral("$uId")) << QStringLiteral("$uId/u9x");
        // Covers three ways of having no value: a null name, an unset optional and a cleared
        // string. Each fills its key with nothing, so the key itself does not remain in the
        // message.
        whatsapp::SaleMessage absent = sale(QString());
        absent.uId.reset();
        absent.invoiceNumber.clear();
        QTest::newRow("absent values are empty") << QStringLiteral("[$customerName][$invoiceNumber][$uId][$subTotal]")
                                                 << absent << QStringLiteral("[][][][1512.50]");
    }
    void saleTexts() {
        QFETCH(QString, templ);
        QFETCH(whatsapp::SaleMessage, values);
        QFETCH(QString, expected);
        // Because empty means "work it out", a row cannot ask for an empty message this way.
        if (expected.isEmpty()) expected = replacedInOrder(templ, saleOrder(values));
        QCOMPARE(whatsapp::fillMessage(templ, whatsapp::saleMessageValues(values)), expected);
    }

    void jobSheetTexts_data() {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("expected");
        // Here $phone is the cleaned number the caller passes in, while $businessPhoneNumber comes
        // from the location. The cost has two decimals and the unset delivery date reads N/A.
        QTest::newRow("every placeholder")
            << QStringLiteral(
                   "$customerName|$jobSheetNumber|$businessName|$businessPhoneNumber|$serviceType|$createdDate|"
                   "$expectedDeliveryDate|$brand|$deviceModel|$device|$serialNumber|$estimatedCost|$status|"
                   "$condition|$complaint|$technicianName|$phone|$&<br>end")
            << QStringLiteral("Meera")
            << QStringLiteral(
                   "Meera|JS-7|Kochi Store|9400000000|Carry in|2024-03-05 03:07 PM|N/A|Samsung|Galaxy S21|Phone|"
                   "SN1|2500.00|Ready|Scratched|No display|Anil|+919847012345|&\nend");
        // "$device" is a prefix of "$deviceModel": the longer key wins, as the ordered replacement gives.
        QTest::newRow("prefix keys") << QStringLiteral("$deviceModel / $device / $deviceX") << QStringLiteral("M")
                                     << QStringLiteral("Galaxy S21 / Phone / PhoneX");
        // Same single-pass rule as for sales: replacing in turn could give "JS-7: JS-7".
        QTest::newRow("customer named $jobSheetNumber")
            << QStringLiteral("$customerName: $jobSheetNumber") << QStringLiteral("$jobSheetNumber")
            << QStringLiteral("$jobSheetNumber: JS-7");
        QTest::newRow("customer named $phone")
            << QStringLiteral("$customerName") << QStringLiteral("$phone $&") << QStringLiteral("$phone $&");
    }
    void jobSheetTexts() {
        QFETCH(QString, templ);
        QFETCH(QString, customer);
        QFETCH(QString, expected);
        const JobSheetModel js = jobSheet(customer, QStringLiteral("+91 98470-12345"));
        // phoneText() drops spaces and hyphens but keeps the leading plus. Reading through the two
        // optionals is valid because jobSheet() always sets the customer and the phone.
        const QString phone = whatsapp::phoneText(*js.customer->phone);
        QCOMPARE(phone, QStringLiteral("+919847012345"));
        QCOMPARE(whatsapp::fillMessage(templ, whatsapp::jobSheetMessageValues(js, location(), phone)), expected);
    }

    void absentJobSheetValuesAreEmpty() {
        JobSheetModel js;
        // With nothing set, an absent cost is empty rather than 0.00 and an absent creation date
        // is empty too; of these keys only the delivery date has a text of its own, N/A.
        const ValueTable values = whatsapp::jobSheetMessageValues(js, LocationModel(), QString());
        QCOMPARE(whatsapp::fillMessage(
                     QStringLiteral("[$customerName$brand$deviceModel$estimatedCost$technicianName$createdDate]"
                                    "[$expectedDeliveryDate]"),
                     values),
                 QStringLiteral("[][N/A]"));
    }

    // ---- links --------------------------------------------------------------------------------------
    void linksAreFullyEncoded() {
        // Holds the characters that change meaning in a query: & starts a new item, # starts a
        // fragment, + can be read as a space and % starts an escape. The line break must survive
        // as well.
        const QString text = QStringLiteral("Fish & chips #12 + tea = 100%\nnext line ?x=1");
        const QUrl send(whatsapp::sendLink(QStringLiteral("+919847012345"), text));
        QCOMPARE(send.scheme(), QStringLiteral("whatsapp"));
        const QUrlQuery q(send);
        // An & left bare in the text would show up as a third item.
        QCOMPARE(q.queryItems().size(), 2);
        QCOMPARE(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+919847012345"));
        // Full decoding is needed to compare with the original text, because the default form may
        // leave some characters escaped.
        QCOMPARE(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), text);
        // A bare # would cut the message there and move the rest into the fragment.
        QVERIFY(!send.hasFragment());

        const QUrl chat(whatsapp::clickToChatLink(QStringLiteral("+919847012345"), text));
        QCOMPARE(chat.host(), QStringLiteral("wa.me"));
        // The number is part of the path here and loses its plus, unlike in the send link, where
        // it keeps it.
        QCOMPARE(chat.path(), QStringLiteral("/919847012345"));
        QCOMPARE(QUrlQuery(chat).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), text);
        QVERIFY(!chat.hasFragment());
    }

    void linkAllowList_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("handed");  // empty: refused
        QTest::newRow("https") << "https://kemora.example/a?b=1"
                               << "https://kemora.example/a?b=1";
        // A tel link is handed on with spaces and hyphens taken out, so the opened address may
        // differ from the one asked for.
        QTest::newRow("tel reduced") << "tel:+91 98470-12345"
                                     << "tel:+919847012345";
        QTest::newRow("mailto") << "mailto:desk@kemora.example"
                                << "mailto:desk@kemora.example";
        QTest::newRow("whatsapp") << "whatsapp://send?phone=1234&text=hi"
                                  << "whatsapp://send?phone=1234&text=hi";
        // Plain http is accepted for this machine, port included; the next row has the same scheme
        // with another host and is refused.
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x"
                                       << "http://127.0.0.1:8080/x";
        QTest::newRow("http elsewhere") << "http://kemora.example/x"
                                        << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("unknown scheme") << "ms-settings:privacy"
                                        << "";
        // An address without a scheme matches nothing on the list and is refused.
        QTest::newRow("relative") << "/etc/passwd"
                                  << "";
        // The scheme is allowed, but reduction leaves no digits to dial, so the link is refused.
        QTest::newRow("tel without digits") << "tel:abc"
                                            << "";
    }
    void linkAllowList() {
        QFETCH(QString, address);
        QFETCH(QString, handed);
        // Must be in place before openUrl() runs, since the checks below read the links it has
        // collected.
        RecordingOpener opener;
        const bool opened = test::await(openUrl(address));
        QCOMPARE(opened, !handed.isEmpty());
        // A refused address must not reach the opener at all; returning false is not enough.
        QCOMPARE(opener.links.size(), handed.isEmpty() ? 0 : 1);
        if (!handed.isEmpty()) QCOMPARE(opener.links.first().toString(), handed);
    }

    // ---- senders ------------------------------------------------------------------------------------
    void saleMessageSwitchAndDirect() {
        RecordingOpener opener;
        m_session->localWhatsappTemplate = QStringLiteral("Hi $customerName<br>Total $totalAmount & more");
        // The switch is off, and the first call leaves out the last argument, so nothing may be
        // opened.
        setSettings(R"({"notification":{"whatsApp":{"isLocalActive":false}}})");
        test::await(documents_kit::customer_message::sendLocalWhatsAppMessage(QStringLiteral("9847012345"), "INV-1",
                                                                              "Ravi", {}, 1500, 0, 1500));
        QVERIFY(opener.links.isEmpty());
        // From the sales list: whatever the switch.
        test::await(documents_kit::customer_message::sendLocalWhatsAppMessage(QStringLiteral("9847012345"), "INV-1",
                                                                              "Ravi", {}, 1500, 0, 1500, true));
        // Passing true as the last argument sends even though the switch is still off.
        QCOMPARE(opener.links.size(), 1);
        QCOMPARE(QUrlQuery(opener.links.first()).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
                 QStringLiteral("Hi Ravi\nTotal 1500.00 & more"));
        // No phone: nothing, even direct.
        test::await(documents_kit::customer_message::sendLocalWhatsAppMessage(std::nullopt, "INV-1", "Ravi", {}, 1, 0,
                                                                              1, true));
        // The count stays at 1: the call without a phone added nothing, although it was a direct
        // one.
        QCOMPARE(opener.links.size(), 1);
        // The sale message has no length rule.
        setSettings(R"({"notification":{"whatsApp":{"isLocalActive":true}}})");
        test::await(
            documents_kit::customer_message::sendLocalWhatsAppMessage(QStringLiteral("12"), "INV-2", "R", {}, 1, 0, 1));
        // Two digits are enough for a sale, while job sheet messages need at least four.
        QCOMPARE(opener.links.size(), 2);
        QCOMPARE(QUrlQuery(opener.links.last()).queryItemValue(QStringLiteral("phone")), QStringLiteral("12"));
    }

    void saleMessageThatCannotOpenSaysSo() {
        test::ToastRecorder toasts;
        RecordingOpener opener;
        // Makes the opener refuse the link, which is how a missing WhatsApp looks to the sender.
        opener.accept = false;
        setSettings(R"({"notification":{"whatsApp":{"isLocalActive":true}}})");
        test::await(documents_kit::customer_message::sendLocalWhatsAppMessage(QStringLiteral("9847012345"), "INV-1",
                                                                              "Ravi", {}, 1, 0, 1));
        // Compares the whole list, so a second toast would fail the test as well as a missing one.
        QCOMPARE(toasts.messages(), QStringList{documents_kit::customer_message::couldNotOpenWhatsappText()});
    }

    void botPathGoesThroughTheInterface() {
        RecordingOpener opener;
        RecordingBot bot;
        m_session->localWhatsappTemplate = QStringLiteral("Bill $invoiceNumber");
        // The bot switch stands in the notification section but steers both senders. The job
        // sheet's own switch and template are in the repair section, so both sections are needed
        // in one document.
        setSettings(R"({"notification":{"whatsApp":{"isLocalActive":true,"isBotActive":true}},
                        "repair":{"repairNotification":{"isAddJobSheetLocal":true,"localTemplateAddJobSheet":"Job $jobSheetNumber"}}})");
        test::await(documents_kit::customer_message::sendLocalWhatsAppMessage(QStringLiteral("+91 9847012345"), "INV-9",
                                                                              "R", {}, 1, 0, 1));
        test::await(repairs_kit::repair_helpers::sendLocalWhatsAppMessageAddJobSheet(jobSheet("M", "9847012345")));
        // One message from the sale and one from the job sheet, in the order of the two calls.
        QCOMPARE(bot.sent.size(), 2);
        // The space is taken out of the number and the plus is kept, as in the link path.
        QCOMPARE(bot.sent[0], qMakePair(QStringLiteral("+919847012345"), QStringLiteral("Bill INV-9")));
        QCOMPARE(bot.sent[1], qMakePair(QStringLiteral("9847012345"), QStringLiteral("Job JS-7")));
        // With the bot in use, no link may be opened as well, or the customer could be written to
        // twice.
        QVERIFY(opener.links.isEmpty());
    }

    void botNotRunningSendsNothingElsewhere() {
        RecordingOpener opener;
        // No RecordingBot is alive here, and current() still gives an object to ask. The check
        // makes sure the send below really meets a bot that is not connected.
        QVERIFY(!WhatsappBot::current()->isConnected());
        setSettings(R"({"notification":{"whatsApp":{"isLocalActive":true,"isBotActive":true}}})");
        test::await(documents_kit::customer_message::sendLocalWhatsAppMessage(QStringLiteral("9847012345"), "INV-1",
                                                                              "R", {}, 1, 0, 1));
        // An active but disconnected bot does not fall back to opening a link.
        QVERIFY(opener.links.isEmpty());
    }

    void jobSheetMessages_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("statusChange");
        QTest::addColumn<QString>("link");  // empty: nothing sent
        // Turns on both job sheet messages. Only the intake template is here; the status change
        // template belongs to the status record set up in jobSheetMessages().
        const QByteArray on = R"({"repair":{"repairNotification":{"isAddJobSheetLocal":true,"isStatusChangeLocal":true,
                                  "localTemplateAddJobSheet":"Got $deviceModel #$jobSheetNumber"}}})";
        // "Got Galaxy S21 #JS-7" with spaces as %20 and # as %23. Intake uses the whatsapp: link.
        QTest::newRow("intake") << on << "9847012345"
                                << "Ready" << false
                                << "whatsapp://send?phone=9847012345&text=Got%20Galaxy%20S21%20%23JS-7";
        QTest::newRow("intake, 4 digits")
            << on << "1234"
            << "Ready" << false << "whatsapp://send?phone=1234&text=Got%20Galaxy%20S21%20%23JS-7";
        // One digit below the limit: 1234 in the row above is sent, 123 is not.
        QTest::newRow("intake, 3 digits") << on << "123"
                                          << "Ready" << false << "";
        QTest::newRow("intake, no phone") << on << ""
                                          << "Ready" << false << "";
        QTest::newRow("intake switched off")
            << QByteArray(R"({"repair":{"repairNotification":{"isAddJobSheetLocal":false}}})") << "9847012345"
            << "Ready" << false << "";
        // A document without the repair section counts as switched off.
        QTest::newRow("no repair section") << QByteArray("{}") << "9847012345"
                                           << "Ready" << true << "";
        // A status change uses the click-to-chat link, with the number bare of plus and spaces.
        // The template gives "Ready & waiting: JS-7", a line break and "bye", encoded as %26, %3A
        // and %0A.
        QTest::newRow("status change") << on << "+91 98470 12345"
                                       << "Ready" << true
                                       << "https://wa.me/919847012345?text=Ready%20%26%20waiting%3A%20JS-7%0Abye";
        // The switch is on and the phone is good, but "Lost" has no status record and so no
        // template.
        QTest::newRow("status without a record") << on << "9847012345"
                                                 << "Lost" << true << "";
    }
    void jobSheetMessages() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, phone);
        QFETCH(QString, status);
        QFETCH(bool, statusChange);
        QFETCH(QString, link);
        RecordingOpener opener;
        setSettings(settings);
        // The status change sender finds its template through this controller in the registry. It
        // goes away with the reset in cleanup(), so each row puts its own.
        auto* statuses = Registry::instance().put<RepairStatusController>();
        RepairStatusModel ready;
        ready.name = QStringLiteral("Ready");
        ready.whatsappTemplateLocal = QStringLiteral("$status $& waiting: $jobSheetNumber<br>bye");
        statuses->repairStatusList.assign({ready});
        JobSheetModel js = jobSheet(QStringLiteral("M"), phone);
        // Replaces the "Ready" set by the builder, so that a row can name a status without a
        // record.
        js.status = status;
        if (statusChange)
            test::await(repairs_kit::repair_helpers::sendLocalWhatsAppMessageStatusChange(js));
        else
            test::await(repairs_kit::repair_helpers::sendLocalWhatsAppMessageAddJobSheet(js));
        QCOMPARE(opener.links.size(), link.isEmpty() ? 0 : 1);
        // The encoded form is compared because toString() by default shows some escapes decoded,
        // which would hide a missing one.
        if (!link.isEmpty()) QCOMPARE(opener.links.first().toString(QUrl::FullyEncoded), link);
    }

    // ---- PDF bytes and background work ------------------------------------------------------------------
    void generatePdfSources() {
        test::TestServer server;
        server.on(QStringLiteral("/files/a.pdf"), test::ScriptedAnswer::raw("%PDF-1.4 a", 200, "application/pdf"));
        server.on(QStringLiteral("/files/missing.pdf"), test::ScriptedAnswer::raw("no", 404));
        installation::setApiBaseUrl(server.baseUrl().toString() + QStringLiteral("/api/v1"));
        const QString base = server.baseUrl().toString();
        QCOMPARE(test::await(generatePdf(base + QStringLiteral("/files/a.pdf"))),
                 std::optional<QByteArray>("%PDF-1.4 a"));
        // A failed answer gives no value; the body "no" of the 404 must not be taken for a PDF.
        QCOMPARE(test::await(generatePdf(base + QStringLiteral("/files/missing.pdf"))), std::nullopt);
        // An empty address gives no value rather than an error.
        QCOMPARE(test::await(generatePdf(QString())), std::nullopt);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picked.pdf"));
        QVERIFY(test::writeFile(path, "%PDF-1.4 local"));
        // A path that did not come from the user's own pick is never read.
        QCOMPARE(test::await(generatePdf(path)), std::nullopt);
        // Remembering allows this one path. The same call that gave nothing above now returns the
        // bytes, while other.pdf in the same folder still gives nothing.
        PickedFiles::remember(path);
        QCOMPARE(test::await(generatePdf(path)), std::optional<QByteArray>("%PDF-1.4 local"));
        QCOMPARE(test::await(generatePdf(dir.filePath(QStringLiteral("other.pdf")))), std::nullopt);
        // The picked paths are kept outside this test object, so they are cleared here to keep
        // them from later tests.
        PickedFiles::forget();

        // Plain http is fetched from this machine only: any other http address is refused before
        // a connection is made (a documentation address, never reached).
        const int before = server.requests.size();
        QCOMPARE(test::await(generatePdf(QStringLiteral("http://198.51.100.7/files/a.pdf"))), std::nullopt);
        QCOMPARE(server.requests.size(), before);
    }

    void backgroundRun() {
        QThread* caller = QThread::currentThread();
        // Returns the number of parts together with the thread it ran on, so one call shows both
        // that the argument arrived and where the work was done.
        auto decode = [](QString text) {
            return qMakePair(text.split(QLatin1Char(',')).size(), QThread::currentThread());
        };
        const auto [count, thread] = test::await(BackgroundProcessHandler::run(decode, QStringLiteral("a,b,c")));
        QCOMPARE(count, 3);
        // The thread pointer is only compared, not followed, since the worker may have ended by
        // now.
        QVERIFY(thread != caller);
    }
};

KEMORA_TEST_MAIN(TestWhatsappMessages)
}  // namespace tst_whatsapp_messages
#include "tst_whatsapp_messages.moc"
