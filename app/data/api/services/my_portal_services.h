// The staff self-service portal: the portal dashboard, the user's own attendance and the punch.
// The punch tells its outcome through dialogs that the UI layer installs here, so that this
// layer stays free of widgets.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace kemora {

class MyPortalServices {
public:
    MyPortalServices() = delete;

    // The punch's result dialogs. `error` gets the server's text, or an empty text when no
    // answer came (the dialog's own words then); `success` gets the answer's "response".
    struct PunchDialogs {
        std::function<void(const QString& message)> error;
        std::function<void(const QString& response)> success;
    };
    // Installed by the UI at start; empty callbacks show nothing.
    static void setPunchDialogs(PunchDialogs dialogs);

    static QCoro::Task<std::optional<MyPortalDashboardDataModel>> getDashboardData();
    // A page whose "docs" are the user's attendance entries.
    static QCoro::Task<std::optional<PaginationModel>> getAllAttendance(QueryParams query);
    // `json` is {"action", "qrCode", "image"}. True only when "success" is true: the success
    // dialog then; any other answer, or none, opens the error dialog.
    static QCoro::Task<bool> postPunchTransaction(QString json);
};

}  // namespace kemora
