// The reminder side dialog: title, note, type, date and time, minutes to notify before and the
// users to remind. A reminder opened from a lead carries the lead's id and "Lead"; an edit keeps
// the reminder's "_id" and "refId" and sends its recurrence, recurring flag, status and adder as
// null. "Cancel" and a successful save remove the controller; a refused save keeps the dialog.
#pragma once

#include "app/data/models/reminder_model.h"
#include "app/platform/controller.h"
#include "app/platform/registry.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace kemora {

class AddReminderController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<bool> isEditMode{false};
    const QStringList reminderTypes{QStringLiteral("Lead"), QStringLiteral("Contact"), QStringLiteral("Task"),
                                    QStringLiteral("Project"), QStringLiteral("Meeting")};
    Rx<ReminderModel> reminder;
    TextController titleController;
    TextController noteController;
    TextController dateController;  // "dd-MM-yyyy"
    TextController timeController;  // hours ":" minutes
    TextController notifyBeforeController;
    TextController userSearchController;
    Rx<QString> reminderType;
    RxList<UserModel> selectedUsers;
    std::function<void()> callback;

    // Set by the binding that makes this controller: the side dialog and its closing.
    std::function<void(AddReminderController*)> openDialog;
    std::function<void()> closeDialog;

    // Opens the dialog over the registered controller (a fresh one made by `builder` when none is).
    static void showAddReminderDialog(Registry::Builder builder, bool isEditMode,
                                      std::optional<ReminderModel> editData = std::nullopt,
                                      std::function<void()> callback = {});

    void setData(bool isEditMode, std::function<void()> callback, std::optional<ReminderModel> reminder);
    void setTimeHandler(const QDateTime& moment);
    // What a save sends; nothing when the date and time do not read.
    std::optional<ReminderModel> requestBody() const;
    QCoro::Task<bool> saveHandler();
    void cancel();
};

}  // namespace kemora
