// The CRM settings of the business and the figures of the CRM dashboard.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::crm_settings_model {

struct CrmSettingsModel {
    Box<custom_field_widget_model::FormLines> contactFormLines;
    Box<custom_field_widget_model::FormLines> companyFormLines;  // kept and sent back unchanged
    QList<LeadSourceModel> leadSources;
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<qint64> v;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    KEMORA_RECORD(CrmSettingsModel);
};

struct CrmDashboardModel {
    std::optional<qint64> totalContacts;
    std::optional<qint64> totalPipeLines;
    std::optional<qint64> totalLeads;
    std::optional<qint64> totalClosedWonLeads;
    QList<StageItemModel> recentLeads;
    QList<CrmContactModel> recentContacts;
    std::optional<qint64> totalClosedLostLeads;
    std::optional<qint64> totalOpenLeads;

    KEMORA_RECORD(CrmDashboardModel);
};

CrmSettingsModel crmSettingsModelFromJson(const QByteArray& text, ReadContext context = {});
CrmDashboardModel crmDashboardModelFromJson(const QByteArray& text, ReadContext context = {});

// A lead source is switched on when the settings hold one with its id.
bool isLeadSourceOn(const CrmSettingsModel& settings, const QString& leadSourceId);

}  // namespace kemora::crm_settings_model

namespace kemora {
using crm_settings_model::CrmDashboardModel;
using crm_settings_model::crmDashboardModelFromJson;
using crm_settings_model::CrmSettingsModel;
using crm_settings_model::crmSettingsModelFromJson;
}  // namespace kemora
