// The one way a message reaches the user. The program installs the toast overlay as the sink;
// tests install a recorder and assert the exact text a user would see.
#pragma once

#include <QString>

namespace kemora {

enum class AlertType { success, error, warning, info, loading };

struct ToastOptions {
    int duration = 3;  // seconds; the loading toast always lives 30
    bool isPlaySound = false;
};

struct Toast {
    AlertType type = AlertType::info;
    QString title;  // "Success", "Oops!", "Warning", "Info" or "LOADING"
    QString message;
    int durationSeconds = 3;
    bool playSound = false;
};

class ToastSink {
public:
    virtual ~ToastSink() = default;
    virtual void showToast(const Toast& toast) = 0;
    virtual void playSound() = 0;
};

// The sink stays owned by the caller; pass nullptr to detach it.
void setToastSink(ToastSink* sink);
ToastSink* toastSink();

QString alertTitle(AlertType type);
int loadingToastSeconds();  // 30

void snackbarV2(AlertType type, const QString& message, ToastOptions options = {});
// Two-way shorthand: success when `ok`, else error, both with the default options.
void snackbar(bool ok, const QString& message);
void playNotificationSound();

}  // namespace kemora
