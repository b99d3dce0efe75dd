// The page of "/crm-dashboard": the kit's CRM dashboard under the page bar "CRM Dashboard".
#pragma once

#include <QWidget>

namespace kemora::crm_dashboard {

class CrmDashboardView : public QWidget {
    Q_OBJECT
public:
    explicit CrmDashboardView(QWidget* parent = nullptr);
};

}  // namespace kemora::crm_dashboard
