// The side dialog that creates or edits a pipeline: its name, the plural and singular words for its
// leads, its icon, the roles allowed to work with it and whether every lead must name a lead source.
// Every opening starts from a fresh controller (`fresh()`); "Cancel" and a successful save close the
// dialog and remove it. An edit works on a copy of the opener's record: the opener reloads after the
// save, and a refused save changes nothing the opener shows.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/user_role_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace kemora {

class CreatePipelineController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isEditMode{false};
    Rx<bool> showIcons{false};
    Rx<bool> isSaving{false};
    TextController nameController;
    TextController pluralNameController;
    TextController singularNameController;
    Rx<QString> selectedIcon;  // "" until one is picked
    RxList<UserRoleModel> selectedRoles;
    Rx<bool> isLeadSourceRequired{false};
    TextController roleSearchController;
    RxList<UserRoleModel> roleOptions;  // the business's roles, loaded when the dialog opens
    Rx<PipeLineModel> pipeline;
    std::function<void()> onDone;

    static QStringList iconList() {
        return {QStringLiteral("folder"), QStringLiteral("coins"), QStringLiteral("chartLine")};
    }
    // The icon a key is drawn as: "coins" and "chartLine" their own, the folder for any other or none.
    static QString shownIcon(const QString& key);

    // Set by the binding that makes this controller: shows the dialog, and closes the dialog on top.
    std::function<void(CreatePipelineController*)> openDialog;
    std::function<void()> closeDialog;

    // Removes a registered one and registers a new one, made by `builder`: every opening starts from
    // the defaults.
    static CreatePipelineController* fresh(Registry::Builder builder);

    // Opens the dialog: editing `data` when given, else creating; `done` runs after a successful save.
    void addPipeLineHandler(std::function<void()> done, std::optional<PipeLineModel> data = std::nullopt);
    void initUpdateData(const PipeLineModel& p);
    QCoro::Task<> getRoles();
    // The icon shown: the picked one, else "folder".
    QString currentIcon() const;
    // A role already chosen (by id, or by name when it has none) is not added again.
    void addPermissionHandler(const UserRoleModel& role);
    void permissionDeleteHandler(int index);
    // What a save sends: the edited record with the form's values, or a new one.
    PipeLineModel pipelineRecord() const;
    // Saves; one save at a time. True when the server kept it (the dialog is closed then).
    QCoro::Task<bool> createPipeLineHandler();
    void cancel();
};

}  // namespace kemora
