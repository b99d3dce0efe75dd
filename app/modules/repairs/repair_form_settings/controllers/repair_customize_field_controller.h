// The job sheet form field designer ("Edit Job Sheet Fields"): the business's "jobSheet" custom
// fields arranged into the intake form's general and additional lines. It starts from copies of the
// session's lines; a field in neither line waits in the unused pool. A pool field dropped on a line
// goes to its end, the rows of a line are reordered by their handles, a removed row goes to the end
// of the pool. Nothing reaches the session until "Save" sends both lines as the repair settings'
// "formFieldLines" (PATCH "settings/business-settings/update") and the answer comes back.
//
// The editing rules are those of the CRM field editors; only the lines' source and the save differ.
#pragma once

#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"

namespace kemora {

class RepairCustomizeFieldController : public PipelineCustomizeFieldController {
    Q_OBJECT
public:
    using PipelineCustomizeFieldController::PipelineCustomizeFieldController;

    // Set by the settings page before each opening (a cancel drops the controller): shows the
    // designer over the page.
    std::function<void(RepairCustomizeFieldController*)> openDesigner;

    // The registered designer, registered first when there is none: a designer closed by a click
    // outside keeps its unsaved lines for the next opening.
    static RepairCustomizeFieldController* instance();

    // The lines become copies of the session's "formFieldLines".
    void onInit() override;
    // Loads the job sheet fields (whether or not that succeeds), works out the pool, then opens the
    // designer.
    QCoro::Task<> customizeFieldsHandler();

    int fixedRows() const override { return 0; }
    QList<std::pair<QString, bool>> fixedRowTitles() const override { return {}; }
    QString ref() const override { return QStringLiteral("jobSheet"); }
    QString dialogTitle() const override { return QStringLiteral("Edit Job Sheet Fields"); }
    QString generalHeading() const override { return QStringLiteral("General Information"); }
    QString chipText() const override { return {}; }
    // {"repairModuleSettings": {"formFieldLines": {"additional": […], "general": […]}}}
    QJsonObject saveBody() const;

protected:
    // The session takes the server's answer.
    QCoro::Task<bool> send() override;
    void afterSave(bool) override {}
    void unregister() override;
};

}  // namespace kemora
