// The business's bookings: the list with its grid and paging figures, the booking form opened for a
// new or an existing booking, and a booking turned into a sale at the touch point of sale.
#pragma once

#include "app/data/models/booking_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/controller.h"
#include "app/platform/grid/list_grid_state.h"
#include "app/platform/grid/list_paging.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {

class BookingsController : public Controller, public ListPaging {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isLoading{false};
    RxList<BookingModel> bookings;
    // The grid's columns and, once laid out, its live state (its rows are `bookings`, through the view's model).
    ListGridState grid;

    void onInit() override;
    QCoro::Task<> getData();
    void getTableHead();
    // The grid row of a booking at `position` (from 1): what the grid's model shows.
    GridRow rowOf(const BookingModel& b, int position) const;
    // The rows of the list, in order.
    QList<GridRow> pageRows() const;
    static QList<GridColumn> bookingColumns();
    // "dd-MM-yyyy hh:mm AP" in local time, or "N/A".
    static QString bookingDateText(const std::optional<QDateTime>& date);
    // The product names of the lines joined by ",", "N/A" for a line without a named product.
    static QString servicesText(const BookingModel& booking);

    // The sale a booking becomes; nothing when a line has no product or its product no variation.
    static std::optional<SaleModel> saleFromBooking(const BookingModel& booking, const QString& locationId);
    // Opens "/pos-v2" with ["/pos-v2", false, the sale]; nothing when the booking cannot become one.
    void createSaleHandler(const QString& id);
    // Opens "/add-bookings" with [edit, the booking, a reload of this list].
    void openBookingForm(bool edit, const QString& id = {});
    std::optional<BookingModel> bookingById(const QString& id) const;

private:
    quint64 m_load = 0;
};

}  // namespace kemora
