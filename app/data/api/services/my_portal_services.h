// The staff self-service portal: the portal dashboard, the user's own attendance and the punch.
// The punch returns its outcome; the portal's controller shows the result dialog, so this layer
// holds no state and no window callbacks.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class MyPortalServices {
public:
    MyPortalServices() = delete;

    // What became of a punch.
    struct PunchOutcome {
        enum class Kind { noAnswer, done, refused };
        Kind kind = Kind::noAnswer;
        // done: the answer's "response" (may be empty); refused: the server's "response", else
        // "Something is wrong"; noAnswer: empty (the REST client has spoken).
        QString message;

        bool isDone() const { return kind == Kind::done; }
    };

    static QCoro::Task<std::optional<MyPortalDashboardDataModel>> getDashboardData();
    // A page whose "docs" are the user's attendance entries.
    static QCoro::Task<std::optional<RecordPage<HrmAttendanceModel>>> getAllAttendance(QueryParams query);
    // A punch: {"action": "Punch In" and the like, "image": the uploaded photo's path, "qrCode": the
    // scanned code}.
    struct Punch {
        QString action;
        QString qrCode;
        QString image;
    };
    // Done only when "success" is true: a punch that the server did not confirm is never told as made.
    static QCoro::Task<PunchOutcome> postPunchTransaction(const Punch& punch);
};

}  // namespace kemora
