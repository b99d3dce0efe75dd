#include "app/data/models/business_settings_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::business_settings_model {

namespace {

const FieldList<Feature>& featureFields() {
    // clang-format off
    static const FieldList<Feature> list{
        field("isEnabled", &Feature::isEnabled),
        field("isRequired", &Feature::isRequired),
    };
    // clang-format on
    return list;
}

const FieldList<SpareParts>& sparePartsFields() {
    // clang-format off
    static const FieldList<SpareParts> list{
        field("isApprovalRequired", &SpareParts::isApprovalRequired),
        field("defaultStatus", &SpareParts::defaultStatus),
    };
    // clang-format on
    return list;
}

const FieldList<RepairLabels>& labelsFields() {
    using M = RepairLabels;
    // clang-format off
    static const FieldList<M> list{
        field("repair", &M::repair).required(),
        field("jobSheet", &M::jobSheet).required(),
        field("problemReportedByCustomer", &M::problemReportedByCustomer).required(),
        field("status", &M::status).required(),
        field("serviceType", &M::serviceType).required(),
        field("device", &M::device).required(),
        field("deviceModel", &M::deviceModel).required(),
        field("serialNumber", &M::serialNumber).required(),
        field("password", &M::password).required(),
        field("conditionOfTheProduct", &M::conditionOfTheProduct).required(),
        field("commentByTechnician", &M::commentByTechnician).required(),
        field("estimatedCost", &M::estimatedCost).required(),
        field("expectedDeliveryDate", &M::expectedDeliveryDate).required(),
        field("advisor", &M::advisor).required(),
        field("remarks", &M::remarks).required(),
        field("preRepairCheckList", &M::preRepairCheckList).required(),
        field("postRepairCheckList", &M::postRepairCheckList).required(),
        field("technician", &M::technician).required(),
        field("attachments", &M::attachments).required(),
    };
    // clang-format on
    return list;
}

const FieldList<FormFieldLines>& formFieldLinesFields() {
    using M = FormFieldLines;
    // clang-format off
    static const FieldList<M> list{
        field("additional", &M::additional).required(),
        field("general", &M::general).required(),
    };
    // clang-format on
    return list;
}

const FieldList<RepairModuleSettings>& repairFields() {
    using M = RepairModuleSettings;
    // clang-format off
    static const FieldList<M> list{
        field("defaultStatus", &M::defaultStatus),
        field("labels", &M::labels),
        field("formFieldLines", &M::formFieldLines).required(),
        field("spareParts", &M::spareParts),
        field("features", &M::features).required(),
    };
    // clang-format on
    return list;
}

const FieldList<CRMModuleSettings>& crmFields() {
    using M = CRMModuleSettings;
    // clang-format off
    static const FieldList<M> list{
        field("contactFormLines", &M::contactFormLines).required(),
        field("companyFormLines", &M::companyFormLines).required(),
        field("leadSources", &M::leadSources).required(),
    };
    // clang-format on
    return list;
}

const FieldList<BusinessSettings>& settingsFields() {
    using M = BusinessSettings;
    // clang-format off
    static const FieldList<M> list{
        field("repairModuleSettings", &M::repairModuleSettings).required(),
        field("crmModuleSettings", &M::crmModuleSettings).required(),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(Feature, featureFields)
KEMORA_RECORD_IMPL(SpareParts, sparePartsFields)
KEMORA_RECORD_IMPL(RepairLabels, labelsFields)
KEMORA_RECORD_IMPL(FormFieldLines, formFieldLinesFields)
KEMORA_RECORD_IMPL(RepairModuleSettings, repairFields)
KEMORA_RECORD_IMPL(CRMModuleSettings, crmFields)
KEMORA_RECORD_IMPL(BusinessSettings, settingsFields)

bool isFeatureEnabled(const RepairModuleSettings& settings, const QString& name) {
    if (!settings.features) return false;
    const auto it = settings.features->constFind(name);
    return it != settings.features->constEnd() && it->isEnabled.value_or(false);
}

}  // namespace kemora::business_settings_model
