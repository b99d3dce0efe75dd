// A customer's booking of products or services for a date, later turned into a sale.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/record.h"
#include "app/data/models/record_date_time.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::booking_model {

// One booked product or service with its quantity.
struct ItemLine {
    Box<ProductModel> item;
    std::optional<double> quantity;

    KEMORA_RECORD(ItemLine);
};

struct BookingModel {
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> location;
    std::optional<QString> bookingId;  // the booking number
    Box<AccountModel> customer;
    QList<ItemLine> itemLines;
    std::optional<QString> addedBy;
    std::optional<RecordDateTime> bookingDate;
    std::optional<RecordDateTime> bookingCreatedOn;
    std::optional<QString> status;  // "Requested", "Confirmed", "Completed" or "Cancelled"
    std::optional<double> finalTotal;
    std::optional<double> discount;
    std::optional<QString> paymentStatus;
    std::optional<QString> additionalNotes;

    KEMORA_RECORD(BookingModel);
};

QList<BookingModel> bookingModelsFromJson(const QByteArray& text, ReadContext context = {});

// A new booking: status "Requested", no lines.
BookingModel newBooking();

}  // namespace kemora::booking_model

namespace kemora {
using booking_model::BookingModel;
using booking_model::bookingModelsFromJson;
}  // namespace kemora
