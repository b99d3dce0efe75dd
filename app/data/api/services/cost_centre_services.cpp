#include "app/data/api/services/cost_centre_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using services::flagSuccess;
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

QCoro::Task<bool> CostCentreServices::createCostCategory(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("cost-centre/category/create", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CostCentreServices::updateCostCategory(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("cost-centre/category/update", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CostCentreServices::createCostCentre(QString json) {
    const ApiAnswer answer = co_await ApiReq::post("cost-centre/create", json.toUtf8());
    co_return flagSuccess(answer);
}

QCoro::Task<bool> CostCentreServices::updateCostCentre(QString json) {
    const ApiAnswer answer = co_await ApiReq::patch("cost-centre/update", json.toUtf8());
    co_return flagSuccess(answer);
}

}  // namespace kemora
