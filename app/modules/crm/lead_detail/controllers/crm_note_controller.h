// The note side dialog of a lead: title, description (required), attachments and the private
// switch. Files are picked (any type) and uploaded one at a time into the lead's own folder
// ("crm_note_" and the lead's id) before the note is saved; the note then lists them (a file picked
// but not uploaded is uploaded by the save, which stops if that fails). A new note is
// dated at the moment of its save. "Cancel" and a successful save remove the controller; a save
// runs the opener's callback (the lead detail reloads the lead).
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <functional>

namespace kemora {

using crm_contact_model::CrmNoteModel;

class CrmNoteController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isEdit{false};
    Rx<bool> editTitle{false};  // the dialog's title says "Edit" (the edit flag, with or without an "_id")
    Rx<bool> isSaving{false};
    Rx<bool> isUploading{false};  // one upload at a time
    Rx<QString> selectedFilePath;
    Rx<CrmNoteModel> noteData;
    std::function<void()> saveCallback;
    TextController titleController;
    TextController descriptionController;
    RxList<MediaModel> attachments;

    // Set by the binding that makes this controller: the dialog and its closing.
    std::function<void(CrmNoteController*)> openDialog;
    std::function<void()> closeDialog;

    // Removes a registered one and registers a new one, made by `builder`.
    static CrmNoteController* fresh(Registry::Builder builder);
    // Opens the dialog over the registered (fresh) controller.
    static void open();

    void setData(bool edit, std::function<void()> callback, const CrmNoteModel& note);
    void setPrivate(bool on);
    void removeAttachment(int index);
    QCoro::Task<> pickImage();
    QCoro::Task<> uploadImage();
    // The note a save sends, with the title, description and attachments as they stand.
    QJsonObject requestBody() const;
    QCoro::Task<bool> saveHandler();
    void resetHandler();
    void cancel();
};

}  // namespace kemora
