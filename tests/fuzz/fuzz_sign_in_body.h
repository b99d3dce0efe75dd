// The body shared by the sign-in answers fuzzer and its corpus replay test. An input is one answer body as
// the server sends it, decoded by the REST client's reader: read as the device check's answer of a back-office and of a
// staff portal session, and as the answer to a one-time code. Beyond not crashing: a check ends in exactly one of a
// sign-in (a token, a route) or a message, never both; only a "success": false refusal can open the device page, and
// only for a device that is refused; a staff portal sign-in alone carries the staff record, its locations as ids; a
// code's answer is a sign-in exactly when it has a type and a token.
#pragma once

#include "app/data/api/base_api.h"
#include "app/modules/shell/auth/controllers/sign_in_answers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

[[noreturn]] inline void signInFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "sign in: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// The answer as the REST client hands it over; none when it could not be read (the client tells that).
inline std::optional<QJsonValue> answerValue(const QByteArray& data) {
    QString error;
    const ApiAnswer answer = readApiAnswer(QByteArrayLiteral("application/json"), data, &error);
    if (!answer) return std::nullopt;
    return *answer;
}

inline void checkCheckAnswer(const QJsonValue& answer, const QString& type) {
    using sign_in::CheckAnswer;
    const CheckAnswer c = sign_in::readCheckAnswer(answer, type);
    const QJsonObject o = answer.toObject();
    const bool refusal = answer.isObject() && o.value(QLatin1String("success")) == QJsonValue(false);
    const QString token = o.value(QLatin1String("token")).toString();
    const CheckAnswer::Kind expected = !answer.isObject() ? CheckAnswer::Kind::unreadable
                                       : refusal          ? CheckAnswer::Kind::refused
                                       : token.isEmpty()  ? CheckAnswer::Kind::noToken
                                                          : CheckAnswer::Kind::signedIn;
    if (c.kind != expected) signInFail("a check of the wrong kind", QString::number(int(c.kind)));
    const bool signedIn = c.kind == CheckAnswer::Kind::signedIn;
    if (signedIn == !c.message.isEmpty()) signInFail("a sign-in with a message, or an end without one", c.message);
    if (!signedIn && (!c.token.isEmpty() || !c.route.isEmpty() || c.business || c.locations || c.hrmUser))
        signInFail("a session taken from an answer that signs nobody in");
    if (c.device) {
        if (!refusal) signInFail("the device page for an answer that is no refusal");
        if (!c.device->isBlacklisted.value_or(false) && c.device->isWhitelisted != std::optional<bool>(false))
            signInFail("the device page for a device that is not refused");
    }
    if (!signedIn) return;
    if (c.token != token) signInFail("another token", c.token);
    static const QStringList kRoutes{QStringLiteral("/business-registration"), QStringLiteral("/hrm-myportal-landing"),
                                     QStringLiteral("/layout")};
    if (!kRoutes.contains(c.route)) signInFail("a route of no page", c.route);
    const bool registering =
        !c.user.isProfileCompleted.value_or(false) && c.user.business.value_or(QString()).isEmpty();
    if ((c.route == kRoutes.at(0)) != registering) signInFail("business registration for a user who has a business");
    if (!registering && (c.route == kRoutes.at(1)) != (type == sign_in::kHrmUser))
        signInFail("the staff portal for a back-office user, or the back office for staff", c.route);
    if (c.hrmUser.has_value() != (type == sign_in::kHrmUser)) signInFail("a staff record for a back-office user");
    if (c.locations) {
        qsizetype objects = 0;
        for (const QJsonValue& v : o.value(QLatin1String("allLocations")).toArray()) objects += v.isObject();
        if (c.locations->size() != objects)
            signInFail("locations lost or made up", QString::number(c.locations->size()));
    }
    if (c.hrmUser) {
        // Every location the answer gives (by id or whole) is one id of the staff record; ids that are no
        // text are not ids.
        QStringList ids;
        for (const QJsonValue& l :
             o.value(QLatin1String("user")).toObject().value(QLatin1String("locations")).toArray()) {
            const QJsonValue id = l.isObject() ? l.toObject().value(QLatin1String("_id")) : l;
            if (id.isString()) ids << id.toString();
        }
        for (const QString& id : c.hrmUser->locations)
            if (!ids.contains(id)) signInFail("a staff location the answer does not name", id);
    }
}

inline void checkOtpAnswer(const QJsonValue& answer) {
    const sign_in::OtpAnswer a = sign_in::readOtpAnswer(answer);
    const QJsonObject o = answer.toObject();
    const bool named = !o.value(QLatin1String("userType")).toString().isEmpty() &&
                       !o.value(QLatin1String("token")).toString().isEmpty();
    if (a.ok != named) signInFail("a code's answer taken without a type and a token, or refused with both");
    if (a.ok == !a.message.isEmpty()) signInFail("a sign-in with a message, or a refusal without one", a.message);
    if (!a.ok) return;
    if (a.userType != o.value(QLatin1String("userType")).toString() ||
        a.token != o.value(QLatin1String("token")).toString())
        signInFail("another type or token");
    const QString phone = a.user.phone.value_or(QString());
    if (a.userType == sign_in::kHrmUser ? a.name != phone : a.name.isEmpty())
        signInFail("a saved session without the account's name", a.name);
}

inline void feedSignInAnswer(const QByteArray& data) {
    const std::optional<QJsonValue> read = answerValue(data);
    if (!read) return;
    const QJsonValue& answer = *read;
    checkCheckAnswer(answer, sign_in::kBackOfficeUser);
    checkCheckAnswer(answer, sign_in::kHrmUser);
    checkOtpAnswer(answer);
}

}  // namespace kemora::fuzz
