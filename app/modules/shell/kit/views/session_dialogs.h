// The dialogs of the session flows: loading, passcode, window-close confirmation and the sign-out
// question. Each is the content of a navigator dialog entry.
#pragma once

#include <QObject>

class QWidget;

namespace kemora {

class UserstateController;

}  // namespace kemora

namespace kemora::shell_kit {

QWidget* loadingDialog();
// "Please enter your 4 digit passcode": "Yes" always, "No" only when closable.
QWidget* passcodeDialog(UserstateController* state, bool isClosable);
// "Are you Sure You Want to Leave ?": "No" answers false, "Yes" true.
QWidget* exitConfirmDialog();
// "Do you want to save this account?": Cancel, No (sign out and forget the key), Yes (keep it).
QWidget* logoutQuestionDialog(UserstateController* state);

// Holds every request to close a main window and lets it close only after "Yes".
class WindowCloseGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The windows it guards carry this property set to true.
    static const char* property() { return "kemoraGuardClose"; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_asking = false;
};

}  // namespace kemora::shell_kit
