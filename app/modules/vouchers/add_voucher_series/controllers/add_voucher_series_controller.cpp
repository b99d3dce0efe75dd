#include "app/modules/vouchers/add_voucher_series/controllers/add_voucher_series_controller.h"

#include "app/data/api/services/settings_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/session_access.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

namespace {

const QString kSeriesRoute = QStringLiteral("/add-voucher-series");

std::optional<qint64> integerOf(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

}  // namespace

AddVoucherSeriesController::AddVoucherSeriesController(QObject* parent)
    : Controller(parent), voucherTypes(voucher_model::voucherSeriesKinds()) {
    VoucherSeriesModel fresh;
    fresh.type = QStringLiteral("Sale Voucher");
    fresh.isDefault = true;
    series.set(fresh);
}

void AddVoucherSeriesController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddVoucherSeriesController::setArguments(const QVariant& arguments) {
    if (!verifyArgumentsHandler(kSeriesRoute, arguments)) return;
    const QVariantList list = arguments.toList();
    isEdit.set(list.value(1).toBool());
    if (list.size() <= 2) return;
    const QVariant third = list.value(2);
    VoucherSeriesModel s;
    if (third.metaType() == QMetaType::fromType<VoucherSeriesModel>())
        s = third.value<VoucherSeriesModel>();
    else if (third.typeId() == QMetaType::QJsonObject)
        s = VoucherSeriesModel::fromJson(third.toJsonObject());
    else
        return;
    series.set(s);
    nameController.setText(s.name.value_or(QString()));
    prefixController.setText(s.prefix.value_or(QString()));
    suffixController.setText(s.suffix.value_or(QString()));
    separatorController.setText(s.separator.value_or(QString()));
    startingNumberController.setText(s.startingNumber ? QString::number(*s.startingNumber) : QString());
    minimumLengthController.setText(s.padding ? QString::number(*s.padding) : QString());
    dateFormatController.setText(s.embedDateFormat.value_or(QString()));
}

void AddVoucherSeriesController::setType(const QString& type) {
    VoucherSeriesModel s = series.value();
    s.type = type;
    series.set(s);
}

void AddVoucherSeriesController::setDefault(bool on) {
    VoucherSeriesModel s = series.value();
    s.isDefault = on;
    series.set(s);
}

void AddVoucherSeriesController::setInlineDate(bool on) {
    VoucherSeriesModel s = series.value();
    s.isEmbedDateEnabled = on;
    series.set(s);
}

void AddVoucherSeriesController::setPlacement(const QString& placement) {
    VoucherSeriesModel s = series.value();
    s.embedDatePlacement = placement;
    series.set(s);
}

QString AddVoucherSeriesController::missingField() const {
    const QList<std::pair<QString, const TextController*>> required{
        {QStringLiteral("Name"), &nameController},
        {QStringLiteral("Sequence Starting No"), &startingNumberController},
        {QStringLiteral("Sequence Minimum Length"), &minimumLengthController},
        {QStringLiteral("Separator"), &separatorController}};
    for (const auto& [title, field] : required)
        if (field->text.value().trimmed().isEmpty()) return title;
    return {};
}

VoucherSeriesModel AddVoucherSeriesController::seriesToSend() const {
    VoucherSeriesModel s = series.value();
    s.location = SessionAccess::currentLocationId();
    s.name = nameController.text.value();
    s.prefix = prefixController.text.value();
    s.suffix = suffixController.text.value();
    s.separator = separatorController.text.value();
    s.startingNumber = integerOf(startingNumberController.text.value());
    s.padding = integerOf(minimumLengthController.text.value());
    // A date format typed while inline dates are off is not taken.
    if (s.isEmbedDateEnabled.value_or(false)) s.embedDateFormat = dateFormatController.text.value();
    return s;
}

QCoro::Task<> AddVoucherSeriesController::saveVoucherSeriesHandler() {
    QPointer<AddVoucherSeriesController> self(this);
    if (isSaving.value()) co_return;
    if (!missingField().isEmpty()) {
        if (showFieldErrors) showFieldErrors();
        snackbarV2(AlertType::error, QStringLiteral("Please fill all required fields"));
        co_return;
    }
    const VoucherSeriesModel s = seriesToSend();
    if (s.isEmbedDateEnabled.value_or(false) &&
        (dateFormatController.text.value().isEmpty() || s.embedDatePlacement.value_or(QString()).isEmpty())) {
        snackbarV2(AlertType::error, QStringLiteral("Placement and Date Format required To Enable Inline Date"));
        co_return;
    }
    isSaving.set(true);
    const PageWatch page;  // the editor closes only while it is still the page shown
    const bool saved = isEdit.value() ? co_await SettingsServices::updateVoucherSeries(s, s.id.value_or(QString()))
                                      : co_await SettingsServices::createVoucherSeries(s);
    if (!self) co_return;  // the service has told the answer
    isSaving.set(false);
    // Only a "success" answer closes the editor; otherwise every input stays.
    if (saved && page.stillShown() && closeEditor) closeEditor();
}

}  // namespace kemora
