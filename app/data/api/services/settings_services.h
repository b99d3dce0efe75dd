// Custom form fields, business-wide settings and document-numbering series.
#pragma once

#include "app/data/models/business_settings_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/voucher_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class SettingsServices {
public:
    SettingsServices() = delete;

    // `reference` is the entity the fields belong to ("jobSheet", "crmPipeline", ...).
    static QCoro::Task<std::optional<QList<CustomFieldWidgetModel>>> getAllCustomField(QString reference);
    static QCoro::Task<bool> addCustomField(QString reference, const CustomFieldWidgetModel& field);
    static QCoro::Task<bool> updateCustomField(QString fieldId, const CustomFieldWidgetModel& field);
    static QCoro::Task<bool> deleteCustomField(QString fieldId);

    // Only with the permission "Modify Settings". `changes` holds the changed sections only, as the
    // screen that owns them writes them (the repair desk's form settings, its custom form fields):
    // the server replaces those members and keeps the rest, so no whole record is sent. Sent as the
    // object's compact text (keys sorted).
    static QCoro::Task<std::optional<BusinessSettings>> updateBusinessSettings(const QJsonObject& changes);

    // The series of the session's location.
    static QCoro::Task<std::optional<QList<VoucherSeriesModel>>> getVoucherSeries();
    // The series announce the server's verdict themselves: its "response" (or a fixed text) as a
    // success only when "success" is true, as an error otherwise.
    static QCoro::Task<bool> createVoucherSeries(const VoucherSeriesModel& series);
    static QCoro::Task<bool> updateVoucherSeries(const VoucherSeriesModel& series, QString seriesId);
    static QCoro::Task<bool> applyDefualtVoucherSeries(QString seriesId);
};

}  // namespace kemora
