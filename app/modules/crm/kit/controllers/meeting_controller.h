// The meeting side dialog: agenda, description, type, organizer, the online meeting's id, link and
// password, date, start and end time and duration (each derived from the other two), the
// participants (staff, customers, CRM contacts), tags and attachments uploaded one at a time into
// "crm_meet". An end that is not after the start lies on the next day (23:30 and 60 minutes end at
// 00:30 the day after); a duration of 0 or less is refused. "Cancel" and a successful save remove
// the controller; a refused save keeps the dialog with its input. Also the controller of "/meeting".
#pragma once

#include "app/data/models/crm_contact_model.h"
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

using crm_contact_model::CrmContactModel;
using crm_contact_model::MeetingModel;
using crm_contact_model::Participants;

class MeetingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};  // a save or an upload is on its way
    Rx<bool> isEditMode{false};
    Rx<QString> selectedFilePath;
    const QStringList meetingTypes{QStringLiteral("Video Call"), QStringLiteral("Audio Call"),
                                   QStringLiteral("Direct Meeting")};
    Rx<MeetingModel> meeting;
    TextController agendaController;
    TextController descriptionController;
    TextController meetIdController;
    TextController meetLinkController;
    TextController meetPasswordController;
    TextController dateController;       // "dd-MM-yyyy"
    TextController startTimeController;  // "HH:mm"
    TextController endTimeController;
    TextController durationController;  // whole minutes
    TextController tagController;
    TextController organizerController;
    RxList<MediaModel> attachments;
    RxList<UserModel> selectedUsers;
    TextController userSearchController;
    RxList<AccountModel> selectedCustomers;
    TextController customerSearchController;
    RxList<CrmContactModel> selectedContacts;
    TextController contactSearchController;
    RxList<QString> tags;
    Rx<QString> meetingType;
    std::function<void()> callBack;

    // Set by the binding that makes this controller: the dialog and its closing.
    std::function<void(MeetingController*)> openDialog;
    std::function<void()> closeDialog;

    // Opens the dialog over the registered controller (a new one made by `builder` when none is).
    static void showCreateMeetingDialog(Registry::Builder builder, bool isEditMode, const MeetingModel& meeting,
                                        std::function<void()> callBack = {});

    void onInit() override;
    void setData(bool isEditMode, std::function<void()> callBack, const MeetingModel& meeting);
    void setStartTimeHandler(const QDateTime& moment);
    void setEndTimeHandler(const QDateTime& moment);
    void calculateEndTime();
    void calculateDuration();
    // The fields' own changes (typed or picked); the controller's writes do not call them.
    void onStartTimeChanged();
    void onEndTimeChanged();
    void onDurationChanged();
    void setOrganizer(const UserModel& user);
    void setParticipants();
    void addTagHandler();
    void removeTagsHandler(int index);
    void removeAttachment(int index);
    QCoro::Task<> pickImage();
    QCoro::Task<> uploadImage();
    // "Meet Id" and "Meet Link" are required only for a "Video Call".
    bool meetDetailsRequired() const;
    // A required field that is empty; empty when none is.
    QString missingRequiredField() const;
    // What a save sends; nothing when the date and times do not read.
    std::optional<MeetingModel> requestBody();
    QCoro::Task<bool> saveHandler();
    void cancel();
};

}  // namespace kemora
