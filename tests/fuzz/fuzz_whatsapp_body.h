// The body shared by the WhatsApp message fuzzer and its corpus replay test. The message templates
// (a status's, the business's), the job sheet, the location and the sale come from the server; the
// fill and the chat links must take any of them.
//
// An input is one object: "jobSheet" (a job sheet as the server sends it), "location", "statuses"
// (the repair status master), "message" (a template text, used when the job sheet's status has none)
// and "sale" (the sale message's fields). Beyond not crashing: a phone text holds digits and "+" only;
// a key alone fills to its value, inserted verbatim; a text without "$" only has its "<br>" turned
// into line breaks; both chat links read back, by Qt's own URL parser, to the phone and the text.
#pragma once

#include "app/data/models/record_fields.h"
#include "app/helpers/whatsapp_messages.h"

#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void whatsappFail(const char* what, const QString& a = {}, const QString& b = {}) {
    std::fprintf(stderr, "whatsapp: %s\n%s\n%s\n", what, qPrintable(a), qPrintable(b));
    std::abort();
}

inline void checkFill(const QString& text, const templates::template_values::ValueTable& values) {
    const QString filled = whatsapp::fillMessage(text, values);
    if (!text.contains(QLatin1Char('$'))) {
        QString expected = text;
        expected.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
        if (filled != expected) whatsappFail("a text without keys changed", expected, filled);
    }
}

inline void checkLinks(const QString& phone, const QString& text) {
    // Qt's parser takes text only as UTF-16 that UTF-8 can hold; lone surrogates (from "\ud800" in the
    // JSON text) cannot travel in a link at all.
    if (!text.isValidUtf16() || !phone.isValidUtf16()) return;
    const QUrl send(whatsapp::sendLink(phone, text), QUrl::StrictMode);
    if (!send.isValid() || send.scheme() != QLatin1String("whatsapp"))
        whatsappFail("send link invalid", send.errorString());
    const QUrlQuery sendQuery(send);
    if (sendQuery.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded) != phone)
        whatsappFail("send link's phone differs", phone,
                     sendQuery.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded));
    if (sendQuery.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded) != text)
        whatsappFail("send link's text differs", text,
                     sendQuery.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded));
    const QUrl chat(whatsapp::clickToChatLink(phone, text), QUrl::StrictMode);
    if (!chat.isValid() || chat.host() != QLatin1String("wa.me")) whatsappFail("chat link invalid", chat.errorString());
    QString digits = phone;
    digits.remove(QLatin1Char('+'));
    if (chat.path(QUrl::FullyDecoded) != QLatin1Char('/') + digits)
        whatsappFail("chat link's phone differs", digits, chat.path());
    if (QUrlQuery(chat).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded) != text)
        whatsappFail("chat link's text differs", text,
                     QUrlQuery(chat).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded));
}

inline void feedWhatsappMessage(const QByteArray& data) {
    QList<RecordIssue> issues;
    const QJsonObject object = records::objectFromText(data, &issues);
    const JobSheetModel jobSheet = JobSheetModel::fromJson(object.value(QLatin1String("jobSheet")).toObject(), &issues);
    const LocationModel location = LocationModel::fromJson(object.value(QLatin1String("location")).toObject(), &issues);
    const QList<RepairStatusModel> statuses =
        recordsFromJsonArray<RepairStatusModel>(object.value(QLatin1String("statuses")).toArray(), &issues);
    const QJsonObject saleObject = object.value(QLatin1String("sale")).toObject();

    const RepairStatusModel* status = whatsapp::statusRecord(statuses, jobSheet.status);
    if (status && status->name != jobSheet.status) whatsappFail("status record of another name");
    const QString text = status && status->whatsappTemplateLocal ? *status->whatsappTemplateLocal
                                                                 : object.value(QLatin1String("message")).toString();
    QString phone = saleObject.value(QLatin1String("phone")).toString();
    if (jobSheet.customer && jobSheet.customer->phone) phone = *jobSheet.customer->phone;
    phone = whatsapp::phoneText(phone);
    for (const QChar c : phone)
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'+') whatsappFail("phone text with other characters", phone);

    whatsapp::SaleMessage sale;
    sale.phone = whatsapp::phoneText(saleObject.value(QLatin1String("phone")).toString());
    sale.invoiceNumber = saleObject.value(QLatin1String("invoiceNumber")).toString();
    sale.customerName = saleObject.value(QLatin1String("customerName")).toString();
    if (saleObject.value(QLatin1String("uId")).isString()) sale.uId = saleObject.value(QLatin1String("uId")).toString();
    sale.finalTotal = saleObject.value(QLatin1String("finalTotal")).toDouble();
    sale.discount = saleObject.value(QLatin1String("discount")).toDouble();
    sale.subTotal = saleObject.value(QLatin1String("subTotal")).toDouble();

    for (const templates::template_values::ValueTable& values :
         {whatsapp::jobSheetMessageValues(jobSheet, location, phone), whatsapp::saleMessageValues(sale)}) {
        checkFill(text, values);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            bool longer = false;  // the longest key that stands at a "$" wins
            for (auto other = values.cbegin(); other != values.cend(); ++other)
                longer = longer || (other.key().size() > it.key().size() && other.key().startsWith(it.key()));
            if (!longer && whatsapp::fillMessage(it.key(), values) != it.value())
                whatsappFail("a key alone does not fill to its value", it.key(),
                             whatsapp::fillMessage(it.key(), values));
        }
        checkLinks(phone, whatsapp::fillMessage(text, values));
    }
    (void)whatsapp::isSendablePhone(phone);
}

}  // namespace kemora::fuzz
