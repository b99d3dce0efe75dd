// A location (branch) of the business, with its address, currency, financial year and running
// document numbers.
#pragma once

#include "app/data/models/currency_model.h"
#include "app/data/models/record.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>

namespace kemora::location_model {

// The location's postal address. "State" and "Country" begin with a capital letter on the server.
struct Address {
    std::optional<QString> buildingNo;
    std::optional<QString> address1;
    std::optional<QString> address2;
    std::optional<QString> landmark;
    std::optional<QString> state;
    std::optional<QString> country;
    std::optional<qint64> pincode;
    std::optional<QString> stateCode;

    KEMORA_RECORD(Address);
};

// The period of the location's financial year, as the server's texts (not parsed).
struct FinancialYear {
    std::optional<QString> endDate;
    std::optional<QString> startDate;

    KEMORA_RECORD(FinancialYear);
};

struct LocationModel {
    Box<Address> address;
    std::optional<qint64> invoiceNoSeq;
    std::optional<qint64> skuSeq;
    std::optional<qint64> rInvoiceNoSeq;
    std::optional<qint64> purchaseNoSeq;
    std::optional<qint64> journalNoSeq;
    std::optional<qint64> rPurchaseNoSeq;
    std::optional<qint64> transactionNoSeq;
    std::optional<qint64> paymentNoSeq;
    std::optional<qint64> jobSheetSeq;
    std::optional<qint64> receiptNoSeq;
    std::optional<QString> taxNo;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> business;
    std::optional<QString> contactNo;  // a phone: a number, or a text kept as it came
    QJsonValue contactNo2;             // kept as it came (number or text)
    std::optional<QString> mailId;
    std::optional<QString> website;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<qint64> v;
    Box<CurrencyModel> currency;
    Box<FinancialYear> financialYear;

    KEMORA_RECORD(LocationModel);
};

// The JSON array text of "location"; users and businesses read their "locations" the same way.
QList<LocationModel> locationModelsFromJson(const QByteArray& text, ReadContext context = {});
QByteArray locationModelToJson(const LocationModel& location);

}  // namespace kemora::location_model

namespace kemora {
using location_model::LocationModel;
using location_model::locationModelsFromJson;
using location_model::locationModelToJson;
}  // namespace kemora
