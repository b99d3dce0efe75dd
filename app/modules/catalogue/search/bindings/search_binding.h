/*
 * Registers the controller that SearchView later looks up in the Registry.
 */
#pragma once

#include "app/modules/catalogue/search/controllers/search_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct SearchBinding {
    static void dependencies() { Registry::instance().lazyPut<SearchAppController>(); }
};

}  // namespace kemora
