// What every page of the settings screen shares: the redraw mark its switches follow, the way a
// change of the local settings document or of one preference key is stored and told, and the two
// messages. A store that refuses a write is said as "Settings could not be saved", never as saved.
#pragma once

#include "app/data/models/settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace kemora {

class SessionState;
class UserstateController;

class SettingsPageController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    // Marked after every change, so that a page's switches show what is stored now.
    Rx<QString> refreshToggle;

    static QString savedText();   // "Please restart the app before continue"
    static QString failedText();  // "Settings could not be saved"

protected:
    SessionState* session() const;
    UserstateController* userstate() const;
    // A copy of the session's settings document (empty without a session).
    static SettingsModel documentOfSession();
    // Changes the session's document, refreshes it and stores it; false when not stored.
    bool changeDocument(const std::function<void(SettingsModel&)>& change, bool readBack);
    QCoro::Task<bool> writeFlag(QString key, bool value);
    void tell(bool stored, const QString& message);
};

}  // namespace kemora
