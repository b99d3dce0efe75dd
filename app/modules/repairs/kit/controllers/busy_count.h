// A loading flag over runs that overlap (a load, a delete, the reload that delete starts): on from
// the first start, off only when the last of them has ended.
#pragma once

#include "app/platform/rx.h"

namespace kemora {

class BusyCount {
public:
    explicit BusyCount(Rx<bool>& flag) : m_flag(flag) {}
    // busy(true) as a run starts, busy(false) as it ends.
    void operator()(bool on) {
        m_running += on ? 1 : -1;
        if (on && !m_flag()) m_flag.set(true);
        if (!on && m_running == 0) m_flag.set(false);
    }

private:
    Rx<bool>& m_flag;
    int m_running = 0;
};

}  // namespace kemora
