// Records every toast and sound in call order, in place of the overlay.
#pragma once

#include "app/platform/toasts.h"

#include <QList>

namespace kemora::test {

class ToastRecorder : public ToastSink {
public:
    ToastRecorder() : m_previous(toastSink()) { setToastSink(this); }
    ~ToastRecorder() override { setToastSink(m_previous); }

    void showToast(const Toast& toast) override { toasts.append(toast); }
    void playSound() override { ++sounds; }

    QStringList messages() const {
        QStringList out;
        for (const Toast& t : toasts) out << t.message;
        return out;
    }
    void clear() {
        toasts.clear();
        sounds = 0;
    }

    QList<Toast> toasts;
    int sounds = 0;

private:
    ToastSink* m_previous;
};

}  // namespace kemora::test
