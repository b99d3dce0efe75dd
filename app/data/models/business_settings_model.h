// The settings that the server keeps for the whole business: the repair module's and the CRM module's.
#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/record.h"

#include <QMap>
#include <QStringList>

namespace kemora::business_settings_model {

// Whether an optional job-sheet field is shown and whether it must be filled.
struct Feature {
    std::optional<bool> isEnabled;
    std::optional<bool> isRequired;

    KEMORA_RECORD(Feature);
};

struct SpareParts {
    std::optional<bool> isApprovalRequired;
    std::optional<QString> defaultStatus;

    KEMORA_RECORD(SpareParts);
};

// The captions that the business gives to the repair module and its job-sheet fields.
struct RepairLabels {
    std::optional<QString> repair;
    std::optional<QString> jobSheet;
    std::optional<QString> problemReportedByCustomer;
    std::optional<QString> status;
    std::optional<QString> serviceType;
    std::optional<QString> device;
    std::optional<QString> deviceModel;
    std::optional<QString> serialNumber;
    std::optional<QString> password;
    std::optional<QString> conditionOfTheProduct;
    std::optional<QString> commentByTechnician;
    std::optional<QString> estimatedCost;
    std::optional<QString> expectedDeliveryDate;
    std::optional<QString> advisor;
    std::optional<QString> remarks;
    std::optional<QString> preRepairCheckList;
    std::optional<QString> postRepairCheckList;
    std::optional<QString> technician;
    std::optional<QString> attachments;

    KEMORA_RECORD(RepairLabels);
};

// The custom fields of one form, in two groups.
struct FormFieldLines {
    QList<CustomFieldWidgetModel> additional;
    QList<CustomFieldWidgetModel> general;

    KEMORA_RECORD(FormFieldLines);
};

struct RepairModuleSettings {
    std::optional<QString> defaultStatus;
    Box<RepairLabels> labels;
    Box<FormFieldLines> formFieldLines;
    Box<SpareParts> spareParts;
    std::optional<QMap<QString, Feature>> features;  // by feature name

    KEMORA_RECORD(RepairModuleSettings);
};

struct CRMModuleSettings {
    Box<FormFieldLines> contactFormLines;
    Box<FormFieldLines> companyFormLines;
    std::optional<QStringList> leadSources;

    KEMORA_RECORD(CRMModuleSettings);
};

struct BusinessSettings {
    Box<RepairModuleSettings> repairModuleSettings;
    Box<CRMModuleSettings> crmModuleSettings;

    KEMORA_RECORD(BusinessSettings);
};

// A feature absent from the map, or present without "isEnabled" true, is disabled.
bool isFeatureEnabled(const RepairModuleSettings& settings, const QString& name);

}  // namespace kemora::business_settings_model

namespace kemora {
using business_settings_model::BusinessSettings;
}  // namespace kemora
