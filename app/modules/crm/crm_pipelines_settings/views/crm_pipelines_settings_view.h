// "/crm-pipelines-settings": every pipeline as a grid with the pager (from 768 wide) or as cards,
// with the active switch and the actions "Edit" and "Manage Stages"; and the two side dialogs it
// opens: the pipeline form and the stage manager.
#pragma once

#include <QWidget>

namespace kemora {
class CreatePipelineController;
class PipelineStagesController;
}  // namespace kemora

namespace kemora::crm_pipelines_settings {

class CrmPipelinesSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit CrmPipelinesSettingsView(QWidget* parent = nullptr);
};

void showPipelineDialog(CreatePipelineController* c);
void showStageManager(PipelineStagesController* c);
// Fills the two dialog controllers' hooks with these views.
void installDialogHooks();

}  // namespace kemora::crm_pipelines_settings
