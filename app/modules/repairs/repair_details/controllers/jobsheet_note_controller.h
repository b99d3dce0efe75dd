// The note dialog of a job sheet: one note added or edited. It lives from the dialog's opening to a
// "Cancel" or a successful save; a refused save keeps it with the dialog.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class JobsheetNoteController : public Controller {
    Q_OBJECT
public:
    explicit JobsheetNoteController(QObject* parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};
    Rx<CrmNoteModel> currentNote;
    std::function<void()> onSaved;
    TextController titleController;
    TextController descriptionController;
    QList<MediaModel> noteAttachments;

    // Editing only when asked and the note has an id; an edit without one creates a new note.
    void setData(bool editRequested, std::function<void()> saved, const CrmNoteModel& note);
    void setPrivate(bool on);
    // "Please Enter Required Fields" without a description; on success the dialog closes, the
    // controller goes and `onSaved` runs. Whether it saved.
    QCoro::Task<bool> saveHandler();
    // Closes the dialog's registration (the controller goes with it).
    static void resetHandler();
};

}  // namespace kemora
