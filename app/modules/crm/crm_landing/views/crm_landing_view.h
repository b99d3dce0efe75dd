// "/crm-landing": the CRM home. From 768 wide the CRM bar over a narrow menu of its five sections
// (Dashboard, PipeLines, Contacts, Reminders, Settings) and the chosen section; below that the
// section over a bottom bar of the same five.
#pragma once

#include <QWidget>

namespace kemora::crm_landing {

class CrmLandingView : public QWidget {
    Q_OBJECT
public:
    explicit CrmLandingView(QWidget* parent = nullptr);
};

}  // namespace kemora::crm_landing
