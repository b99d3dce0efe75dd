/*
 * Remembers the top entry's id and compares it later.
 */
#include "app/platform/ui/page_watch.h"

#include "app/platform/ui/navigator.h"

namespace kemora {

PageWatch::PageWatch() : m_navigator(Navigator::instance()), m_hadNavigator(m_navigator) {
    if (m_navigator) m_top = m_navigator->topId();
}

bool PageWatch::stillShown() const {
    // Tells a navigator since destroyed (false) from none at all (true).
    if (!m_hadNavigator) return true;
    return m_navigator && m_navigator->topId() == m_top;
}

}  // namespace kemora
