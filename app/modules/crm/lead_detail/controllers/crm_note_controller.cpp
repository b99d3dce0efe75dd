/*
 * Holds a note while its dialog is open, takes in its attachments and saves it. The opener calls
 * fresh(), then setData(), then open(); the uploads also depend on setData, since the folder name
 * is made from the note's parent. A save first uploads a file that is still waiting, then sends
 * the note with the current fields. Success and cancel both end in resetHandler, which removes the
 * controller from the registry.
 */
#include "app/modules/crm/lead_detail/controllers/crm_note_controller.h"
#include "app/modules/crm/kit/controllers/attachment_upload.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/api/services/media_file_services.h"
#include "app/platform/file_picker.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/page_watch.h"

#include <QJsonDocument>
#include <QPointer>

namespace kemora {

CrmNoteController* CrmNoteController::fresh(Registry::Builder builder) {
    Registry& r = Registry::instance();
    if (r.isRegistered<CrmNoteController>()) r.remove<CrmNoteController>(true);
    r.lazyPut<CrmNoteController>(std::move(builder));
    // The builder must set openDialog, which open() relies on.
    return r.find<CrmNoteController>();
}

void CrmNoteController::open() {
    auto* c = Registry::instance().findIfRegistered<CrmNoteController>();
    Q_ASSERT(!c || c->openDialog);
    // Does nothing when no controller is registered.
    if (c && c->openDialog) c->openDialog(c);
}

void CrmNoteController::setData(bool edit, std::function<void()> callback, const CrmNoteModel& note) {
    // Edit mode needs an id to update: with `edit` set but no id, the title says "Edit" while the
    // save creates a note.
    isEdit.set(edit && note.id.has_value() && !note.id->isEmpty());
    editTitle.set(edit);
    CrmNoteModel shown = note;
    if (!shown.isPrivate) shown.isPrivate = false;  // the switch shows off: that is what is saved
    noteData.set(shown);
    titleController.setText(note.title.value_or(QString()));
    descriptionController.setText(note.description.value_or(QString()));
    attachments.assign(note.attachments);
    saveCallback = std::move(callback);
}

void CrmNoteController::setPrivate(bool on) {
    // The note is copied, changed and set as a whole, so the change goes through noteData's own
    // set().
    CrmNoteModel n = noteData.value();
    n.isPrivate = on;
    noteData.set(n);
}

void CrmNoteController::removeAttachment(int index) {
    // An index outside the list is ignored.
    if (index >= 0 && index < attachments.size()) attachments.removeAt(index);
}

QCoro::Task<> CrmNoteController::pickImage() {
    return crm_kit::pickAttachment(this, selectedFilePath);
}

QCoro::Task<> CrmNoteController::uploadImage() {
    return crm_kit::uploadAttachment(this, isUploading, selectedFilePath, attachments,
                                     QStringLiteral("crm_note_") + noteData.value().parent.value_or(QString()));
}

QJsonObject CrmNoteController::requestBody() const {
    // Starts from the held note so that its id, parent and private flag stay; only what has its
    // own input is replaced.
    CrmNoteModel n = noteData.value();
    n.title = titleController.text.value();
    n.description = descriptionController.text.value();
    n.attachments = attachments.value();
    return n.toJson();
}

QCoro::Task<bool> CrmNoteController::saveHandler() {
    if (descriptionController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Required Fields"));
        co_return false;
    }
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;  // a save is on its way
    QPointer<CrmNoteController> self(this);
    const PageWatch dialog;
    // A file picked but not yet uploaded goes with the note: it is uploaded first, and a note whose
    // file did not reach the server is not saved (the dialog stays, the file still chosen).
    if (!selectedFilePath.value().isEmpty()) {
        // The waiting file is already being uploaded; a second upload of it is not started.
        if (isUploading.value()) {
            snackbarV2(AlertType::error, QStringLiteral("Please wait until the file is uploaded"));
            co_return false;
        }
        co_await uploadImage();
        // Cancelling during the upload removes the controller, and the note is then not saved.
        if (!self) co_return false;
        // A path still set after the upload is the sign that it failed.
        if (!selectedFilePath.value().isEmpty()) {
            snackbarV2(AlertType::error,
                       QStringLiteral("The picked file could not be uploaded; the note is not saved"));
            co_return false;
        }
    }
    const bool edit = isEdit.value();
    // Taken only after the upload, so that the attachments include the file just sent.
    CrmNoteModel n = noteData.value();
    n.title = titleController.text.value();
    n.description = descriptionController.text.value();
    n.attachments = attachments.value();
    // An edited note keeps its date. A new note whose save was refused gets a new date at the next
    // try.
    if (!edit) n.date = timing::now();
    noteData.set(n);
    // Kept apart from the controller: the opener hears of the save even when the dialog was cancelled
    // meanwhile, which takes the controller with it.
    const auto callback = saveCallback;
    auto call = edit ? CrmServices::upateCrmLeadNote(n, n.id.value_or(QString())) : CrmServices::createCrmLeadNote(n);
    const bool ok = co_await std::move(call);
    if (!ok) co_return false;
    snackbarV2(AlertType::success, edit ? QStringLiteral("Update Success") : QStringLiteral("Success"));
    // Closing and removal need the controller; the success message and the callback do not.
    if (self) {
        if (closeDialog && dialog.stillShown()) closeDialog();
        resetHandler();
    }
    // Runs after the removal, which is why the local copy is called and not the member.
    if (callback) callback();
    co_return true;
}

void CrmNoteController::resetHandler() {
    Registry& r = Registry::instance();
    // Leaves a newer controller alone if one has been registered meanwhile.
    if (r.findIfRegistered<CrmNoteController>() == this) r.remove<CrmNoteController>(true);
}

void CrmNoteController::cancel() {
    if (closeDialog) closeDialog();
    resetHandler();
}

}  // namespace kemora
