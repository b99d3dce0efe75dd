// The business (tenant) profile, as the verify-login answer carries it under "business".
#pragma once

#include "app/data/models/financial_year_model.h"
#include "app/data/models/kemora_partner_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>

namespace kemora::business_model {

struct BusinessModel {
    std::optional<QString> id;
    std::optional<QString> logo;
    std::optional<bool> showLocationDataOnInvoice;
    std::optional<QString> name;
    std::optional<QString> gstin;
    std::optional<QList<LocationModel>> locations;
    std::optional<QString> contactNo;  // a phone: number or text as it came
    std::optional<qint64> branches;
    std::optional<QString> country;
    QJsonValue contactNo2;  // kept as it came
    std::optional<QString> mailId;
    std::optional<QString> website;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    Box<FinancialYearModel> financialYear;
    std::optional<QString> logoUrl;
    Box<KemoraPartnerModel> parentResellerPartner;
    std::optional<bool> isActive;  // read only; false when absent

    KEMORA_RECORD(BusinessModel);
};

QList<BusinessModel> businessModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray businessModelToJson(const BusinessModel& business);

}  // namespace kemora::business_model

namespace kemora {
using business_model::BusinessModel;
using business_model::businessModelsFromJson;
using business_model::businessModelToJson;
}  // namespace kemora
