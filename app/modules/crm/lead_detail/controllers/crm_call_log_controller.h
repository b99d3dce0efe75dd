// The follow-up call log side dialog of a lead: when the call was, its direction and outcome and a
// description. Every opening starts from a fresh controller with the present date and time; a log
// given to edit fills it, and a log with an "_id" is saved with a PATCH of that id. "Cancel" and a
// successful save remove the controller; a refused save keeps the dialog with its input.
#pragma once

#include "app/data/models/crm_pipeline_model.h"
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

using crm_contact_model::CrmFollowUpLogModel;

class CrmCallLogController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    Rx<bool> editTitle{false};  // opened with a log to edit: the title says "Edit"
    Rx<CrmFollowUpLogModel> logData;
    const QStringList callTypes{QStringLiteral("Incoming"), QStringLiteral("Outgoing")};
    const QStringList callOutcomes{QStringLiteral("Answered"),       QStringLiteral("No Answer"),
                                   QStringLiteral("Busy"),           QStringLiteral("Failed"),
                                   QStringLiteral("Out Of Network"), QStringLiteral("Not Available"),
                                   QStringLiteral("Wrong Number")};
    Rx<QString> callType{QStringLiteral("Incoming")};
    Rx<QString> callOutcome;
    TextController customerController;
    TextController dateController;  // "dd-MM-yyyy"
    TextController timeController;  // hours ":" minutes, one or two digits each
    TextController descriptionController;

    // Set by the binding that makes this controller: the dialog and its closing.
    std::function<void(CrmCallLogController*)> openDialog;
    std::function<void()> closeDialog;

    // Removes a registered one and registers a new one, made by `builder`.
    static CrmCallLogController* fresh(Registry::Builder builder);
    // Opens the dialog for `lead` over a fresh controller made by `builder`: a new log, or `editData`
    // to edit; `onSaved` runs once the server has kept it (the opener shows the log at once).
    static void showAddCallLogDialogCrm(Registry::Builder builder, const StageItemModel& lead,
                                        std::optional<CrmFollowUpLogModel> editData = std::nullopt,
                                        std::function<void()> onSaved = {});
    std::function<void()> onSaved;

    void onInit() override;
    void setDateTimeHandler(const QDateTime& moment);
    void setData(const CrmFollowUpLogModel& log);
    // The log a save sends (its date as read from the fields); nothing when they do not read.
    std::optional<CrmFollowUpLogModel> requestBody() const;
    QCoro::Task<bool> saveHandler();
    void resetData();
    void cancel();
};

}  // namespace kemora
