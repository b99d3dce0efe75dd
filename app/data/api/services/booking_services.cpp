#include "app/data/api/services/booking_services.h"

#include "app/data/api/services/page_in_background.h"
#include "app/data/api/services/services_common.h"

namespace kemora {

using namespace services;

QCoro::Task<std::optional<RecordPage<BookingModel>>> BookingServices::getBoookings() {
    co_return co_await services::recordPage<BookingModel>(ApiPath("booking/get/all?"));
}

QCoro::Task<bool> BookingServices::createBoooking(const BookingModel& booking) {
    const ApiAnswer answer = co_await ApiReq::post("booking/create", jsonBody(booking));
    co_return flagSuccess(answer);
}

QCoro::Task<bool> BookingServices::updateBoooking(const BookingModel& booking, QString bookingId) {
    if (bookingId.isEmpty()) co_return false;
    const ApiAnswer answer = co_await ApiReq::patch(ApiPath("booking/update").segment(bookingId), jsonBody(booking));
    co_return flagSuccess(answer);
}

}  // namespace kemora
