/*
 * Holds the state of one booking while it is edited and turns the typed fields into the model that
 * is sent. onInit() fills it from the route's arguments, the setters write into `booking`, and the
 * entry line stays outside `booking` until it is confirmed. saveHandler() checks a copy, puts it
 * back and awaits the server. onClose() runs the opener's callback, after a save or without one.
 */
#include "app/modules/point_of_sale/add_bookings/controllers/add_bookings_controller.h"

#include "app/data/api/services/booking_services.h"
#include "app/platform/save_in_flight.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/page_watch.h"
#include "app/session/session_state.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace kemora {

namespace {

// Used for writing the date field and for parsing it, so what onInit() shows can be read back by
// saveHandler().
const QString kBookingDateFormat = QStringLiteral("dd-MM-yyyy");

}  // namespace

void AddBookingsController::onInit() {
    const QVariant arguments = openingArguments
                                   ? *openingArguments
                                   : (Navigator::instance() ? Navigator::instance()->currentArguments() : QVariant());
    // The list reads [isEdit, booking, callback]. [false] gives a new booking dated with
    // initialDate; [true, booking, reload] fills the form from the booking. In add mode the second
    // entry is ignored, but a callback in third place is still taken.
    const QVariantList list = arguments.toList();
    if (list.isEmpty()) return;  // add mode with an empty date
    isEdit.set(list.at(0).toBool());
    if (list.size() > 1) {
        if (isEdit.value()) {
            const QVariant second = list.at(1);
            const QJsonObject json =
                second.canConvert<QJsonObject>() ? second.toJsonObject() : QJsonObject::fromVariantMap(second.toMap());
            const BookingModel edited = BookingModel::fromJson(json);
            booking.set(edited);
            // The local day is shown, not the stored one: 20:00 UTC on the 9th appears as the 10th
            // at UTC+5:30.
            if (edited.bookingDate)
                dateController.setText(edited.bookingDate->toLocalTime().toString(kBookingDateFormat));
            customerController.setText(edited.customer ? edited.customer->name.value_or(QString()) : QString());
        }
        if (list.size() > 2 && list.at(2).canConvert<RouteCallback>() && list.at(2).value<RouteCallback>())
            callback = list.at(2).value<RouteCallback>();
    }
    if (!isEdit.value()) dateController.setText(initialDate.toString(kBookingDateFormat));
}

void AddBookingsController::onClose() {
    // However often the controller is closed, the callback runs once.
    if (m_closed) return;
    m_closed = true;
    if (callback) callback();
}

void AddBookingsController::selectProductHandler(const ProductModel& product) {
    staticLine.item = product;
}

void AddBookingsController::selectCustomer(const AccountModel& customer) {
    booking.update([&](BookingModel& b) { b.customer = customer; });
    customerController.setText(customer.name.value_or(QString()));
}

void AddBookingsController::setStatus(const QString& status) {
    booking.update([&](BookingModel& b) { b.status = status; });
}

void AddBookingsController::confirmAddProductHandler() {
    if (!staticLine.item) {
        snackbarV2(AlertType::warning, QStringLiteral("Please Select Item First"));
        return;
    }
    const QString text = staticLine.qtyController.text.value().trimmed();
    // An empty field counts as one piece.
    double quantity = 1;
    if (!text.isEmpty()) {
        bool ok = false;
        quantity = text.toDouble(&ok);
        // The field lets a lone "." through, which is no quantity.
        if (!ok) {
            snackbarV2(AlertType::error, QStringLiteral("Please enter a valid quantity"));
            return;
        }
    }
    booking_model::ItemLine line;
    line.item = *staticLine.item;
    line.quantity = quantity;
    booking.update([&](BookingModel& b) { b.itemLines.append(line); });
    resetStaticLine();
}

void AddBookingsController::resetStaticLine() {
    staticLine.item.reset();
    staticLine.qtyController.clear();
    staticLine.nameController.clear();
}

void AddBookingsController::removeProductHandler(int index) {
    // An index outside the list changes nothing.
    if (index < 0 || index >= booking.value().itemLines.size()) return;
    booking.update([&](BookingModel& b) { b.itemLines.removeAt(index); });
}

double AddBookingsController::totalQuantity() const {
    double sum = 0;
    for (const booking_model::ItemLine& l : booking.value().itemLines) sum += l.quantity.value_or(0);
    return sum;
}

QString AddBookingsController::quantityText(const std::optional<double>& quantity) {
    if (!quantity) return QString();
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3". Whole numbers come without a dot
    // and get ".0"; 1e+15 is already in exponent form and stays as it is.
    QString s = QString::number(*quantity, 'g', 15);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) s += QStringLiteral(".0");
    return s;
}

QCoro::Task<> AddBookingsController::saveHandler() {
    // Lives in the coroutine until it ends, so the time spent waiting for the server is covered
    // too.
    const SaveInFlight saving(this, isSaving);
    if (!saving) co_return;
    // The controller may be gone when the await returns; from then on it is reached only through
    // `self`.
    QPointer<AddBookingsController> self(this);
    const QString dateText = dateController.text.value();
    if (dateText.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Date is empty"));
        co_return;
    }
    // Checks run on a copy, so a refused save leaves `booking` as it was.
    BookingModel b = booking.value();
    if (!b.customer || !b.customer->id || b.customer->id->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Please Select A Customer"));
        co_return;
    }
    if (b.itemLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Items List Is Empty"));
        co_return;
    }
    // The typed field accepts a day and a dash alone: only a whole date may be sent.
    const QDate day = QDate::fromString(dateText, kBookingDateFormat);
    if (!day.isValid()) {
        snackbarV2(AlertType::error, QStringLiteral("Please enter a valid date (dd-MM-yyyy)"));
        co_return;
    }
    // Local midnight matches the toLocalTime() in onInit(): an untouched date goes back as the
    // same day.
    b.bookingDate = QDateTime(day, QTime(0, 0), Qt::LocalTime);
    const SessionState* s = SessionState::current();
    b.location = s ? s->selectedLocation.value().id : std::nullopt;
    // From here the form's booking carries the date and location being sent, and a failed save
    // leaves them there.
    booking.set(b);
    const bool edit = isEdit.value();
    const PageWatch page;  // the form closes only while it is still the one shown
    const bool ok = edit ? co_await BookingServices::updateBoooking(b, b.id.value_or(QString()))
                         : co_await BookingServices::createBoooking(b);
    if (!ok) co_return;
    Q_ASSERT(!self || goBack);
    if (self && page.stillShown() && goBack) goBack();
    // Shown even when the form has been left meanwhile, since the booking is saved by then.
    snackbarV2(AlertType::success, edit ? QStringLiteral("Booking Updated") : QStringLiteral("Booking Added"));
}

}  // namespace kemora
