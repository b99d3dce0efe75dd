// The views that controllers open without including them: each controller holds a hook (a page or
// dialog factory, or an action), and this fills them with the modules' views. Called once at start by
// the program and by the test main, before any controller opens a view.
#pragma once

namespace kemora {

void installModuleViews();

}  // namespace kemora
