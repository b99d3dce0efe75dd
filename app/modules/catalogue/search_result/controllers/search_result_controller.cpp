/*
 * Turns the page's argument into records and puts them into results, which the view subscribes to.
 */
#include "app/modules/catalogue/search_result/controllers/search_result_controller.h"

#include "app/modules/catalogue/search_result/controllers/search_results.h"

namespace kemora {

void SearchResultController::setArguments(const QVariant& arguments) {
    results.assign(search_result::searchResultsOf(arguments));
}

}  // namespace kemora
