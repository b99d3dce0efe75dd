#include "app/data/api/services/cost_centre_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::flagSuccess;
using services::jsonBody;
using services::pageFromData;
using services::withSessionLocation;

QCoro::Task<std::optional<RecordPage<CostCategoryModel>>> CostCentreServices::getCostCategories(QueryParams query) {
    co_return co_await services::recordPage<CostCategoryModel>(
        withSessionLocation(ApiPath("cost-centre/category/get/all").query(query)));
}

QCoro::Task<std::optional<RecordPage<CostCentreModel>>> CostCentreServices::getCostCenters(QueryParams query) {
    co_return co_await services::recordPage<CostCentreModel>(
        withSessionLocation(ApiPath("cost-centre/get/all").query(query)));
}

QCoro::Task<bool> CostCentreServices::createCostCategory(const CostCategoryModel& category) {
    const ApiAnswer answer = co_await ApiReq::post("cost-centre/category/create", jsonBody(category));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CostCentreServices::updateCostCategory(const CostCategoryModel& category) {
    const ApiAnswer answer = co_await ApiReq::patch("cost-centre/category/update", jsonBody(category));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CostCentreServices::createCostCentre(const CostCentreModel& centre) {
    const ApiAnswer answer = co_await ApiReq::post("cost-centre/create", jsonBody(centre));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CostCentreServices::updateCostCentre(const CostCentreModel& centre) {
    const ApiAnswer answer = co_await ApiReq::patch("cost-centre/update", jsonBody(centre));
    co_return flagSuccess(answer);
}

}  // namespace kemora
