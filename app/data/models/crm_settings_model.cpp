#include "app/data/models/crm_settings_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::crm_settings_model {

namespace {

const FieldList<CrmSettingsModel>& settingsFields() {
    using M = CrmSettingsModel;
    // clang-format off
    static const FieldList<M> list{
        field("contactFormLines", &M::contactFormLines),
        field("companyFormLines", &M::companyFormLines),
        field("leadSources", &M::leadSources),
        field("_id", &M::id),
        field("business", &M::business),
        field("__v", &M::v),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
    };
    // clang-format on
    return list;
}

const FieldList<CrmDashboardModel>& dashboardFields() {
    using M = CrmDashboardModel;
    // clang-format off
    static const FieldList<M> list{
        field("totalContacts", &M::totalContacts),
        field("totalPipeLines", &M::totalPipeLines),
        field("totalLeads", &M::totalLeads),
        field("totalClosedWonLeads", &M::totalClosedWonLeads),
        field("recentLeads", &M::recentLeads),
        field("recentContacts", &M::recentContacts),
        field("totalClosedLostLeads", &M::totalClosedLostLeads),
        field("totalOpenLeads", &M::totalOpenLeads),
    };
    // clang-format on
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(CrmSettingsModel, settingsFields)
KEMORA_RECORD_IMPL(CrmDashboardModel, dashboardFields)

CrmSettingsModel crmSettingsModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<CrmSettingsModel>(text, context);
}
CrmDashboardModel crmDashboardModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<CrmDashboardModel>(text, context);
}

bool isLeadSourceOn(const CrmSettingsModel& settings, const QString& leadSourceId) {
    for (const LeadSourceModel& s : settings.leadSources) {
        if (s.id && *s.id == leadSourceId) return true;
    }
    return false;
}

}  // namespace kemora::crm_settings_model
