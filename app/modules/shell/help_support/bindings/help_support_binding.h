/*
 * Registers the help-and-support controller in the registry, where the views look it up.
 */
#pragma once

#include "app/modules/shell/help_support/controllers/help_support_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct HelpSupportBinding {
    static void dependencies() { Registry::instance().lazyPut<HelpSupportController>(); }
};

}  // namespace kemora
