// The number page: the dialling code and the mobile number that the one-time code goes to.
#pragma once

#include <QString>
#include <QWidget>

namespace kemora {

class AuthController;

}  // namespace kemora

namespace kemora::auth {

class LoginView : public QWidget {
    Q_OBJECT
public:
    explicit LoginView(QWidget* parent = nullptr);
};

// From 768 wide: the welcome panel on the left, the form on the right.
class LoginLargeScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginLargeScreen(AuthController* c, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QWidget*> m_spacers;
};

class LoginMobileView : public QWidget {
    Q_OBJECT
public:
    explicit LoginMobileView(AuthController* c, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_code = nullptr;
};

// The dialling-code field: not editable, a tap opens the country list.
QWidget* countryCodeField(AuthController* c, int width, int height);
// The mobile number: digits only; Enter asks for the code.
QWidget* phoneField(AuthController* c, bool small);
// The digits of a typed or pasted number, without the dialling code in front when it is written
// with its "+"; at most kMobileNumberDigits.
inline constexpr int kMobileNumberDigits = 15;
QString mobileNumberDigits(const QString& text, const QString& diallingCode);
// The back arrow at the top left of the large pages.
QWidget* backButton();
// The demo's sign-in line for a platform ("Demo business on this computer: sign in with <number>
// and the code <code>"), from the installation's "demoSignIn" ("<number> <code> [<staff number>]",
// KEMORA_DEMO_SIGN_IN, which scripts/run --demo sets): the back office's number, or for the staff
// portal ("kemora_hrm_user") the staff number; empty unless all are digits, the platform's number is
// given and the server is on this computer.
QString demoSignInText(const QString& userType = QStringLiteral("kemora_user"));

}  // namespace kemora::auth
