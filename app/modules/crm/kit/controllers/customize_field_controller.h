// The field editor of the contact form ("Edit Contact Fields"): the pipeline field editor over the
// business-wide contact form lines. The general group shows five fixed rows first ("First Name",
// "Last Name", "Phone", "Email", "Company"), never saved and never moved; "Save" sends both lists
// as the CRM settings' "crmContact" form (PATCH "crm/settings/update") and leaves the contact dialog
// beneath as it was.
#pragma once

#include "app/modules/crm/kit/controllers/pipeline_customize_field_controller.h"

namespace kemora {

class CustomizeFieldController : public PipelineCustomizeFieldController {
    Q_OBJECT
public:
    using PipelineCustomizeFieldController::PipelineCustomizeFieldController;

    static constexpr int kContactFixedRows = 5;

    // The registered editor, registered first when there is none: a save leaves it registered and
    // the next opening reuses it (its handler replaces both groups and reloads the fields); only
    // "Cancel" removes it.
    // `builder` makes it when none is registered.
    static CustomizeFieldController* shared(Registry::Builder builder);

    // Takes copies of the two lists, loads the "crmContact" fields, then opens the editor.
    QCoro::Task<> customizeFieldsHandler(QList<CustomFieldWidgetModel> general,
                                         QList<CustomFieldWidgetModel> additional);

    int fixedRows() const override { return kContactFixedRows; }
    QList<std::pair<QString, bool>> fixedRowTitles() const override;
    QString ref() const override { return QStringLiteral("crmContact"); }
    QString dialogTitle() const override;
    QString generalHeading() const override;
    QString chipText() const override { return {}; }
    bool capitalisedKinds() const override { return false; }

protected:
    QCoro::Task<bool> send() override;
    void afterSave(bool) override {}
    void unregister() override;
    bool keptAfterSave() const override { return true; }
};

}  // namespace kemora
