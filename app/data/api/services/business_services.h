// Business locations, the business profile and the sign-up of a new business.
#pragma once

#include "app/data/models/location_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class BuisinessServices {
public:
    BuisinessServices() = delete;

    static QCoro::Task<std::optional<QList<LocationModel>>> getLocations();
    static QCoro::Task<bool> updateLocation(QString json);
    // `json` is {"businessData", "locationData", "userData"}, each value a JSON text of its own.
    static QCoro::Task<bool> registerBusiness(QString json);
    // The one upload sent with PATCH: the filled-in profile fields and "folder":"logos" as "data",
    // the logo in "theFile" only when `logoPath` is given.
    static QCoro::Task<bool> updateBusinessData(QString data, QString logoPath);
};

}  // namespace kemora
