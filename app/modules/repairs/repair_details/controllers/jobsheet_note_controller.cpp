/*
 * Holds one note while its dialog is open and sends it to the repair services. setData comes
 * before saveHandler, as it loads the fields, the edit flag and the callback that the save reads.
 * Title, description and attachments live outside currentNote during editing and are merged into a
 * copy of it at save time.
 */
#include "app/modules/repairs/repair_details/controllers/jobsheet_note_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/platform/registry.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"

#include <QPointer>

namespace kemora {

JobsheetNoteController::JobsheetNoteController(QObject* parent) : Controller(parent) {
    CrmNoteModel fresh;
    fresh.isPrivate = false;
    currentNote.set(fresh);
}

void JobsheetNoteController::setData(bool editRequested, std::function<void()> saved, const CrmNoteModel& note) {
    isEdit.set(editRequested && note.id && !note.id->isEmpty());
    currentNote.set(note);
    titleController.setText(note.title.value_or(QString()));
    descriptionController.setText(note.description.value_or(QString()));
    noteAttachments = note.attachments;
    onSaved = std::move(saved);
}

void JobsheetNoteController::setPrivate(bool on) {
    // Changes a copy and sets it back, so the change goes through the Rx value and not past it.
    CrmNoteModel note = currentNote.value();
    note.isPrivate = on;
    currentNote.set(note);
}

QCoro::Task<bool> JobsheetNoteController::saveHandler() {
    // Lives until the coroutine ends and so spans the awaited request. When it tests false,
    // nothing is checked or sent.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return false;
    if (descriptionController.text.value().isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Enter Required Fields"));
        co_return false;
    }
    CrmNoteModel note = currentNote.value();
    note.title = titleController.text.value();
    note.description = descriptionController.text.value();
    note.attachments = noteAttachments;
    const bool editing = isEdit.value();
    // Only a new note is stamped; an edited one keeps the date it came with.
    if (!editing) note.date = timing::now();
    QPointer<JobsheetNoteController> self(this);
    const PageWatch dialog;  // the note dialog, on top now
    auto call = editing ? RepairServices::updateJobSheetNote(note, note.id.value_or(QString()))
                        : RepairServices::createJobSheetNote(note);
    const bool ok = co_await std::move(call);
    // The controller can be destroyed during the wait, so self is tested before any member is used
    // again. A failed request leaves the dialog and its fields as they are.
    if (!ok || !self) co_return false;
    snackbarV2(AlertType::success, editing ? QStringLiteral("Update Success") : QStringLiteral("Success"));
    // Copied to a local because resetHandler removes this controller; after that call only locals
    // may be used.
    const std::function<void()> saved = onSaved;
    // Closed only while it is still the one on top (a page opened meanwhile stays).
    if (Navigator* nav = Navigator::instance(); nav && dialog.stillShown())
        nav->back(true);  // the dialog's registration goes with it
    resetHandler();
    if (saved) saved();
    co_return true;
}

void JobsheetNoteController::resetHandler() {
    Registry::instance().remove<JobsheetNoteController>(true);
}

}  // namespace kemora
