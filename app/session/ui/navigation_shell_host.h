// The shell as the shared top bars and account menus see it, for every page that shows one: the
// drawer of the page frame on screen and the working area's navigation, both reached through
// NavigationController, so the host outlives any one shell window.
#pragma once

namespace kemora {

class ShellHost;

ShellHost* navigationShellHost();

}  // namespace kemora
