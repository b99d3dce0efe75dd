// The dialog that creates or edits one custom field. It works on a copy of the field it was given:
// "Cancel" leaves the listed field as it was, and a failed save keeps the dialog and its input.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/lead_source_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>
#include <optional>

namespace kemora {

class CreateCustomFieldController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    using Callback = std::function<void()>;

    Rx<bool> isEdit{false};
    Rx<PipeLineModel> pipeline;
    QList<LeadSourceModel> leadSourceList;
    TextController labelController;
    TextController typeController;
    TextController optionTitleController;
    TextController optionValueController;
    Rx<CustomFieldWidgetModel> customField;
    Callback callBack;  // run after a successful save

    static QStringList fieldTypes();    // "text", "textarea", "number", "select"
    static QStringList templateList();  // "Custom", "Lead Sources"

    // Opens the dialog (a side panel); set by the binding that makes this controller.
    std::function<void(CreateCustomFieldController*)> openDialog;
    // Closes the open dialog; the dialog sets it while it is shown.
    std::function<void()> closeDialog;

    struct Extras {
        Callback callBack;
        QList<LeadSourceModel> leadSourceList;
        std::optional<PipeLineModel> pipeLine;
    };
    // Fills the dialog's state from a copy of `field` and opens the dialog.
    void createCustomFieldDialog(bool edit, const CustomFieldWidgetModel& field, Extras extras = {});

    // The edits of the dialog, each on the copy.
    void setType(const QString& type);
    void setTemplate(const QString& name);
    void setRequired(bool on);
    void setUnique(bool on);
    void setEncrypted(bool on);
    void setDefaultValue(const QString& value);
    // Adds the option typed in "Title" and "Value"; false (with a warning) when a rule refuses it.
    bool addOption();
    void removeOption(int index);

    // True when the type is "select" under the "Lead Sources" template.
    bool isLeadSourceField() const;
    // The "Mandatory Field" tick of a "Lead Sources" field: forced on by a pipeline that requires one.
    bool leadSourceRequiredLocked() const;

    // Saves after the form validated. True when the server took it: the dialog is reset and closed,
    // the registration removed and the callback run. False keeps everything as it was.
    QCoro::Task<bool> saveHandler();
    // Drops the copy and closes; the controller stays registered.
    void cancel();

private:
    bool m_saving = false;
};

}  // namespace kemora
