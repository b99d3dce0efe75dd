// The job sheet detail page ("/repair-details", opened with [the job sheet's id]): the job sheet of
// the current location, the business's repair settings taken when the page opens, and the steps of
// the "Status Logs" card. Reloads may overlap; only the newest answer applies, and a failed reload
// keeps the job sheet shown.
#pragma once

#include "app/data/models/business_settings_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/helpers/stepper_steps.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace kemora {

using business_settings_model::RepairModuleSettings;

class RepairDetailsController : public Controller {
    Q_OBJECT
public:
    explicit RepairDetailsController(QObject* parent = nullptr);
    void onInit() override;

    Rx<bool> isLoading{false};
    Rx<JobSheetModel> jobSheet;
    RepairModuleSettings repairSettings;
    RxList<CustomStepperDataModel> statusLogData;

    // Loads the job sheet; only the newest of overlapping loads applies its answer.
    QCoro::Task<> getJobSheetData(QString id);
    // The reload every action asks for: the shown job sheet's id ("" when it has none).
    QCoro::Task<> reload();
    void generateStatusLogData();

    // The steps of a job sheet over the status master: "Added" (its creation day, `today` when
    // missing), then one per "StatusChangeLog" entry, done up to the master position of the job
    // sheet's status and current just after it.
    static QList<CustomStepperDataModel> statusLogSteps(const JobSheetModel& jobSheet,
                                                        const QList<RepairStatusModel>& statuses, const QDate& today);
    // The current-status badge's colour: none when the status has no master record; a completed
    // status its indicator colour, any other its own code (0xFF043B87 when it does not read).
    static std::optional<QColor> currentStatusColor(const QString& status, const QList<RepairStatusModel>& statuses);
    // True only when the settings' features hold `name` with "isEnabled" true.
    static bool featureEnabled(const RepairModuleSettings& settings, const QString& name);
    bool isFeatureEnabledChecker(const QString& name) const { return featureEnabled(repairSettings, name); }
    // The picture of a device type (compared in lower case).
    static QString getDeviceTypeImage(const QString& type);

    // Loads started, so that a test can wait for the newest.
    quint64 loadCount() const { return m_load; }

private:
    quint64 m_load = 0;
};

}  // namespace kemora
