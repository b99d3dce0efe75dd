// The sign-in: the start-up check of the default saved session, the device check with the server,
// the one-time code of each user type, and the saved sessions of this machine.
#pragma once

#include "app/data/api/services/auth_services.h"
#include "app/data/models/business_model.h"
#include "app/data/models/session_model.h"
#include "app/data/models/user_device_model.h"
#include "app/data/models/user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

class QTimer;
class QWidget;

namespace kemora {

class SecureStore;
class UserstateController;

class AuthController : public Controller {
    Q_OBJECT
public:
    // The auth pages, made by the module's views (installed at start, so that the controller opens
    // them without including a view). A page not installed is not pushed.
    struct Pages {
        std::function<QWidget*()> login;
        std::function<QWidget*()> verifyOtp;
        std::function<QWidget*(const UserDeviceModel&)> deviceUnauthorised;
        std::function<void(AuthController*)> countryPicker;    // the dialling code chooser
        std::function<void(AuthController*)> platformChooser;  // back office or staff portal (narrow windows)
    };
    static inline Pages pages;

    explicit AuthController(QObject* parent = nullptr);
    ~AuthController() override;

    TextController countryCodeController;  // "+91" until a country is chosen
    TextController phoneController;
    TextController otpController;
    FocusNode otpFocusNode;
    TextController sessionNameController;
    Rx<int> countdown{30};
    Rx<QString> userType{QStringLiteral("kemora_user")};
    RxList<SessionModel> sessions;
    Rx<bool> isLoading{true};
    SecureStore* storage = nullptr;
    UserstateController* userstateController = nullptr;

    void onReady() override;
    // The start of sign-in (once): the saved sessions, then the start-up check.
    QCoro::Task<> start();
    bool isStartDone() const { return m_startDone; }

    QCoro::Task<> sessionInit();
    QCoro::Task<> checkLoginV2();
    static Services::Device getId();  // this machine's description for the device check
    QCoro::Task<> getOtp();
    QCoro::Task<> submitOtp();
    QCoro::Task<bool> sessionHandler(UserModel user, QString token, BusinessModel business, QString type, QString name);
    void resendOtp();
    void startCountdown();
    void showCountryPicker();
    QCoro::Task<> sessionLoginHandler(int index);
    QCoro::Task<> sessionNameEditingHandler(int index);
    QCoro::Task<> sessionDeleteHandler(int index);
    // `narrow`: the window is under 768 wide (the platform chooser opens first).
    void handleAddAccount(bool narrow);
    void chooseUserType(const QString& type);  // a tile of the platform chooser
    void eneableTestMode();
    static QString getUserTypeName(const std::optional<QString>& type);

    // The number sent to the server: the dialling code without "+", then the mobile number.
    QString fullNumber() const;
    bool isCountdownRunning() const;

    static constexpr int kCountdownStart = 30;

Q_SIGNALS:
    // A page opened by the controller (tests follow the flow without a window).
    void opened(const QString& page);

private:
    void openLoginPage();
    void openVerifyPage();
    void openDevicePage(const UserDeviceModel& device);
    void landOn(const QString& route);
    QCoro::Task<bool> storeSessions(QList<SessionModel> list);
    // Writes "isLogin"; false (and the saving error told) when it did not land.
    QCoro::Task<bool> markSignedIn();
    QCoro::Task<> runCheck();

    QTimer* m_ticker;
    bool m_started = false;
    bool m_startDone = false;
    QJsonArray m_unreadable;    // stored entries that could not be read, kept as they were
    bool m_listReadOk = false;  // the stored list was read; a failed read is never written over
};

}  // namespace kemora
