#include "app/modules/projects/add_new_project_group/controllers/add_new_project_group_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>

namespace kemora {

void AddNewProjectGroupController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void AddNewProjectGroupController::onClose() {
    if (onClosed) onClosed();
}

void AddNewProjectGroupController::setArguments(const QVariant& arguments) {
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;
    if (list.value(0).toBool()) {
        isEditMode.set(true);
        const QVariant record = list.value(1);
        if (record.canConvert<ProjectGroupModel>()) setEditHandler(record.value<ProjectGroupModel>());
    }
    if (list.size() >= 3 && list.value(2).canConvert<RouteCallback>()) onClosed = list.value(2).value<RouteCallback>();
}

void AddNewProjectGroupController::setEditHandler(const ProjectGroupModel& g) {
    if (!isEditMode.value() || !g.id) return;
    group.set(g);
    name.setText(g.name.value_or(QString()));
    description.setText(g.description.value_or(QString()));
    parentId.setText(g.parant ? g.parant->id.value_or(QString()) : QString());
    isChild.set(g.isChild.value_or(true));
    m_savedName = name.text();
    m_savedDescription = description.text();
}

bool AddNewProjectGroupController::hasUnsavedEntries() const {
    return name.text() != m_savedName || description.text() != m_savedDescription;
}

ProjectGroupSave AddNewProjectGroupController::saveBody() const {
    return {.id = isEditMode.value() ? std::optional<QString>(group.value().id.value_or(QString())) : std::nullopt,
            .name = name.text(),
            .description = description.text(),
            .isChild = isChild.value(),
            .parentId = parentId.text()};
}

QCoro::Task<> AddNewProjectGroupController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    if (name.text().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter the name"));
        co_return;
    }
    QPointer<AddNewProjectGroupController> self(this);
    const PageWatch page;
    const bool edit = isEditMode.value();
    const ProjectGroupSave body = saveBody();
    const std::optional<ProjectGroupModel> saved =
        edit ? co_await ProjectServices::editProjectGroups(body) : co_await ProjectServices::createProjectGroups(body);
    // A refused save keeps the form and its texts; the service told why.
    if (!saved) co_return;
    if (self) {
        m_savedName = name.text();
        m_savedDescription = description.text();
    }
    if (self && page.stillShown() && closeForm) closeForm();
    snackbarV2(AlertType::success, edit ? QStringLiteral("Project Group Updated successfully")
                                        : QStringLiteral("Project Group Created successfully"));
}

}  // namespace kemora
