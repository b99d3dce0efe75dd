// One save at a time per form. A save coroutine holds a `SaveInFlight` for its whole run: it raises
// the form's busy flag (which the view shows by disabling its save) and a second save started while
// the first is on its way finds the flag up and is refused. The flag comes down when the coroutine
// ends, whichever way, unless the form is gone by then.
#pragma once

#include "app/platform/rx.h"

#include <QObject>
#include <QPointer>

namespace kemora {

class SaveInFlight {
public:
    // Takes `flag` of `owner` (the controller that holds it); refused when it is up already.
    SaveInFlight(QObject* owner, Rx<bool>& flag) : m_owner(owner), m_rx(&flag) {
        if (flag.value()) return;
        m_taken = true;
        flag.set(true);
    }
    SaveInFlight(QObject* owner, bool& flag) : m_owner(owner), m_plain(&flag) {
        if (flag) return;
        m_taken = true;
        flag = true;
    }
    ~SaveInFlight() { release(); }
    SaveInFlight(const SaveInFlight&) = delete;
    SaveInFlight& operator=(const SaveInFlight&) = delete;

    // False when another save of the form was running: the caller returns at once.
    explicit operator bool() const { return m_taken; }

    // Puts the flag down before the end of the save (a save that goes on with other work).
    void release() {
        if (!m_taken) return;
        m_taken = false;
        if (!m_owner) return;  // the form is gone, and its flag with it
        if (m_rx) m_rx->set(false);
        if (m_plain) *m_plain = false;
    }

private:
    QPointer<QObject> m_owner;
    Rx<bool>* m_rx = nullptr;
    bool* m_plain = nullptr;
    bool m_taken = false;
};

}  // namespace kemora
