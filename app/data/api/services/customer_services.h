// Editing a customer's contact details.
#pragma once

#include "app/data/models/account_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <QJsonObject>

namespace kemora {

class CustomerServices {
public:
    CustomerServices() = delete;

    static QCoro::Task<std::optional<AccountModel>> patchCustomer(const QJsonObject& body);
};

}  // namespace kemora
