// Business locations, the business profile and the sign-up of a new business.
#pragma once

#include "app/data/models/business_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/user_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace kemora {

class BuisinessServices {
public:
    BuisinessServices() = delete;

    static QCoro::Task<std::optional<QList<LocationModel>>> getLocations();
    // The location as locationModelToJson writes it.
    static QCoro::Task<bool> updateLocation(const LocationModel& location);
    // A new business, its first location and its owner: sent as {"businessData", "locationData",
    // "userData"}, each value the JSON text its record's writer makes.
    struct Registration {
        BusinessModel business;
        LocationModel location;
        UserModel user;
    };
    static QCoro::Task<bool> registerBusiness(const Registration& registration);
    // The business profile as its settings page edits it: a field goes only when filled in.
    struct BusinessProfile {
        QString name;
        QString mailId;
        QString contactNo;
        QString contactNo2;
        QString website;
        QString gstin;
    };
    // The one upload sent with PATCH: the filled-in profile fields and "folder":"logos" as "data",
    // the logo in "theFile" only when `logoPath` is given.
    static QCoro::Task<bool> updateBusinessData(const BusinessProfile& profile, QString logoPath);
};

}  // namespace kemora
