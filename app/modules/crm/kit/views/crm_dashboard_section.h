// The CRM dashboard: six counts ("Total Contacts", "Total PipeLines", "Total Leads", "Total Open
// Leads", "Total Won Leads", "Total Lost Leads"), the recent contacts ("New Contact", "View All")
// and the "Strength" pie of open, won and lost leads. From 768 wide two rows of three cards over
// the two panels (three quarters and one quarter); below that the cards two by two, then the
// recent contacts and the pie. Shown by "/crm-dashboard" and as the CRM home's first section.
#pragma once

#include <QWidget>

namespace kemora {
class CrmDashboardController;
}

namespace kemora::crm_kit {

QWidget* crmDashboardSection(CrmDashboardController* c, QWidget* parent = nullptr);

}  // namespace kemora::crm_kit
