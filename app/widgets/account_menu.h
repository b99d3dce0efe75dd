// The account menu at the right end of the top bars: a face with the user image that opens a menu
// naming the signed-in user, with notifications, the theme switch, the business switch, sign-out
// and (small windows) settings. Sign-out first asks whether to keep the session on this machine.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <functional>
#include <optional>

class QMenu;

namespace kemora {

class ShellHost;

// What the menu's entries do. The defaults act on the session (UserstateController), the program's
// navigator and the business switcher; tests hand their own.
struct AccountMenuActions {
    std::function<void()> openNotifications;
    std::function<void()> toggleTheme;
    std::function<void(bool narrow)> switchBusiness;
    std::function<void(bool keepSession)> signOut;
    // The user shown in the header.
    std::function<QString()> userName;
    std::function<QString()> userPhone;

    static AccountMenuActions session();
};

struct AccountButtonOptions {
    int width = 32;
    int height = 32;
    std::optional<int> imageSize;  // default: the face less a margin of 6
    double radius = 10;
};

class AccountButtonBase : public QAbstractButton {
    Q_OBJECT
public:
    // The menu as it would open now (built afresh at every opening).
    QMenu* buildMenu();
    // Opens the sign-out question; its buttons are named "logoutCancel", "logoutNo", "logoutYes".
    void askLogout();

protected:
    AccountButtonBase(bool mobile, ShellHost* shell, AccountMenuActions actions, QWidget* parent);
    void openMenu();
    bool m_mobile;
    ShellHost* m_shell;
    AccountMenuActions m_actions;
};

class AccountButtonLarge : public AccountButtonBase {
    Q_OBJECT
public:
    AccountButtonLarge(AccountButtonOptions options, ShellHost* shell,
                       AccountMenuActions actions = AccountMenuActions::session(), QWidget* parent = nullptr);
    QSize sizeHint() const override { return {m_options.width, m_options.height}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccountButtonOptions m_options;
};

class AccountButtonMobile : public AccountButtonBase {
    Q_OBJECT
public:
    explicit AccountButtonMobile(ShellHost* shell, AccountMenuActions actions = AccountMenuActions::session(),
                                 QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kemora
