/*
 * Sends the quotation requests and reads each answer into a page, a quotation or a flag. The
 * update and the delete name their quotation in the path and so turn an empty id away before
 * anything is sent; the list and the create have no such check.
 */
#include "app/data/api/services/quotation_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<RecordPage<QuotationModel>>> QuotationServices::getQuotations(QString locationId,
                                                                                        QueryParams query) {
    co_return co_await services::recordPage<QuotationModel>(
        ApiPath("quotation/get/all").query("location", locationId).query(query));
}

// Gives back the quotation read from the answer, not the one passed in, so the caller should go on
// with the result.
QCoro::Task<std::optional<QuotationModel>> QuotationServices::createQuotation(const QuotationModel& quotation) {
    const ApiAnswer answer = co_await ApiReq::post("quotation/create", jsonBody(quotation));
    co_return modelFromData<QuotationModel>(answer);
}

QCoro::Task<std::optional<QuotationModel>> QuotationServices::updateQuotation(QString quotationId,
                                                                              const QuotationModel& quotation) {
    if (quotationId.isEmpty()) co_return std::nullopt;
    const ApiAnswer answer =
        co_await ApiReq::patch(ApiPath("quotation/update").segment(quotationId), jsonBody(quotation));
    co_return modelFromData<QuotationModel>(answer);
}

// Deletes with an empty body, as the path already carries the id.
QCoro::Task<bool> QuotationServices::deleteQuotation(QString quotationId) {
    if (quotationId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::del(ApiPath("quotation/delete").segment(quotationId), QByteArray());
    co_return flagAnswer(answer);
}

}  // namespace kemora
