// The WhatsApp texts of sales and job sheets: the placeholder tables, the fill (one substitution
// pass, "<br>" a line break), the phone text and the two chat links. Pure functions; sending is in
// app/modules/repairs/repairs/helpers/whatsapp_sender.h.
#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/templates/template_values_core.h"

#include <QList>
#include <QString>
#include <optional>

namespace kemora::whatsapp {

using templates::template_values::ValueTable;

// A phone as a chat link and a message take it: its digits and "+" only.
QString phoneText(const QString& phone);
// Job-sheet messages go out only to a phone text of at least 4 characters.
bool isSendablePhone(const QString& phone);

// Fills `templateText` in one pass: at each "$" the longest key of `values` is replaced by its value
// (inserted verbatim, never scanned again) and each "<br>" of the template becomes a line break.
QString fillMessage(const QString& templateText, const ValueTable& values);

struct SaleMessage {
    QString phone;  // the phone text
    QString invoiceNumber;
    QString customerName;
    std::optional<QString> uId;
    double finalTotal = 0;
    double discount = 0;
    double subTotal = 0;
};
// "$&", "$customerName", "$invoiceNumber", "$phone", "$totalAmount", "$discount", "$subTotal", "$uId".
ValueTable saleMessageValues(const SaleMessage& sale);

// "$&", "$customerName", "$jobSheetNumber", "$businessName", "$businessPhoneNumber", "$serviceType",
// "$createdDate", "$expectedDeliveryDate" ("N/A" when absent), "$brand", "$deviceModel", "$device",
// "$serialNumber", "$estimatedCost", "$status", "$condition", "$complaint", "$technicianName", "$phone".
// Dates read "2024-03-05 03:07 PM" in the machine's time zone.
ValueTable jobSheetMessageValues(const JobSheetModel& jobSheet, const LocationModel& location, const QString& phone);

// The status master record named `status`; nullptr when none is.
const RepairStatusModel* statusRecord(const QList<RepairStatusModel>& statuses, const std::optional<QString>& status);

// "whatsapp://send?phone=<phone>&text=<text>", both values percent-encoded.
QString sendLink(const QString& phone, const QString& text);
// WhatsApp's click-to-chat address: "https://wa.me/<digits>?text=<text>", both percent-encoded.
QString clickToChatLink(const QString& phone, const QString& text);

}  // namespace kemora::whatsapp
