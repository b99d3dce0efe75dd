// The project group form: adds a group or edits one. The list that opened it reloads whenever it
// closes (saved, cancelled or left). A new group goes out as a child without a parent; an edited one
// keeps the flag and parent it came with.
#pragma once

#include "app/data/models/project_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>

namespace kemora {

struct ProjectGroupSave;

class AddNewProjectGroupController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Closes the form (a save done); the module's routes file fills it.
    std::function<void()> closeForm;

    Rx<bool> isEditMode{false};
    Rx<bool> isChild{true};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused
    TextController name;
    TextController description;
    TextController parentId;
    Rx<ProjectGroupModel> group;
    std::function<void()> onClosed;

    void onInit() override;
    void onClose() override;
    // [edit flag, the group or null, the callback run when the form closes].
    void setArguments(const QVariant& arguments);
    void setEditHandler(const ProjectGroupModel& group);
    // What a save sends.
    ProjectGroupSave saveBody() const;
    // Typed text not yet saved.
    bool hasUnsavedEntries() const;
    QCoro::Task<> saveHandler();

private:
    QString m_savedName, m_savedDescription;
};

}  // namespace kemora
