// The project stage form: adds a stage or renames and redescribes one. Opened by the stage list with
// ["/add-project-stage", edit flag, the stage or null, the callback run when the form closes]; other
// arguments give an empty add form whose closing reloads nothing.
#pragma once

#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

struct ProjectStageSave;

class AddProjectStageController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::function<void()> closeForm;

    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};
    Rx<ProjectStageModel> stage;
    std::function<void()> onClosed;
    TextController name;
    TextController description;

    void onInit() override;
    void onClose() override;
    void setArguments(const QVariant& arguments);
    ProjectStageSave saveBody() const;
    bool hasUnsavedEntries() const;
    QCoro::Task<> saveHandler();

private:
    QString m_savedName, m_savedDescription;
};

}  // namespace kemora
