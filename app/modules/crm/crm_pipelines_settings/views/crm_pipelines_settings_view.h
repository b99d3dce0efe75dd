// "/crm-pipelines-settings": every pipeline as a grid with the pager (from 768 wide) or as cards,
// with the active switch and the actions "Edit" and "Manage Stages".
#pragma once

#include <QWidget>

namespace kemora::crm_pipelines_settings {

class CrmPipelinesSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit CrmPipelinesSettingsView(QWidget* parent = nullptr);
};

}  // namespace kemora::crm_pipelines_settings
