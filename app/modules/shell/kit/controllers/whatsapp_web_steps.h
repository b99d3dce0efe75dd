// What the WhatsApp Web driver reads of the page and writes to it, apart from the browser: the calls of
// its page steps, the answers they send back, the sign-in's codes and what each answer tells the bot.
// Header only: the browser plugin links no Kemora library, and the bot's tests read the same rules.
#pragma once

#include "app/modules/shell/kit/controllers/whatsapp_web_driver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <cmath>

namespace kemora::whatsapp_web {

// The call of one step of the page script: "<script>(<step>,<arg>)", the arguments written as JSON
// (quoted and escaped by Qt), which the script's language reads as the same values.
inline QString stepCall(const QString& script, const QString& step, const QJsonValue& arg = QJsonValue()) {
    const QByteArray list = QJsonDocument(QJsonArray{step, arg}).toJson(QJsonDocument::Compact);
    return script.trimmed() + QLatin1Char('(') + QString::fromUtf8(list.mid(1, list.size() - 2)) + QLatin1Char(')');
}

// A step's answer: the JSON text of an object; anything else (no answer, a page gone, another value)
// is an empty object.
inline QJsonObject readAnswer(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return {};
    return QJsonDocument::fromJson(value.toString().toUtf8()).object();
}

// "state": what the page shows.
struct PageState {
    bool ready = false;  // the chats: signed in
    QString qr;          // the QR code's text on show, empty when none
    QString linkCode;    // the pairing code on show, empty when none
};

inline PageState readState(const QJsonObject& answer) {
    return {answer.value(QLatin1String("ready")).toBool(), answer.value(QLatin1String("qr")).toString(),
            answer.value(QLatin1String("linkCode")).toString()};
}

// "pair" and "logout": the stage reached.
inline QString readStage(const QJsonObject& answer) {
    return answer.value(QLatin1String("stage")).toString();
}

// "compose": what the chat opened for a send shows.
struct Compose {
    enum Kind { waiting, invalidNumber, signedOut, clicked } kind = waiting;
    int before = 0;  // when clicked: the messages out before this one
};

inline Compose readCompose(const QJsonObject& answer) {
    if (answer.value(QLatin1String("invalid")).toBool()) return {Compose::invalidNumber};
    if (answer.value(QLatin1String("signedOut")).toBool()) return {Compose::signedOut};
    if (!answer.value(QLatin1String("clicked")).toBool()) return {};
    // A count the page cannot have (negative, a fraction, past an int, no number) counts as none: a
    // click is never taken as not made, which would click send again.
    const double before = answer.value(QLatin1String("before")).toDouble(-1);
    const bool count = before >= 0 && before <= 2147483647.0 && std::floor(before) == before;
    return {Compose::clicked, count ? int(before) : 0};
}

// "sent": the message has left.
inline bool readSent(const QJsonObject& answer) {
    return answer.value(QLatin1String("done")).toBool();
}

// The number's digits ("+" and the usual separators dropped); empty when it is no phone number.
inline QString phoneDigits(const QString& phone) {
    static const QRegularExpression allowed(QStringLiteral("^\\+?[0-9 ()-]+$"));
    const QString trimmed = phone.trimmed();
    if (!allowed.match(trimmed).hasMatch()) return {};
    QString digits;
    for (QChar c : trimmed)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.append(c);
    return digits.size() >= 7 && digits.size() <= 15 ? digits : QString();
}

// The address of a send's chat: "<home>send?phone=<digits>&text=<the text, percent-encoded>".
inline QUrl sendAddress(const QUrl& home, const QString& digits, const QString& text) {
    QUrl chat = home.resolved(QUrl(QStringLiteral("send")));
    chat.setQuery(QStringLiteral("phone=") + digits + QStringLiteral("&text=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(text)),
                  QUrl::StrictMode);
    return chat;
}

// The sign-in's codes as the driver hands them to the bot: each new QR code once (the first one after
// "waiting for a QR scan"), each new pairing code once (a change after the first told as one), and a
// pairing code gone from the page told as changed (a new one follows).
struct Prompts {
    QString lastQr;
    QString lastLinkCode;
    bool prompted = false;  // a QR code or a pairing code was asked for

    struct Told {
        QList<WhatsappEvent> events;
        std::optional<QString> qr;        // a new QR code for the bot
        std::optional<QString> linkCode;  // a new pairing code for the bot
    };

    Told qrState(const PageState& state) {
        Told told;
        if (state.qr.isEmpty() || state.qr == lastQr) return told;
        if (lastQr.isEmpty()) told.events << WhatsappEvent::waitingForQrScan;
        lastQr = state.qr;
        prompted = true;
        told.qr = state.qr;
        return told;
    }

    // False when the page shows no pairing code (then the number may have to be typed).
    bool linkState(const PageState& state, Told& told) {
        if (!state.linkCode.isEmpty()) {
            if (state.linkCode != lastLinkCode) {
                if (!lastLinkCode.isEmpty()) told.events << WhatsappEvent::linkCodeChanged;
                lastLinkCode = state.linkCode;
                told.linkCode = state.linkCode;
            }
            return true;
        }
        if (!lastLinkCode.isEmpty()) {
            lastLinkCode.clear();
            told.events << WhatsappEvent::linkCodeChanged;
        }
        return false;
    }
};

// After the sign-in, what a state tells of it: lost (the page asks for a QR code again), back, or
// nothing new.
enum class SignIn { unchanged, lost, back };

inline SignIn signInChange(bool ready, const PageState& state) {
    if (ready && !state.ready && !state.qr.isEmpty()) return SignIn::lost;
    if (!ready && state.ready) return SignIn::back;
    return SignIn::unchanged;
}

}  // namespace kemora::whatsapp_web
