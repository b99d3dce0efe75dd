// The shell as the projects area reaches it: the area's pages stand over the shell, so the shell's
// drawer and pages are shown after going back to it.
#pragma once

namespace kemora {
class ShellHost;
}

namespace kemora::projects_kit {

ShellHost* areaShellHost();

}  // namespace kemora::projects_kit
