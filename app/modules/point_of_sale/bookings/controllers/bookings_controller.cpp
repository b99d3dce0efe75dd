/*
 * Loads the bookings, describes the grid that shows them and leads from a booking to other
 * screens. A load fills the list and paging figures, and rowOf turns each record into a grid row
 * keyed by the names bookingColumns sets. Opening the form or creating a sale starts from a row's
 * id, which is looked up in the loaded list, so neither works for a booking the list no longer
 * holds. The form gets a callback that runs the load again.
 */
#include "app/modules/point_of_sale/bookings/controllers/bookings_controller.h"

#include "app/data/api/services/booking_services.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/pagination_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/tax_helpers.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QPointer>
#include <memory>

namespace kemora {

// getData runs up to its first suspension before getTableHead is called, so the columns are
// normally set while the records are still on their way.
void BookingsController::onInit() {
    auto task = getData();
    Q_UNUSED(task);
    getTableHead();
}

QCoro::Task<> BookingsController::getData() {
    // The controller can be destroyed while the request is awaited, so it is checked through this
    // pointer before any member is touched again.
    QPointer<BookingsController> self(this);
    // Each load takes a number. If load 1 answers after load 2 has begun, m_load is 2 and load 1
    // leaves without touching the list or the flag.
    const quint64 load = ++m_load;
    isLoading.set(true);
    // The records are read off the window thread.
    std::optional<RecordPage<BookingModel>> page = co_await BookingServices::getBoookings();
    // Only the latest load fills the list and clears the flag.
    if (!self || load != m_load) co_return;
    // A load without a result keeps the earlier bookings and figures; the flag below is still
    // cleared.
    if (page) {
        // rowOf builds its cells from the columns, so they must exist before the list is filled.
        // Columns already there are kept, along with the painter the large screen puts on them.
        if (grid.tableColumns.isEmpty()) getTableHead();
        bookings.assign(std::move(page->page.docs));
        limit.set(int(page->fields.perPage.value_or(25)));
        // The records may have been moved out of the page by now, so only its other fields can be
        // relied on here.
        setPageCounts(*this, page->page);
    }
    isLoading.set(false);
}

// The keys must match those in rowOf, and the view and its tap handling find the "action" column
// by its key.
QList<GridColumn> BookingsController::bookingColumns() {
    // The shares of the visible columns, 5, 10, 10, 15, 15, 15 and 30, add up to 100; the hidden
    // id takes 0.
    auto column = [](const char* key, const char* title, GridColumnKind kind, double percent, bool fixedWidth = false) {
        GridColumn c;
        c.key = QString::fromLatin1(key);
        c.title = QString::fromUtf8(title);
        c.kind = kind;
        c.minWidth = {percent, true};
        if (fixedWidth)
            c.width = {percent, true};
        else
            c.width = {percent, true};
        return c;
    };
    GridColumn id = column("id", "ID", GridColumnKind::text, 0, true);
    id.hidden = true;
    id.frozen = GridFrozen::start;
    GridColumn sn = column("sn", "S/n", GridColumnKind::number, 5);
    sn.format = QStringLiteral("#,###");
    sn.frozen = GridFrozen::start;
    sn.alignment = sn.titleAlignment = Qt::AlignCenter;
    GridColumn customer = column("customer", "Customer", GridColumnKind::text, 10);
    customer.frozen = GridFrozen::start;
    GridColumn no = column("no", "Id", GridColumnKind::text, 10);
    no.frozen = GridFrozen::start;
    // Sorted as dates, shown with the time of day as the booking carries it.
    GridColumn date = column("date", "Date", GridColumnKind::date, 15);
    date.format = QStringLiteral("yyyy-MM-dd");
    // A booking without a date arrives as an empty variant and is passed on as no date, which
    // gives "N/A".
    date.formatter = [](const QVariant& v, const GridRow&) {
        return bookingDateText(v.isValid() && !v.isNull() ? std::optional<QDateTime>(v.toDateTime()) : std::nullopt);
    };
    GridColumn services = column("services", "Services", GridColumnKind::text, 15);
    GridColumn status = column("status", "Status", GridColumnKind::text, 15);
    // This column carries no value, since rowOf leaves the cell empty and the large screen paints
    // a button there, so sorting, filtering and the column menu are off.
    GridColumn action = column("action", "•••", GridColumnKind::number, 30, true);
    action.format = QStringLiteral("#,###.##");
    action.alignment = action.titleAlignment = Qt::AlignCenter;
    action.enableSorting = false;
    action.columnMenu = false;
    action.filterItem = false;
    return {id, sn, customer, no, date, services, status, action};
}

void BookingsController::getTableHead() {
    grid.tableColumns = bookingColumns();
}

// A time of 18:30 UTC on 5 March 2024 reads "06-03-2024 12:00 AM" on a machine set to UTC+05:30.
QString BookingsController::bookingDateText(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) return QStringLiteral("N/A");
    return date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm AP"));
}

// Lines named "Cut", nothing and "Wash" give "Cut,N/A,Wash". Repeated names stay repeated, and a
// booking without lines gives an empty text.
QString BookingsController::servicesText(const BookingModel& booking) {
    QStringList names;
    for (const booking_model::ItemLine& line : booking.itemLines) {
        const QString name = line.item ? line.item->name.value_or(QString()) : QString();
        names << (name.isEmpty() ? QStringLiteral("N/A") : name);
    }
    return names.join(QLatin1Char(','));
}

GridRow BookingsController::rowOf(const BookingModel& b, int position) const {
    return makeRow(grid.tableColumns, b.id.value_or(QString()),
                   {{"id", b.id.value_or(QString())},
                    {"sn", position},
                    {"customer", b.customer ? b.customer->name.value_or(QString()) : QString()},
                    {"no", b.bookingId.value_or(QString())},
                    {"date", b.bookingDate ? QVariant(*b.bookingDate) : QVariant()},
                    {"services", servicesText(b)},
                    {"status", b.status.value_or(QString())},
                    {"action", QVariant()}});
}

QList<GridRow> BookingsController::pageRows() const {
    QList<GridRow> rows;
    rows.reserve(bookings.size());
    for (qsizetype i = 0; i < bookings.size(); ++i) rows.append(rowOf(bookings.at(i), int(i) + 1));
    return rows;
}

// Returns a copy of the first match, so the caller's booking stays intact when a reload replaces
// the list.
std::optional<BookingModel> BookingsController::bookingById(const QString& id) const {
    for (const BookingModel& b : bookings.value())
        if (b.id.value_or(QString()) == id) return b;
    return std::nullopt;
}

// One unusable line gives up the whole sale rather than dropping that line. A booking with no
// lines at all still becomes a sale, with an empty item list.
std::optional<SaleModel> BookingsController::saleFromBooking(const BookingModel& booking, const QString& locationId) {
    QList<sale_model::ItemLine> lines;
    for (const booking_model::ItemLine& bookingLine : booking.itemLines) {
        if (!bookingLine.item || !bookingLine.item->variationLines || bookingLine.item->variationLines->isEmpty())
            return std::nullopt;
        const ProductModel& product = *bookingLine.item;
        ProductVariationModel variation;
        // The first variation that has no location or the wanted one wins. For "L1" and variations
        // at "L2", no location and "L1", the second is taken.
        for (const ProductVariationModel& v : *product.variationLines) {
            if (!v.location || *v.location == locationId) {
                variation = v;
                break;
            }
        }
        const double price = variation.salePriceInc.value_or(0);
        // The sale price includes tax, so the tax is worked out from it and subtracted: a tax of
        // 18 in a price of 118 leaves 100 as unitPriceExcTax.
        const double tax = tax_helpers::getProductTaxAmountFromIncTax(product.taxScheme.get(), QString(), price);
        sale_model::ItemLine line;
        line.product = product;
        line.variationId = variation;
        line.quantity = bookingLine.quantity.value_or(1);
        line.unitPriceBeforeDiscount = price;
        line.unitPrice = price;
        line.unitMrp = variation.mrpInc.value_or(0);
        line.lineDiscountType = QStringLiteral("fixed");
        line.lineDiscountAmount = 0.0;
        line.unitPriceIncTax = price;
        line.unitPriceExcTax = price - tax;
        line.itemTax = 0.0;
        line.sellLineNote = QString();
        lines << line;
    }
    SaleModel sale;
    sale.isPaid = false;
    sale.isQuotation = false;
    sale.isSaleReturn = false;
    sale.paymentStatus = QStringLiteral("due");
    sale.saleDate = QDateTime::currentDateTime();
    // The totals start at zero; the prices are carried by the lines and are not summed here.
    sale.taxableValue = sale.taxValue = sale.discount = sale.finalTotal = sale.dueAmount = sale.roundOffAmount = 0.0;
    sale.saleType = QString();
    sale.status = QStringLiteral("final");
    sale.itemLines = lines;
    if (booking.customer) sale.customer = *booking.customer;
    sale.amoundPaid = 0.0;
    return sale;
}

void BookingsController::createSaleHandler(const QString& id) {
    const std::optional<BookingModel> booking = bookingById(id);
    if (!booking) return;
    const SessionState* s = SessionState::current();
    const QString location = s ? s->selectedLocation.value().id.value_or(QString()) : QString();
    const std::optional<SaleModel> sale = saleFromBooking(*booking, location);
    if (!sale) return;
    if (Navigator* nav = Navigator::instance()) {
        auto opened =
            nav->pushNamed(QStringLiteral("/pos-v2"), QVariantList{QStringLiteral("/pos-v2"), false, sale->toJson()});
        Q_UNUSED(opened);
    }
}

void BookingsController::openBookingForm(bool edit, const QString& id) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const std::optional<BookingModel> booking = edit ? bookingById(id) : std::nullopt;
    if (edit && !booking) return;
    // The form's callback can be called after this controller is gone, hence the guarded pointer.
    QPointer<BookingsController> self(this);
    const RouteCallback reload = [self] {
        if (!self) return;
        auto t = self->getData();
        Q_UNUSED(t);
    };
    // The order is fixed by position: edit flag, booking as JSON, reload. A new booking sends an
    // empty variant in the second place.
    const QVariantList arguments{edit, booking ? QVariant(booking->toJson()) : QVariant(), QVariant::fromValue(reload)};
    auto opened = nav->pushNamed(QStringLiteral("/add-bookings"), arguments);
    Q_UNUSED(opened);
}

}  // namespace kemora
