// Bookings.
#pragma once

#include "app/data/models/booking_model.h"
#include "app/data/models/pagination_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora {

class BookingServices {
public:
    BookingServices() = delete;

    static QCoro::Task<std::optional<RecordPage<BookingModel>>> getBoookings();
    static QCoro::Task<bool> createBoooking(QString json);
    static QCoro::Task<bool> updateBoooking(QString json, QString bookingId);
};

}  // namespace kemora
