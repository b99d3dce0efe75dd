#include "app/helpers/whatsapp_messages.h"

#include <QLocale>
#include <QUrl>

namespace kemora::whatsapp {

using templates::template_values::fixed2;
using templates::template_values::substitute;

QString phoneText(const QString& phone) {
    QString out;
    for (const QChar c : phone)
        if ((c >= u'0' && c <= u'9') || c == u'+') out += c;
    return out;
}

bool isSendablePhone(const QString& phone) {
    return phone.size() >= 4;
}

QString fillMessage(const QString& templateText, const ValueTable& values) {
    // "<br>" is template text only: splitting the template first keeps a "<br>" inside a value as typed.
    const QStringList pieces = templateText.split(QStringLiteral("<br>"));
    QStringList filled;
    filled.reserve(pieces.size());
    for (const QString& piece : pieces) filled << substitute(piece, values);
    return filled.join(QLatin1Char('\n'));
}

ValueTable saleMessageValues(const SaleMessage& sale) {
    return {
        {QStringLiteral("$&"), QStringLiteral("&")},
        {QStringLiteral("$customerName"), sale.customerName},
        {QStringLiteral("$invoiceNumber"), sale.invoiceNumber},
        {QStringLiteral("$phone"), sale.phone},
        {QStringLiteral("$totalAmount"), fixed2(sale.finalTotal)},
        {QStringLiteral("$discount"), fixed2(sale.discount)},
        {QStringLiteral("$subTotal"), fixed2(sale.subTotal)},
        {QStringLiteral("$uId"), sale.uId.value_or(QString())},
    };
}

namespace {

QString messageDate(const std::optional<QDateTime>& when) {
    if (!when || !when->isValid()) return {};
    return QLocale::c().toString(when->toLocalTime(), QStringLiteral("yyyy-MM-dd hh:mm AP"));
}

template <class Record>
QString nameOf(const Box<Record>& record) {
    return record ? record->name.value_or(QString()) : QString();
}

}  // namespace

ValueTable jobSheetMessageValues(const JobSheetModel& js, const LocationModel& location, const QString& phone) {
    const auto* model = js.deviceModel.get();
    return {
        {QStringLiteral("$&"), QStringLiteral("&")},
        {QStringLiteral("$customerName"), nameOf(js.customer)},
        {QStringLiteral("$jobSheetNumber"), js.jobSheetNo.value_or(QString())},
        {QStringLiteral("$businessName"), location.name.value_or(QString())},
        {QStringLiteral("$businessPhoneNumber"), location.contactNo.value_or(QString())},
        {QStringLiteral("$serviceType"), js.serviceType.value_or(QString())},
        {QStringLiteral("$createdDate"), messageDate(js.createdAt)},
        {QStringLiteral("$expectedDeliveryDate"),
         js.expectedDeliveryDate ? messageDate(js.expectedDeliveryDate) : QStringLiteral("N/A")},
        {QStringLiteral("$brand"), model ? nameOf(model->brand) : QString()},
        {QStringLiteral("$deviceModel"), nameOf(js.deviceModel)},
        {QStringLiteral("$device"), nameOf(js.device)},
        {QStringLiteral("$serialNumber"), js.serialNumber.value_or(QString())},
        {QStringLiteral("$estimatedCost"), js.estimatedCost ? fixed2(*js.estimatedCost) : QString()},
        {QStringLiteral("$status"), js.status.value_or(QString())},
        {QStringLiteral("$condition"), js.conditionOfTheProduct.value_or(QString())},
        {QStringLiteral("$complaint"), js.problemReportedByTheCustomer.value_or(QString())},
        {QStringLiteral("$technicianName"), nameOf(js.servicer)},
        {QStringLiteral("$phone"), phone},
    };
}

const RepairStatusModel* statusRecord(const QList<RepairStatusModel>& statuses, const std::optional<QString>& status) {
    if (!status) return nullptr;
    for (const RepairStatusModel& s : statuses)
        if (s.name && *s.name == *status) return &s;
    return nullptr;
}

namespace {
QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
}  // namespace

QString sendLink(const QString& phone, const QString& text) {
    return QStringLiteral("whatsapp://send?phone=") + encoded(phone) + QStringLiteral("&text=") + encoded(text);
}

QString clickToChatLink(const QString& phone, const QString& text) {
    QString digits = phone;
    digits.remove(QLatin1Char('+'));  // the address takes the number without "+"
    return QStringLiteral("https://wa.me/") + encoded(digits) + QStringLiteral("?text=") + encoded(text);
}

}  // namespace kemora::whatsapp
