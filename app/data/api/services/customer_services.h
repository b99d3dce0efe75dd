// Editing a customer's contact details.
#pragma once

#include "app/data/models/account_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace kemora {

class CustomerServices {
public:
    CustomerServices() = delete;

    static QCoro::Task<std::optional<AccountModel>> patchCustomer(const QJsonObject& body);
};

}  // namespace kemora
