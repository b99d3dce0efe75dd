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
    static QCoro::Task<bool> createBoooking(const BookingModel& booking);
    static QCoro::Task<bool> updateBoooking(const BookingModel& booking, QString bookingId);
};

}  // namespace kemora
