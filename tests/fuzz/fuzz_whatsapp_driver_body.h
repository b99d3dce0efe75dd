// The body shared by the WhatsApp Web driver fuzzer and its corpus replay test: what the driver reads
// of the page it drives and writes to it. An input's first line is the pairing phone number (empty:
// sign-in by QR code), its second a message's text; every further line is one answer of the page
// script (the JSON text a step sends back), each read as every step's answer in turn.
//
// Beyond not crashing:
// - a step's call carries its step and argument as a list that reads back, as JSON, to the same two;
// - an answer is the object its text holds, and nothing when it is no text;
// - over the answers in order, a QR code or pairing code is handed to the bot only when new and not
//   empty, "waiting for a QR scan" comes once, before the first QR code, and a pairing code's change
//   is told only after one was shown;
// - a sign-in is lost only when it was there and back only when it was not;
// - a click's count of messages out is never negative;
// - a phone number's digits are none or 7 to 15 ASCII digits, those of the number in order; a send's
//   address reads back, by Qt's own URL parser, to the digits and the text's bytes.
#pragma once

#include "app/modules/shell/kit/controllers/whatsapp_web_steps.h"

#include <QUrlQuery>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void driverFail(const char* what, const QString& a = {}, const QString& b = {}) {
    std::fprintf(stderr, "whatsapp driver: %s [%s] [%s]\n", what, qPrintable(a.left(200)), qPrintable(b.left(200)));
    std::abort();
}

inline void checkStepCall(const QString& step, const QJsonValue& arg) {
    static const QString script = QStringLiteral("(function (step, arg) { return '{}'; })");
    const QString call = whatsapp_web::stepCall(script, step, arg);
    if (!call.startsWith(script + QLatin1Char('(')) || !call.endsWith(QLatin1Char(')')))
        driverFail("a step's call of another form", call);
    const QString list = call.mid(script.size() + 1, call.size() - script.size() - 2);
    QJsonParseError error;
    const QJsonDocument back = QJsonDocument::fromJson((QLatin1Char('[') + list + QLatin1Char(']')).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !back.isArray()) driverFail("a step's arguments do not read", list);
    const QJsonArray args = back.array();
    // Text that UTF-8 cannot hold (a lone surrogate) goes as U+FFFD, whichever way it is written.
    const auto same = [](const QJsonValue& a, const QJsonValue& b) {
        return a == b || (a.isString() && b.isString() && !a.toString().isValidUtf16());
    };
    if (args.size() != 2 || !same(args.at(0), step) || !same(args.at(1), arg))
        driverFail("a step's arguments read otherwise", list);
}

inline void checkPhone(const QString& phone) {
    const QString digits = whatsapp_web::phoneDigits(phone);
    if (digits.isEmpty()) return;
    if (digits.size() < 7 || digits.size() > 15) driverFail("a phone number of too few or too many digits", digits);
    QString expected;
    for (QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) expected.append(c);
    if (digits != expected) driverFail("a phone number's digits are not its own", phone, digits);
}

inline void checkSendAddress(const QString& digits, const QString& text) {
    if (!text.isValidUtf16()) return;  // a lone surrogate cannot travel in an address at all
    static const QUrl home(QStringLiteral("https://web.whatsapp.test/"));
    const QUrl chat = whatsapp_web::sendAddress(home, digits, text);
    if (!chat.isValid() || chat.host() != home.host() || chat.path() != QLatin1String("/send"))
        driverFail("a send's address of another place", chat.toString());
    const QUrlQuery query(chat);
    if (query.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded) != digits)
        driverFail("a send's phone reads otherwise", digits);
    // Read back from the bytes sent: Qt's decoded form turns a noncharacter (U+FFFE) into U+FFFD,
    // though the address carries it exactly.
    const QString sent = query.queryItemValue(QStringLiteral("text"), QUrl::FullyEncoded);
    if (QByteArray::fromPercentEncoding(sent.toLatin1()) != text.toUtf8())
        driverFail("a send's text reads otherwise", text, sent);
    if (query.queryItems().size() != 2) driverFail("a send's text added a key", text);
}

inline void feedWhatsappDriver(const QByteArray& data) {
    const QList<QByteArray> lines = data.split('\n');
    const QString phone = QString::fromUtf8(lines.value(0));
    const QString text = QString::fromUtf8(lines.value(1));
    checkPhone(phone);
    const QString digits = whatsapp_web::phoneDigits(phone);
    checkSendAddress(digits.isEmpty() ? QStringLiteral("15550001234") : digits, text);
    checkStepCall(QStringLiteral("pair"), digits);
    checkStepCall(QStringLiteral("compose"), text);

    if (!whatsapp_web::readAnswer(QVariant(QByteArray("{}"))).isEmpty() ||
        !whatsapp_web::readAnswer(QVariant(3)).isEmpty())
        driverFail("an answer of no text read as one");
    const bool pairing = !phone.isEmpty();
    whatsapp_web::Prompts prompts;
    bool ready = false;
    int qrWaits = 0;
    QString lastQrTold;
    QString lastCodeTold;
    bool codeShown = false;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString answerText = QString::fromUtf8(lines.at(i));
        const QJsonObject answer = whatsapp_web::readAnswer(QVariant(answerText));
        if (answer != QJsonDocument::fromJson(answerText.toUtf8()).object())
            driverFail("an answer read to another object", answerText);
        const whatsapp_web::PageState state = whatsapp_web::readState(answer);

        whatsapp_web::Prompts::Told told;
        if (pairing) {
            const QString before = prompts.lastLinkCode;
            const bool shown = prompts.linkState(state, told);
            if (shown != !state.linkCode.isEmpty()) driverFail("a pairing code on show not seen, or one seen of none");
            for (WhatsappEvent e : told.events) {
                if (e != WhatsappEvent::linkCodeChanged) driverFail("a pairing step told another event");
                if (!codeShown) driverFail("a pairing code's change told before any was shown");
            }
            if (told.linkCode) {
                if (told.linkCode->isEmpty() || *told.linkCode == before)
                    driverFail("a pairing code handed twice, or an empty one", *told.linkCode);
                lastCodeTold = *told.linkCode;
                codeShown = true;
            }
        } else {
            told = prompts.qrState(state);
            for (WhatsappEvent e : told.events) {
                if (e != WhatsappEvent::waitingForQrScan) driverFail("a QR step told another event");
                if (++qrWaits > 1 || !lastQrTold.isEmpty())
                    driverFail("\"waiting for a QR scan\" told twice, or after a code");
            }
            if (told.qr) {
                if (told.qr->isEmpty() || *told.qr == lastQrTold)
                    driverFail("a QR code handed twice, or an empty one", *told.qr);
                if (qrWaits != 1) driverFail("a QR code handed before \"waiting for a QR scan\"");
                lastQrTold = *told.qr;
            }
        }

        const whatsapp_web::SignIn change = whatsapp_web::signInChange(ready, state);
        if ((change == whatsapp_web::SignIn::lost && !ready) || (change == whatsapp_web::SignIn::back && ready))
            driverFail("a sign-in lost that was not there, or back that was");
        if (change == whatsapp_web::SignIn::lost) ready = false;
        if (change == whatsapp_web::SignIn::back) ready = true;

        const whatsapp_web::Compose compose = whatsapp_web::readCompose(answer);
        if (compose.before < 0) driverFail("a click counted a negative number of messages", answerText);
        if (compose.kind != whatsapp_web::Compose::clicked && compose.before != 0)
            driverFail("a count without a click");
        (void)whatsapp_web::readSent(answer);
        const QString stage = whatsapp_web::readStage(answer);
        // The logout's next call carries the stage the page answered.
        checkStepCall(QStringLiteral("logout"), stage);
        checkStepCall(QStringLiteral("sent"), compose.before);
    }
}

}  // namespace kemora::fuzz
