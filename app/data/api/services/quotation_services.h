// Customer quotations.
#pragma once

#include "app/data/api/api_path.h"
#include "app/data/models/pagination_model.h"
#include "app/data/models/quotation_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

// Holds no state between calls: each result belongs to the caller.
class QuotationServices {
public:
    // Deleted because there is nothing to construct; call the methods on the class.
    QuotationServices() = delete;

    // "location" first, then the caller's keys.
    static QCoro::Task<std::optional<RecordPage<QuotationModel>>> getQuotations(QString locationId, QueryParams query);
    // The quotation as the answer holds it.
    static QCoro::Task<std::optional<QuotationModel>> createQuotation(const QuotationModel& quotation);
    // None at once, with no request, when the id is empty.
    static QCoro::Task<std::optional<QuotationModel>> updateQuotation(QString quotationId,
                                                                      const QuotationModel& quotation);
    // False at once for an empty id.
    static QCoro::Task<bool> deleteQuotation(QString quotationId);
};

}  // namespace kemora
