/*
 * Sorts custom fields into three lists: general, additional and unused. customizeFieldsHandler()
 * copies the pipeline's two groups, loads the full set into `customFields`, works out the unused
 * rest and opens the dialog. Dragging and removing then take a field out of one list and put it
 * into another, without touching `pipeline`. saveHandler() passes both groups to send() and leaves
 * the follow-up to afterSave(), keptAfterSave() and unregister(), all virtual, so a derived editor
 * can change where the lines go and what happens next.
 */
#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/settings_services.h"
#include "app/modules/crm/kit/controllers/add_stage_item_controller.h"
#include "app/modules/crm/kit/controllers/crm_landing_controller.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace kemora {

// Removing the old controller first drops the lists and unsaved edits of an earlier opening.
PipelineCustomizeFieldController* PipelineCustomizeFieldController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    if (r.isRegistered<PipelineCustomizeFieldController>()) r.remove<PipelineCustomizeFieldController>(true);
    r.lazyPut<PipelineCustomizeFieldController>(std::move(builder));
    return r.find<PipelineCustomizeFieldController>();
}

QCoro::Task<> PipelineCustomizeFieldController::customizeFieldsHandler(PipeLineModel p) {
    QPointer<PipelineCustomizeFieldController> self(this);
    pipeline.set(p);
    generalFormLines.assign(p.generalFormLines);
    additionalFormLines.assign(p.additionalFormLines);
    co_await getCustomField();
    if (!self) co_return;
    // getCustomField() does this itself after a good answer. The call here covers a failed load,
    // after which the editor still opens with the pipeline's own fields.
    getUnusedFiled();
    Q_ASSERT(openDialog);
    if (openDialog) openDialog(this);
}

QCoro::Task<> PipelineCustomizeFieldController::getCustomField() {
    QPointer<PipelineCustomizeFieldController> self(this);
    auto call = SettingsServices::getAllCustomField(ref());
    const auto fields = co_await std::move(call);
    // Without an answer the fields loaded before stay.
    if (!self || !fields) co_return;
    customFields.assign(*fields);
    getUnusedFiled();
}

// With fields a, b and c, a in general and c in additional, only b is left. The list is built anew
// in the order of `customFields`, so the order in which removed fields were appended is lost.
// Fields without an id share the empty key: one of them in a group hides all of them here.
void PipelineCustomizeFieldController::getUnusedFiled() {
    QSet<QString> used;
    for (const CustomFieldWidgetModel& f : generalFormLines) used.insert(f.id.value_or(QString()));
    for (const CustomFieldWidgetModel& f : additionalFormLines) used.insert(f.id.value_or(QString()));
    QList<CustomFieldWidgetModel> out;
    for (const CustomFieldWidgetModel& f : customFields)
        if (!used.contains(f.id.value_or(QString()))) out << f;
    unusedFields.assign(out);
}

void PipelineCustomizeFieldController::dropField(int unusedIndex, bool general) {
    if (unusedIndex < 0 || unusedIndex >= unusedFields.size()) return;
    // A copy, because removeAt() ends the element in the list before it is appended to the group.
    const CustomFieldWidgetModel field = unusedFields.at(unusedIndex);
    unusedFields.removeAt(unusedIndex);
    (general ? generalFormLines : additionalFormLines).append(field);
}

// Fields A, B and C stand in general rows 2 to 4. Dragging A from row 2 to gap 5 gives from 0 and
// to 3, then 2 once A is taken out: B, C, A. Gaps 2 and 3 both come out as 0, A's own place, and
// change nothing. Gap 1 gives -1 and is ignored, as is a drag that starts on a fixed row.
void PipelineCustomizeFieldController::moveField(bool general, int oldRow, int dropRow) {
    RxList<CustomFieldWidgetModel>& group = general ? generalFormLines : additionalFormLines;
    const int fixed = general ? fixedRows() : 0;
    const int from = oldRow - fixed;
    int to = dropRow - fixed;
    if (from < to) --to;
    if (from < 0 || from >= group.size() || to < 0 || to >= group.size() || to == from) return;
    group.move(from, to);
}

void PipelineCustomizeFieldController::removeField(bool general, int index) {
    RxList<CustomFieldWidgetModel>& group = general ? generalFormLines : additionalFormLines;
    if (index < 0 || index >= group.size()) return;
    const CustomFieldWidgetModel field = group.at(index);
    group.removeAt(index);
    unusedFields.append(field);
    titleSuffix.refresh();
}

QCoro::Task<bool> PipelineCustomizeFieldController::saveHandler() {
    const SaveInFlight saving(this, isSaving);
    if (!saving) {
        snackbarV2(AlertType::error, QStringLiteral("Please Wait While We Save Changes"));
        co_return false;
    }
    QPointer<PipelineCustomizeFieldController> self(this);
    const PageWatch dialog;  // the editor: closed after the save only while it is still on top
    auto call = send();
    const bool done = co_await std::move(call);
    // A failed save leaves the dialog, the lists and the registration as they are, so the user can
    // try again.
    if (!done) co_return false;
    snackbarV2(AlertType::success, QStringLiteral("Success"));
    if (self) {
        const bool closed = closeDialog && dialog.stillShown();
        if (closed) {
            const auto close = closeDialog;  // closing may end this editor
            close();
        }
        self->afterSave(closed);
        if (!self->keptAfterSave()) self->unregister();
    }
    co_return true;
}

// Sends both complete lists in their present order. The fixed rows are not part of them, so
// nothing has to be filtered out.
QCoro::Task<bool> PipelineCustomizeFieldController::send() {
    return CrmServices::updateFormField({.pipelineId = pipeline.value().id.value_or(QString()),
                                         .general = generalFormLines.value(),
                                         .additional = additionalFormLines.value()});
}

// The lead dialog is cancelled only if the editor was closed first; otherwise it stays open.
void PipelineCustomizeFieldController::afterSave(bool editorClosed) {
    // A lead dialog beneath shows the old fields: it closes, and the next one opens on the new form.
    if (auto* lead = Registry::instance().findIfRegistered<AddStageItemController>(); lead && editorClosed)
        lead->cancel();
    if (auto* landing = Registry::instance().findIfRegistered<CrmLandingController>()) {
        // Started but not awaited: the reload runs on by itself and the save does not wait for it.
        auto reload = landing->getPipelines();
        Q_UNUSED(reload);
    }
}

void PipelineCustomizeFieldController::unregister() {
    Registry& r = Registry::instance();
    // fresh() may have registered another editor since. Removal goes by type, so without this
    // check that one would be removed instead.
    if (r.findIfRegistered<PipelineCustomizeFieldController>() == this)
        r.remove<PipelineCustomizeFieldController>(true);
}

// For the singular name "Lead" the rows are "Lead Name", required, and "Stage", not required. The
// number of rows has to match fixedRows(), which moveField() subtracts from displayed rows.
QList<std::pair<QString, bool>> PipelineCustomizeFieldController::fixedRowTitles() const {
    return {{pipeline.value().singularName.value_or(QString()) + QStringLiteral(" Name"), true},
            {QStringLiteral("Stage"), false}};
}

QString PipelineCustomizeFieldController::dialogTitle() const {
    return QStringLiteral("Edit ") + pipeline.value().singularName.value_or(QString()) + QStringLiteral(" Fields");
}

QString PipelineCustomizeFieldController::generalHeading() const {
    return pipeline.value().singularName.value_or(QString()) + QStringLiteral(" Information ") + titleSuffix.value();
}

void PipelineCustomizeFieldController::cancel() {
    Q_ASSERT(closeDialog);
    const auto close = closeDialog;  // unregistering ends this editor
    unregister();
    if (close) close();
}

}  // namespace kemora
