// What both template engines share when they fill a printed document: the session values they read,
// the number and date forms, the one-pass "$key" substitution, the words of amounts, the UPI payment
// link and its warning, and the rows every document kind fills alike. Pure functions (the warning
// excepted): no widgets, no network, and the same output whatever the system locale.
#pragma once

#include "app/data/models/business_model.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/location_model.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

namespace kemora {

namespace sale_model {
struct SaleModel;
struct ItemLine;
}  // namespace sale_model
namespace purchase_model {
struct PurchaseModel;
struct ItemLine;
}  // namespace purchase_model
namespace voucher_model {
struct VoucherModel;
}
namespace order_model {
struct KotModel;
}
namespace job_sheet_model {
struct JobSheetModel;
struct BarcodeJobSheetModel;
}  // namespace job_sheet_model
namespace barcode_item_model {
struct BarcodeItemModel;
}
namespace transaction_model {
struct TransactionModel;
}
namespace account_model {
struct AccountModel;
}

namespace templates::template_values {

// What the values read of the session. The session state belongs to the window layer: the page
// builder fills this once per document (see app/session/template_session.h) and hands it down.
struct TemplateSession {
    BusinessModel business;
    LocationModel location;        // the location the user works in, whatever the document's own
    CurrencyModel currency;        // the session's currency: the location's, else Rupee "INR"
    std::optional<QString> upiId;  // the local settings' UPI id
    QString priceCode;             // letters standing for the digits 0-9 of a price code
};

// The document a template is filled from; a pointer that matches the template's type.
using TemplateDocument =
    std::variant<std::monostate, const sale_model::SaleModel*, const job_sheet_model::JobSheetModel*,
                 const barcode_item_model::BarcodeItemModel*, const purchase_model::PurchaseModel*,
                 const voucher_model::VoucherModel*, const order_model::KotModel*,
                 const job_sheet_model::BarcodeJobSheetModel*>;

// The document held, when it is a `Record`; nullptr otherwise.
template <class Record>
const Record* documentAs(const TemplateDocument& document) {
    const Record* const* held = std::get_if<const Record*>(&document);
    return held ? *held : nullptr;
}

// ---- number forms -------------------------------------------------------------------------------------
// Two decimals, "," between groups of three, "." as the point, rounded to the nearest on the exact value
// (an exact half away from zero), "-" before a negative amount: 1234.5 gives "1,234.50".
QString groupedAmount(double value);
// Two decimals, no grouping: 1234.5 gives "1234.50". Magnitudes of 1e21 and more, and NaN, are written in
// the shortest form instead.
QString fixed2(double value);
// The shortest decimal text that reads back as the same number, with ".0" on a whole number: 150 gives
// "150.0", 99.5 gives "99.5"; 1e21 and above, and below 1e-6, in exponent form ("1e+21").
QString shortestNumber(double value);
// A count in digits without a point when whole: 2 gives "2", 1.5 gives "1.5".
QString countDigits(double value);

// ---- dates (the machine's local time; English markers whatever the locale) ---------------------------
QString dateText(const std::optional<QDateTime>& when);              // "05-03-2024"
QString dateTimeText(const std::optional<QDateTime>& when);          // "05-03-2024 3:07 PM"
QString timeText(const std::optional<QDateTime>& when);              // "3:07 PM"
QString jobSheetDateTimeText(const std::optional<QDateTime>& when);  // "05-03-2024  03:07 PM"

// ---- substitution -------------------------------------------------------------------------------------
using ValueTable = QHash<QString, QString>;
// One pass over `text`: at each "$" the longest key of `values` that stands there is replaced by its value,
// inserted verbatim and never scanned again; any other "$" stays as it is. A value can therefore never
// pull in another key (a customer named "$refNo" prints "$refNo"). Keys are matched case-sensitively and
// need no delimiter. Any key→value table serves (print templates, message texts).
QString substitute(const QString& text, const ValueTable& values);

// A table made ready to fill many texts (every placeholder of one document): its keys are sorted once
// instead of at every `substitute`. `fill` gives what `substitute` gives with the same table.
class PreparedValues {
public:
    PreparedValues() = default;
    explicit PreparedValues(ValueTable values);
    QString fill(const QString& text) const;

private:
    ValueTable m_values;
    QList<QString> m_keys;  // the "$" keys, longest first
};

// The keys of a table whose values are made only when a text asks for them (LazyValues): the keys
// in their table order, and their "$" keys longest first, sorted once for every table of the kind.
class ValueKeys {
public:
    explicit ValueKeys(QList<QString> keys);
    const QList<QString>& keys() const { return m_keys; }
    const QList<qsizetype>& longestFirst() const { return m_longestFirst; }

private:
    QList<QString> m_keys;
    QList<qsizetype> m_longestFirst;  // indices into m_keys
};

// A table that makes each value at its first use: `fill` gives what PreparedValues gives with the
// table of every key and its value, `make(i)` being the value of key i. The keys outlive it.
class LazyValues {
public:
    using Make = std::function<QString(qsizetype key)>;
    LazyValues(const ValueKeys& keys, Make make);
    QString fill(const QString& text);

private:
    const ValueKeys* m_keys;
    Make m_make;
    QList<std::optional<QString>> m_made;
};

// ---- words --------------------------------------------------------------------------------------------
// English words of amounts. Both round the amount to hundredths first (1250.05 and 1250.5 stay apart, and
// 0.30000000000000004 reads as 0.30). A negative amount is written after "minus".
//
// Whole units with the currency's name ("s" above one), then " and " the hundredths with its smallest unit
// ("s" above one unless it is "paisa"; no unit word when the currency has none); hundreds joined to the
// rest by "and". 1250.5 Rupee/Paisa: "one thousand two hundred and fifty Rupees and fifty Paisa".
// Zero gives the empty text.
QString convertAmountToWords(double amount, const CurrencyModel& currency);
// Whole units (hundreds joined to the rest by "and"), then " comma " and the digits of the hundredths
// as written when they are not zero, a leading zero spoken: 1250.05 gives "one thousand two hundred and
// fifty comma zero five", 1500.5 "one thousand five hundred comma five". Zero gives the empty text.
QString amountInCommaWords(double amount);

// ---- the UPI payment link -------------------------------------------------------------------------------
// "upi://pay?pa=<id>&pn=<payee>&am=<amount, shortest form>&tr=<invoice>&tn=<note>&cu=INR", every value
// percent-encoded. Nothing without a UPI id.
std::optional<QString> upiPaymentLink(const std::optional<QString>& upiId, const QString& payee, double amount,
                                      const QString& invoiceNo, const QString& note);
inline constexpr const char* kPaymentLinkKey = "$paymentLink";
// "Please add upi id in settings"
QString upiMissingWarning();

// One per document being built: a QR code of the payment link without a UPI id in the settings draws
// nothing, and the warning is shown once for the document, not once per node or page.
class UpiNotice {
public:
    // True when `nodeValue` uses "$paymentLink" and the session has no UPI id; the first such call of
    // this notice shows the warning toast.
    bool paymentLinkMissing(const QString& nodeValue, const TemplateSession& session);

private:
    bool m_warned = false;
};

// ---- rows every document kind fills alike ------------------------------------------------------------
QString textOf(const std::optional<QString>& value);
// The current location's name when the document belongs to it, else the business's name.
QString locationOrBusinessName(const std::optional<QString>& documentLocation, const TemplateSession& session);
// "$buildingNo", "$address1", "$address2", "$landmark", "$pinCode", "$stateName", "$stateCode" from the current
// location's address, "$gstInUin" from the business, and "$phoneNumber" unless `withPhone` is false.
void addLocationRows(ValueTable& values, const TemplateSession& session, bool withPhone = true);
// The customer or supplier rows under `prefix` ("$customer", "$supplier"): Name, PhoneNumber, Uid, CustomUid,
// GstInUin, Address, Address2, StateName, StateCode, CountryName, Pincode. Only the `suffixes` given are added.
void addAccountRows(ValueTable& values, const QString& prefix, const account_model::AccountModel* account,
                    const QStringList& suffixes);

// The payment methods of a paid document: the lines' names joined by ", "; empty when unpaid.
QString paymentMethods(const std::optional<bool>& isPaid,
                       const std::optional<QList<transaction_model::TransactionModel>>& lines);

// ---- vouchers -----------------------------------------------------------------------------------------
// The voucher's type compared without case.
bool isVoucherType(const std::optional<QString>& type, const char* lowerCaseWord);
// "Payment Voucher", "Receipt Voucher", "Journal Voucher", else " Voucher".
QString voucherTitle(const std::optional<QString>& type);
// "Bank" when the cash side of a payment (the first line's "from") or receipt (its "to") is a bank
// account, else "Cash"; empty for other vouchers.
QString payeeAccount(const voucher_model::VoucherModel& voucher);
// The side of a voucher line for the voucher's own account (its "to" on a payment voucher, else its
// "from"): true credit, false debit, nothing neither.
std::optional<bool> voucherLineSide(const transaction_model::TransactionModel& line,
                                    const std::optional<QString>& voucherType);
// The cell values of one voucher line: "$sNo" (given), "$payee" (the "to" account on a payment voucher,
// else the "from", or the "to" of a line without one), "$debitAmount" and "$creditAmount" (fixed two
// decimals on the line's side),
// "$narration".
ValueTable voucherLineValues(const voucher_model::VoucherModel& voucher,
                             const transaction_model::TransactionModel& line, qint64 serial);

// ---- item lines ----------------------------------------------------------------------------------------
// The tax rate of a line's product, 0 without one.
double lineRate(const sale_model::ItemLine& line);
double lineRate(const purchase_model::ItemLine& line);
// The lines of one page: from page × perPage on, at most perPage of them (all of them when perPage ≤ 0).
template <class Line>
QList<Line> pageLines(const QList<Line>& lines, qint64 page, qint64 perPage) {
    if (perPage <= 0) return lines;
    const qint64 from = page * perPage;
    if (from < 0 || from >= lines.size()) return {};
    return lines.mid(from, perPage);
}

// `text` with what stands at each "$" put by `place(rest, out)`: it appends the value of the longest
// key that `rest` (the text from that "$" on) starts with and gives the key's length, or gives 0 when
// no key starts there, and the "$" stays as it is.
template <class Place>
QString fillAtDollars(const QString& text, Place&& place) {
    const QChar dollar(QLatin1Char('$'));
    const QStringView source(text);
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (from < source.size()) {
        const qsizetype at = source.indexOf(dollar, from);
        if (at < 0) {
            out += source.mid(from);
            break;
        }
        out += source.mid(from, at - from);
        const qsizetype used = place(source.mid(at), out);
        if (used == 0) {
            out += dollar;
            from = at + 1;
        } else {
            from = at + used;
        }
    }
    return out;
}

}  // namespace templates::template_values

// The grouped two-decimal form of the engines' amounts (groupedAmount).
namespace templates::number_formatter {
QString format(double value);
}

}  // namespace kemora
