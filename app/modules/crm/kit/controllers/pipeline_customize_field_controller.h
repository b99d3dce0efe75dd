// The field editor of a pipeline's lead form ("Edit <singular> Fields"): the pipeline's general and
// additional custom fields in order, and the "crmPipeline" fields of the business that stand in
// neither ("Unused Fields"). A field dragged from the unused list goes to the end of the group it is
// dropped on; the fields of a group are reordered by their handles; a removed field goes to the end
// of the unused list. The general group shows two fixed rows first (the lead's name and its stage),
// which are never saved and never move. Edits change only the editor's own lists until "Save", which
// sends both lists (PATCH "crm/pipeline/field/update") and reloads the CRM home's pipelines.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>

namespace kemora {

class PipelineCustomizeFieldController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // The fixed rows at the head of the general group.
    static constexpr int kFixedRows = 2;

    // What the contact form's editor (CustomizeFieldController) does differently.
    virtual int fixedRows() const { return kFixedRows; }
    // The titles and required marks of the fixed rows.
    virtual QList<std::pair<QString, bool>> fixedRowTitles() const;
    // The reference of the arranged fields.
    virtual QString ref() const { return QStringLiteral("crmPipeline"); }
    virtual QString dialogTitle() const;
    virtual QString generalHeading() const;
    // The subtitle chip (the pipeline's name); empty for none.
    virtual QString chipText() const { return pipeline.value().name.value_or(QString()); }
    // Whether the unused cards show the kind capitalised ("Text") or as stored ("text").
    virtual bool capitalisedKinds() const { return true; }

    Rx<QString> titleSuffix;
    Rx<PipeLineModel> pipeline;
    RxList<CustomFieldWidgetModel> generalFormLines;
    RxList<CustomFieldWidgetModel> additionalFormLines;
    RxList<CustomFieldWidgetModel> customFields;  // every "crmPipeline" field, in the answer's order
    RxList<CustomFieldWidgetModel> unusedFields;
    Rx<bool> isSaving{false};

    // The editor's dialog, set by the binding that makes this controller.
    std::function<void(PipelineCustomizeFieldController*)> openDialog;
    // Closes the editor, set with its dialog by whoever makes it (the CRM's field-editor binding,
    // the repairs' designer page).
    std::function<void()> closeDialog;
    // Removes a registered one and registers a new one, made by `builder`.
    static PipelineCustomizeFieldController* fresh(Registry::Builder builder);

    // Takes copies of the pipeline's two lists, loads the fields, then opens the editor.
    QCoro::Task<> customizeFieldsHandler(PipeLineModel p);
    QCoro::Task<> getCustomField();
    // The custom fields whose "_id" is in neither group, in the fields' order.
    void getUnusedFiled();
    // The unused field at `unusedIndex` dropped on a group: appended at its end.
    void dropField(int unusedIndex, bool general);
    // A row of a group moved from displayed row `oldRow` to the gap `dropRow` (both counted with the
    // fixed rows, before the move). A drop among the fixed rows or past the last field is ignored.
    void moveField(bool general, int oldRow, int dropRow);
    // The field at `index` of a group goes back to the end of the unused list.
    void removeField(bool general, int index);
    // Sends both groups; one save at a time. True when the server kept them (the editor is closed then).
    QCoro::Task<bool> saveHandler();
    void cancel();

protected:
    // Sends both groups through the door of the lines being edited (here the pipeline's lead form).
    virtual QCoro::Task<bool> send();
    // After a kept save: a lead dialog beneath closes and the CRM home shows the pipeline's new form.
    // `editorClosed`: the editor was on top and has been closed.
    virtual void afterSave(bool editorClosed);
    // Removes this editor's registration when it is still the registered one.
    virtual void unregister();
    // Whether a kept save leaves the editor registered for the next opening (else it is removed).
    virtual bool keptAfterSave() const { return false; }
};

}  // namespace kemora
