/*
 * Registers the controller that SearchResultView fills with the page's argument and then shows.
 */
#pragma once

#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"
#include "app/platform/registry.h"

namespace kemora {

struct SearchResultBinding {
    static void dependencies() { Registry::instance().lazyPut<SearchResultController>(); }
};

}  // namespace kemora
