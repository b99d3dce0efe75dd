#include "app/platform/toasts.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcToasts, "kemora.toasts")

namespace kemora {
namespace {
ToastSink* g_sink = nullptr;
}

void setToastSink(ToastSink* sink) {
    g_sink = sink;
}
ToastSink* toastSink() {
    return g_sink;
}

QString alertTitle(AlertType type) {
    switch (type) {
        case AlertType::success:
            return QStringLiteral("Success");
        case AlertType::error:
            return QStringLiteral("Oops!");
        case AlertType::warning:
            return QStringLiteral("Warning");
        case AlertType::info:
            return QStringLiteral("Info");
        case AlertType::loading:
            return QStringLiteral("LOADING");
    }
    return {};
}

int loadingToastSeconds() {
    return 30;
}

void snackbarV2(AlertType type, const QString& message, ToastOptions options) {
    Toast toast;
    toast.type = type;
    toast.title = alertTitle(type);
    toast.message = message;
    toast.durationSeconds = type == AlertType::loading ? loadingToastSeconds() : options.duration;
    toast.playSound = options.isPlaySound;
    if (g_sink) {
        g_sink->showToast(toast);
        if (toast.playSound) g_sink->playSound();
    } else {
        // No window yet (early start-up, command-line tools). Only the kind is logged: a message
        // may carry the server's text or a customer's data, and logs are not for those.
        qCInfo(lcToasts).noquote() << "toast without a window:" << toast.title;
    }
}

void snackbar(bool ok, const QString& message) {
    snackbarV2(ok ? AlertType::success : AlertType::error, message);
}

void playNotificationSound() {
    if (g_sink) g_sink->playSound();
}

}  // namespace kemora
