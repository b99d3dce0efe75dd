// The businesses the signed-in user belongs to, for the business switch.
#pragma once

#include "app/data/models/business_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

namespace kemora {

class BusinessSwitchServices {
public:
    BusinessSwitchServices() = delete;
    // GET "business/app/all": the "data" list when "success" is true; else "Business Fetching Failed".
    static QCoro::Task<std::optional<QList<BusinessModel>>> getAllBusinesses();
};

}  // namespace kemora
