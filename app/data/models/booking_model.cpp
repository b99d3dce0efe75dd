#include "app/data/models/booking_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::booking_model {

namespace {

const FieldList<ItemLine>& lineFields() {
    using M = ItemLine;
    static const FieldList<M> list{
        field("item", &M::item),
        field("quantity", &M::quantity),
    };
    return list;
}

const FieldList<BookingModel>& bookingFields() {
    using M = BookingModel;
    static const FieldList<M> list{
        field("business", &M::business),
        field("_id", &M::id),
        field("location", &M::location),
        field("bookingId", &M::bookingId),
        field("customer", &M::customer),
        field("itemLines", &M::itemLines),
        field("addedBy", &M::addedBy),
        field("bookingDate", &M::bookingDate).localTime(),
        field("bookingCreatedOn", &M::bookingCreatedOn).localTime(),
        field("status", &M::status),
        field("finalTotal", &M::finalTotal),
        field("discount", &M::discount),
        field("paymentStatus", &M::paymentStatus),
        field("additionalNotes", &M::additionalNotes),
    };
    return list;
}

}  // namespace

KEMORA_RECORD_IMPL(ItemLine, lineFields)
KEMORA_RECORD_IMPL(BookingModel, bookingFields)

QList<BookingModel> bookingModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<BookingModel>(text, context);
}

BookingModel newBooking() {
    BookingModel booking;
    booking.status = QStringLiteral("Requested");
    return booking;
}

}  // namespace kemora::booking_model
