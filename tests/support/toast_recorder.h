// Records every toast and sound in call order, in place of the overlay (or, passed on, before it: the
// window still draws them, for a test that grabs a toast).
#pragma once

#include "app/platform/toasts.h"

#include <QList>

namespace kemora::test {

class ToastRecorder : public ToastSink {
public:
    explicit ToastRecorder(bool passOn = false) : m_previous(toastSink()), m_passOn(passOn) { setToastSink(this); }
    ~ToastRecorder() override { setToastSink(m_previous); }

    void showToast(const Toast& toast) override {
        toasts.append(toast);
        if (m_passOn && m_previous) m_previous->showToast(toast);
    }
    void playSound() override {
        ++sounds;
        if (m_passOn && m_previous) m_previous->playSound();
    }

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
    bool m_passOn;
};

}  // namespace kemora::test
