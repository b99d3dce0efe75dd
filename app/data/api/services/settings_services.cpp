/*
 * Turns each settings operation into at most one REST request and leaves the verdict to the shared
 * helpers, which show the toasts and produce the result. The list loads hand their answer to a
 * worker thread that builds the records. Custom field writes carry their own failure text, while
 * the series writes go through announceSeries, which shows the success as well. No state is kept
 * between calls.
 */
#include "app/data/api/services/settings_services.h"

#include "app/data/api/services/services_common.h"
#include "app/platform/session_access.h"

namespace kemora {

using namespace services;

namespace {

// The success text of a series operation: the server's own words when it sends any.
bool announceSeries(const ApiAnswer& answer, const QString& fallback) {
    // Trimmed so that a "response" of blanks counts as none. An empty text would make
    // announceSuccess skip the success toast, hence the fallback: " Saved " is shown as "Saved", "
    // " as the fallback.
    const QString response = responseText(answer).trimmed();
    return announceSuccess(answer, response.isEmpty() ? fallback : response);
}

}  // namespace

QCoro::Task<std::optional<QList<CustomFieldWidgetModel>>> SettingsServices::getAllCustomField(QString reference) {
    ApiAnswer answer = co_await ApiReq::getRecords(ApiPath("settings/custom-field/get").query("ref", reference));
    // An answer without "success" is accepted here, and an empty "data" array gives an empty list;
    // nothing comes back only when the load failed.
    co_return co_await services::listFromDataInBackground<CustomFieldWidgetModel>(std::move(answer));
}

QCoro::Task<bool> SettingsServices::addCustomField(QString reference, const CustomFieldWidgetModel& field) {
    // Ends before any request is made, and without a toast.
    if (reference.isEmpty()) co_return false;
    // `field` is written to bytes before the coroutine first suspends, so the reference is not
    // used after the wait.
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("settings/custom-field/create").segment(reference), jsonBody(field));
    // Needs "success" to be true: an answer that lacks the key counts as a failure.
    co_return flagSuccess(answer, FailText::always("Custom Field Adding Failed"));
}

QCoro::Task<bool> SettingsServices::updateCustomField(QString fieldId, const CustomFieldWidgetModel& field) {
    if (fieldId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("settings/custom-field/update").segment(fieldId), jsonBody(field));
    co_return flagSuccess(answer, FailText::always("Custom Field Updating Failed"));
}

QCoro::Task<bool> SettingsServices::deleteCustomField(QString fieldId) {
    if (fieldId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::del(ApiPath("settings/custom-field/delete").segment(fieldId), QByteArrayLiteral("{}"));
    co_return flagSuccess(answer, FailText::always("Custom Field Deleting Failed"));
}

QCoro::Task<std::optional<BusinessSettings>> SettingsServices::updateBusinessSettings(const QJsonObject& changes) {
    // The server remains the authority; this only spares a request that must be refused.
    if (!SessionAccess::permitted({QStringLiteral("Modify Settings")})) {
        snackbarV2(AlertType::error, QStringLiteral("You Are Not Authorized For This"));
        co_return std::nullopt;
    }
    // The record given back is read from the answer's "data", not put together from `changes`.
    const ApiAnswer answer = co_await ApiReq::patch("settings/business-settings/update", jsonBody(changes));
    // A refusal (even one with "data") gives nothing and tells the server's reason; "data" null, nothing.
    co_return modelFromData<BusinessSettings>(answer, FailText::onNoAnswer("Business Settings Update Failed"),
                                              Condition::successNotFalse);
}

QCoro::Task<std::optional<QList<VoucherSeriesModel>>> SettingsServices::getVoucherSeries() {
    ApiAnswer answer = co_await ApiReq::getRecords(withSessionLocation(ApiPath("settings/voucherSeries/get/all")));
    co_return co_await services::listFromDataInBackground<VoucherSeriesModel>(std::move(answer));
}

QCoro::Task<bool> SettingsServices::createVoucherSeries(const VoucherSeriesModel& series) {
    const ApiAnswer answer = co_await ApiReq::post("settings/voucherSeries/create", jsonBody(series));
    co_return announceSeries(answer, QStringLiteral("Voucher Series Creating Successful"));
}

QCoro::Task<bool> SettingsServices::updateVoucherSeries(const VoucherSeriesModel& series, QString seriesId) {
    if (seriesId.isEmpty()) co_return false;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("settings/voucherSeries/update").segment(seriesId), jsonBody(series));
    co_return announceSeries(answer, QStringLiteral("Voucher Series Updating Successful"));
}

QCoro::Task<bool> SettingsServices::applyDefualtVoucherSeries(QString seriesId) {
    if (seriesId.isEmpty()) co_return false;
    // The path alone names the series, so the body is empty.
    const ApiAnswer answer =
        co_await ApiReq::post(ApiPath("settings/voucherSeries/default").segment(seriesId), QByteArray());
    co_return announceSeries(answer, QStringLiteral("Voucher Series Updating Successful"));
}

}  // namespace kemora
