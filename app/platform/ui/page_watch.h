// The screen that work started on. Work that awaits (a save, a load) acts on the screen after
// its await only while that screen is still the one the user is on: the same entry on top of the
// program's navigator, nothing pushed over it, not left. Otherwise it only tells its result.
#pragma once

#include "app/platform/registry.h"

#include <QPointer>

namespace kemora {

class Navigator;

class PageWatch {
public:
    // Notes the navigator's top entry now (the page, or the dialog over it).
    PageWatch();
    // True while that entry is still on top of the same navigator (and, with no navigator at all,
    // as a controller driven without a window has, always).
    bool stillShown() const;

private:
    QPointer<Navigator> m_navigator;
    bool m_hadNavigator = false;
    OwnerId m_top = 0;
};

}  // namespace kemora
