// The side dialog that creates or edits a lead: its name, the assigned staff, the contact (picked,
// or created on the spot through the contact dialog), the stage and the values of the pipeline's
// custom fields (one data line per field, general fields first). Every opening starts from a fresh
// controller. An edit works on a copy of the board's lead, so a cancelled edit changes nothing the
// board shows. A refused or failed save keeps the dialog with everything entered; only a success
// closes it, removes the controller and reloads the CRM home's stages.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>
#include <optional>

namespace kemora {

using crm_pipeline_model::StageModel;
using custom_field_widget_model::DataLine;

class AddStageItemController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // a save is on its way
    RxList<DataLine> dataLines;
    Rx<PipeLineModel> pipeline;
    Rx<StageItemModel> stageItem;
    Rx<bool> isEdit{false};
    TextController contactController;  // the contact picker's text
    TextController staffController;    // the staff picker's text
    // "Auto Create Contact": the lead's contact made from these three inputs when the lead is
    // saved, in place of a picked one.
    Rx<bool> isAutoCreateContact{false};
    TextController nameController;
    TextController emailController;
    TextController phoneController;

    // Set by the binding that makes this controller: shows and closes the dialog, and opens the
    // contact dialog for a new contact; `done` gets the stored contact (none when the server's answer
    // named none).
    std::function<void(AddStageItemController*)> openDialog;
    std::function<void()> closeDialog;
    std::function<void(std::function<void(std::optional<CrmContactModel>)> done)> openContactDialog;

    // Removes a registered one and registers a new one, made by `builder`.
    static AddStageItemController* fresh(Registry::Builder builder);

    // Opens the dialog: a new lead (in `stage`, else the CRM home's first stage) or a copy of
    // `lead`; a new lead's staff is the signed-in user when the users list holds them.
    void createStageItemDialog(bool edit, std::optional<StageItemModel> lead, PipeLineModel p,
                               std::optional<StageModel> stage);
    // A line for every custom field of the pipeline: general first, then additional; a stored line
    // keeps its value (and a line of a field the pipeline no longer has stays).
    void generateDataLine();
    // The line of a field, or null.
    const DataLine* lineOf(const std::optional<QString>& fieldId) const;

    void setName(const QString& name);
    void setStaff(std::optional<UserModel> user);
    void setContact(std::optional<CrmContactModel> contact);
    void setAutoCreateContact(bool on);
    // The contact the three inputs make: of a name of several words the last is the last name and
    // the words before it the first name; a single word is the first name.
    CrmContactModel autoContact() const;
    void setStage(const QString& stageId);
    // The contact as the picker shows it: first name, two blanks, last name.
    static QString contactText(const CrmContactModel& contact);
    // The contact the contact dialog stored: linked when the server named it by its "_id"; without
    // one nothing is linked and the user is asked to pick it.
    void contactCreated(std::optional<CrmContactModel> contact);
    void openCreateContact();

    // What a save sends: the lead with the dialog's lines, an empty value taking its field's default.
    StageItemModel leadRecord() const;
    // Sends the lead; one save at a time. True when the server kept it (the dialog is closed then).
    QCoro::Task<bool> saveStageItemHandler();
    void cancel();
};

}  // namespace kemora
