// The call follow-up log panel of a job sheet: the form's state and the saving of a new or edited
// log. It lives from the first opening of the panel until "Cancel" removes it.
#pragma once

#include "app/data/models/crm_contact_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <functional>

namespace kemora {

class RepairCallLogsController : public Controller {
    Q_OBJECT
public:
    RepairCallLogsController(QObject* parent = nullptr);

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    JobSheetModel jobSheet;
    CrmFollowUpLogModel log;
    const QStringList directions{QStringLiteral("Incoming"), QStringLiteral("Outgoing")};
    const QStringList outcomes{QStringLiteral("Answered"),       QStringLiteral("No Answer"),
                               QStringLiteral("Busy"),           QStringLiteral("Failed"),
                               QStringLiteral("Out Of Network"), QStringLiteral("Not Available"),
                               QStringLiteral("Wrong Number")};
    Rx<QString> direction{QStringLiteral("Incoming")};
    Rx<QString> outcome;
    TextController customerController;
    TextController dateController;  // "dd-MM-yyyy"
    TextController timeController;  // "HH:mm"
    TextController descriptionController;
    // Runs after a successful save, once the panel closed: the job sheet's screen reads it again, so
    // its follow-up logs show the new call.
    std::function<void()> onSaved;

    void setData(const JobSheetModel& sheet, const std::optional<CrmFollowUpLogModel>& edit = std::nullopt);
    void resetData();
    // Refuses an incomplete form with a toast; stores the log and closes the panel on success.
    QCoro::Task<bool> saveHandler();
};

}  // namespace kemora
