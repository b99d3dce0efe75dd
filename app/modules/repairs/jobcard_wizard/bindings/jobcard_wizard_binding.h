/*
 * Registers the wizard's controller, which must happen before jobcardWizardView() looks it up.
 */
#pragma once

#include "app/modules/repairs/jobcard_wizard/controllers/jobcard_wizard_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct JobcardWizardBinding {
    static void dependencies() { Registry::instance().lazyPut<JobcardWizardController>(); }
};

}  // namespace kemora
