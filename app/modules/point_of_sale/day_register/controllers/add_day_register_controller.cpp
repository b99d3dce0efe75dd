/*
 * Fills the correction form from the route's arguments and sends the edited register back to the
 * server. onInit turns the stored register into field texts, and the text controllers hold the
 * working values from then on. saveHandler parses those texts again, adds the id and location kept
 * in dayRegister, and awaits the update. Dates pass through "dd-MM-yyyy" in local time in both
 * directions, so reading and writing must keep the same format.
 */
#include "app/modules/point_of_sale/day_register/controllers/add_day_register_controller.h"

#include "app/data/api/services/pos_services.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

namespace kemora {

namespace {

// A decimal number's text as the form shows it: 500 gives "500.0".
QString registerAmountText(double v) {
    // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 shows as "0.3". A text
    // with an exponent, such as "1e+20", is left alone because appending ".0" would make it
    // unreadable as a number.
    const QString t = QString::number(v, 'g', 15);
    return t.contains('.') || t.contains('e') ? t : t + QStringLiteral(".0");
}

// Yields midnight local time of the typed day, or nothing when the text is empty or names no real
// day: "31-02-2024" is refused, not moved into March.
std::optional<QDateTime> registerDay(const QString& text) {
    const QDate day = QDate::fromString(text.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!day.isValid()) return std::nullopt;
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

void AddDayRegisterController::onInit() {
    // Arguments set beforehand win over the navigator's; with neither, the variant is invalid, its
    // list is empty and the fields stay blank.
    const QVariant arguments = openingArguments
                                   ? *openingArguments
                                   : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;
    isEdit.set(list.value(0).toBool());
    if (!isEdit.value()) return;
    // value(1) gives an invalid variant when the list holds only the flag, which ends as an empty
    // JSON object instead of an out-of-range access.
    const QVariant second = list.value(1);
    dayRegister = DayRegisterModel::fromJson(
        second.canConvert<QJsonObject>() ? second.toJsonObject() : QJsonObject::fromVariantMap(second.toMap()));
    if (dayRegister.startDate) {
        startDateController.setText(dayRegister.startDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")));
        openingBalanceController.setText(registerAmountText(dayRegister.openingBalance.value_or(0)));
    }
    // A balance is shown only together with its date. A register with no end date leaves both
    // closing fields blank, and saveHandler then refuses until they are filled in.
    if (dayRegister.endDate) {
        endDateController.setText(dayRegister.endDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")));
        closingBalanceController.setText(registerAmountText(dayRegister.closingBalance.value_or(0)));
    }
}

QDate AddDayRegisterController::pickerStartDate(const TextController& field) const {
    const QDate day = QDate::fromString(field.text.value().trimmed(), QStringLiteral("dd-MM-yyyy"));
    return day.isValid() ? day : timing::now().date();
}

bool AddDayRegisterController::isBalanceInput(const QString& text) {
    // Typing passes through intermediate states, so "" and "12." must match as well as "12.34";
    // "12.345", ".5" and "-1" do not.
    static const QRegularExpression allowed(QStringLiteral("^(\\d+\\.?\\d{0,2})?$"));
    return allowed.match(text).hasMatch();
}

QCoro::Task<bool> AddDayRegisterController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    // The controller can be deleted while the request is running, so after the await its members
    // are reached only through this pointer.
    QPointer<AddDayRegisterController> self(this);
    const std::optional<QDateTime> start = registerDay(startDateController.text.value());
    const std::optional<QDateTime> end = registerDay(endDateController.text.value());
    bool openingOk = false, closingOk = false;
    const double opening = openingBalanceController.text.value().trimmed().toDouble(&openingOk);
    const double closing = closingBalanceController.text.value().trimmed().toDouble(&closingOk);
    // Every field is required; a day that is no date or a balance that is no number is not sent.
    if (!start || !end || !openingOk || !closingOk) {
        snackbarV2(AlertType::error, QStringLiteral("This field can't be empty"));
        co_return false;
    }
    // A missing value becomes JSON null, so its key still appears in the body.
    auto opt = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    // "05-03-2024" in the form goes out as "2024-03-05T00:00:00.000", with no time zone offset.
    const QJsonObject body{{"_id", opt(dayRegister.id)},
                           {"business", QJsonValue()},
                           {"location", opt(dayRegister.location)},
                           {"startDate", start->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
                           {"endDate", end->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
                           {"openingBalance", opening},
                           {"closingBalance", closing},
                           {"addedBy", QJsonValue()}};
    auto call = PosServices::updateDayRegister(body);
    const PageWatch page;  // the form closes only while it is still the page shown
    const bool saved = co_await std::move(call);
    if (!saved) co_return false;
    Q_ASSERT(!self || leave);
    // Leaving is skipped when the user has already moved to another page, since going back would
    // then close the wrong one. The success message needs no controller and appears either way.
    if (self && page.stillShown() && leave) leave();
    snackbarV2(AlertType::success, QStringLiteral("Sucessfully updated"));
    co_return true;
}

}  // namespace kemora
