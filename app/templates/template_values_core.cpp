#include "app/templates/template_values_core.h"

#include "app/data/models/account_model.h"
#include "app/data/models/money.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sale_pricing.h"
#include "app/data/models/transaction_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/ledger_helper.h"
#include "app/platform/toasts.h"

#include <QLocale>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace kemora::templates::template_values {

// ---- number forms -------------------------------------------------------------------------------------

namespace {

// QString::number is locale-independent and rounds on the exact binary value, an exact half away from
// zero (0.125 gives 0.13, 2.675 - really 2.67499… - gives 2.67).
QString twoDecimals(double value) {
    QString out = QString::number(value, 'f', 2);
    if (out == QLatin1String("-0.00")) out.remove(0, 1);  // a tiny negative is no negative amount
    return out;
}

bool isLarge(double value) {
    return !std::isfinite(value) || std::fabs(value) >= 1e21;
}

}  // namespace

QString groupedAmount(double value) {
    if (isLarge(value)) return shortestNumber(value);
    QString digits = twoDecimals(value);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative) digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    for (qsizetype at = point - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString fixed2(double value) {
    return isLarge(value) ? shortestNumber(value) : twoDecimals(value);
}

QString shortestNumber(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0.0) return QStringLiteral("0.0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e21 || magnitude < 1e-6) {
        // "1e+21", "1.5e-7": the shortest digits, then the exponent with its sign.
        QString text = QString::number(value, 'e', QLocale::FloatingPointShortest);
        const qsizetype e = text.indexOf(QLatin1Char('e'));
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const QChar sign = exponent.at(0);
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
        return mantissa + QLatin1Char('e') + sign + exponent;
    }
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QLatin1String(".0");
    return text;
}

QString countDigits(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// ---- dates --------------------------------------------------------------------------------------------

namespace {

QString formatted(const std::optional<QDateTime>& when, const char* pattern) {
    if (!when || !when->isValid()) return {};
    // The C locale keeps digits and the AM/PM marker English under any system locale.
    return QLocale::c().toString(when->toLocalTime(), QLatin1String(pattern));
}

}  // namespace

QString dateText(const std::optional<QDateTime>& when) {
    return formatted(when, "dd-MM-yyyy");
}
QString dateTimeText(const std::optional<QDateTime>& when) {
    return formatted(when, "dd-MM-yyyy h:mm AP");
}
QString timeText(const std::optional<QDateTime>& when) {
    return formatted(when, "h:mm AP");
}
QString jobSheetDateTimeText(const std::optional<QDateTime>& when) {
    return formatted(when, "dd-MM-yyyy  hh:mm AP");
}

// ---- substitution -------------------------------------------------------------------------------------

QString substitute(const QString& text, const ValueTable& values) {
    if (values.isEmpty() || !text.contains(QLatin1Char('$'))) return text;
    return PreparedValues(values).fill(text);
}

PreparedValues::PreparedValues(ValueTable values) : m_values(std::move(values)) {
    const QChar dollar(QLatin1Char('$'));
    m_keys.reserve(m_values.size());
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (it.key().startsWith(dollar)) m_keys.append(it.key());
    }
    std::sort(m_keys.begin(), m_keys.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

QString PreparedValues::fill(const QString& text) const {
    if (m_values.isEmpty() || !text.contains(QLatin1Char('$'))) return text;
    return fillAtDollars(text, [this](QStringView rest, QString& out) -> qsizetype {
        const auto hit =
            std::find_if(m_keys.cbegin(), m_keys.cend(), [&](const QString& key) { return rest.startsWith(key); });
        if (hit == m_keys.cend()) return 0;
        out += m_values.value(*hit);
        return hit->size();
    });
}

ValueKeys::ValueKeys(QList<QString> keys) : m_keys(std::move(keys)) {
    const QChar dollar(QLatin1Char('$'));
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].startsWith(dollar)) m_longestFirst.append(i);
    }
    // Of keys of one length at most one stands at a place, so their order among themselves is free.
    std::sort(m_longestFirst.begin(), m_longestFirst.end(),
              [this](qsizetype a, qsizetype b) { return m_keys[a].size() > m_keys[b].size(); });
}

LazyValues::LazyValues(const ValueKeys& keys, Make make)
    : m_keys(&keys), m_make(std::move(make)), m_made(keys.keys().size()) {}

QString LazyValues::fill(const QString& text) {
    const QList<QString>& keys = m_keys->keys();
    if (keys.isEmpty() || !text.contains(QLatin1Char('$'))) return text;
    const QList<qsizetype>& order = m_keys->longestFirst();
    return fillAtDollars(text, [&](QStringView rest, QString& out) -> qsizetype {
        const auto hit =
            std::find_if(order.cbegin(), order.cend(), [&](qsizetype key) { return rest.startsWith(keys[key]); });
        if (hit == order.cend()) return 0;
        std::optional<QString>& value = m_made[*hit];
        if (!value) value = m_make(*hit);
        out += *value;
        return keys[*hit].size();
    });
}

// ---- words --------------------------------------------------------------------------------------------

namespace {

const char* const kOnes[] = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
const char* const kScales[] = {"", "thousand", "million", "billion", "trillion", "quadrillion", "quintillion"};

QString belowHundred(int n) {
    if (n < 20) return QString::fromLatin1(kOnes[n]);
    QString out = QString::fromLatin1(kTens[n / 10]);
    if (n % 10) out += QLatin1Char(' ') + QString::fromLatin1(kOnes[n % 10]);
    return out;
}

QString belowThousand(int n, bool andAfterHundreds) {
    QString out;
    if (n >= 100) out = QString::fromLatin1(kOnes[n / 100]) + QLatin1String(" hundred");
    const int rest = n % 100;
    if (rest) {
        if (!out.isEmpty()) out += andAfterHundreds ? QLatin1String(" and ") : QLatin1String(" ");
        out += belowHundred(rest);
    }
    return out;
}

// Groups of three from the right, each with its scale word; zero gives no words.
QString wholeWords(quint64 n, bool andAfterHundreds) {
    QStringList groups;
    for (int scale = 0; n > 0; ++scale, n /= 1000) {
        const int group = static_cast<int>(n % 1000);
        if (!group) continue;
        QString words = belowThousand(group, andAfterHundreds);
        if (scale) words += QLatin1Char(' ') + QString::fromLatin1(kScales[scale]);
        groups.prepend(words);
    }
    return groups.join(QLatin1Char(' '));
}

struct Hundredths {
    bool negative = false;
    quint64 whole = 0;
    int cents = 0;
};

// Rounded to hundredths on the amount's shortest decimal form, so binary noise never shows.
Hundredths hundredthsOf(double amount) {
    const qint64 units = money::toUnits(amount, money::kDocumentPlaces);
    Hundredths h;
    h.negative = units < 0;
    const quint64 magnitude = h.negative ? static_cast<quint64>(-(units + 1)) + 1 : static_cast<quint64>(units);
    h.whole = magnitude / 100;
    h.cents = static_cast<int>(magnitude % 100);
    return h;
}

QString withSign(const Hundredths& h, const QString& words) {
    return h.negative && !words.isEmpty() ? QLatin1String("minus ") + words : words;
}

}  // namespace

QString convertAmountToWords(double amount, const CurrencyModel& currency) {
    const Hundredths h = hundredthsOf(amount);
    QString out;
    if (h.whole >= 1) {
        out = wholeWords(h.whole, true);
        const QString name = currency.name.value_or(QString());
        if (!name.isEmpty()) out += QLatin1Char(' ') + name + (h.whole > 1 ? QLatin1String("s") : QLatin1String(""));
    }
    if (h.cents > 0) {
        if (!out.isEmpty()) out += QLatin1String(" and ");
        out += wholeWords(static_cast<quint64>(h.cents), true);
        const QString unit = currency.smallestUnitName.value_or(QString());
        if (!unit.isEmpty()) {
            out += QLatin1Char(' ') + unit;
            if (h.cents > 1 && unit.compare(QLatin1String("paisa"), Qt::CaseInsensitive) != 0) out += QLatin1Char('s');
        }
    }
    return withSign(h, out);
}

QString amountInCommaWords(double amount) {
    const Hundredths h = hundredthsOf(amount);
    QString out = wholeWords(h.whole, true);
    if (h.cents > 0) {
        // The digits after the point as written: .5 is "five", .25 "twenty five"; a leading zero is
        // spoken (.05 is "zero five"), so that .05 never reads like .5.
        const QString cents = h.cents % 10 == 0 ? QString::fromLatin1(kOnes[h.cents / 10])
                              : h.cents < 10    ? QLatin1String("zero ") + QString::fromLatin1(kOnes[h.cents])
                                                : belowHundred(h.cents);
        out += (out.isEmpty() ? QLatin1String("zero comma ") : QLatin1String(" comma ")) + cents;
    }
    return withSign(h, out);
}

// ---- the UPI payment link -------------------------------------------------------------------------------

std::optional<QString> upiPaymentLink(const std::optional<QString>& upiId, const QString& payee, double amount,
                                      const QString& invoiceNo, const QString& note) {
    if (!upiId || upiId->trimmed().isEmpty()) return std::nullopt;
    // "@" is kept as it is: it is legal in a query and is how every UPI id reads.
    const auto encoded = [](const QString& value) -> QString {
        return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("@")));
    };
    return QLatin1String("upi://pay?pa=") + encoded(*upiId) + QLatin1String("&pn=") + encoded(payee) +
           QLatin1String("&am=") + encoded(shortestNumber(amount)) + QLatin1String("&tr=") + encoded(invoiceNo) +
           QLatin1String("&tn=") + encoded(note) + QLatin1String("&cu=INR");
}

QString upiMissingWarning() {
    return QStringLiteral("Please add upi id in settings");
}

bool UpiNotice::paymentLinkMissing(const QString& nodeValue, const TemplateSession& session) {
    if (!nodeValue.contains(QLatin1String(kPaymentLinkKey))) return false;
    if (session.upiId && !session.upiId->trimmed().isEmpty()) return false;
    if (!m_warned) {
        m_warned = true;
        snackbarV2(AlertType::warning, upiMissingWarning());
    }
    return true;
}

// ---- rows every document kind fills alike ------------------------------------------------------------

QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

QString locationOrBusinessName(const std::optional<QString>& documentLocation, const TemplateSession& session) {
    if (documentLocation && session.location.id && *documentLocation == *session.location.id) {
        return textOf(session.location.name);
    }
    return textOf(session.business.name);
}

void addLocationRows(ValueTable& values, const TemplateSession& session, bool withPhone) {
    const location_model::Address* address = session.location.address.get();
    const auto field = [address](std::optional<QString> location_model::Address::*member) {
        return address ? textOf(address->*member) : QString();
    };
    values.insert(QStringLiteral("$buildingNo"), field(&location_model::Address::buildingNo));
    values.insert(QStringLiteral("$address1"), field(&location_model::Address::address1));
    values.insert(QStringLiteral("$address2"), field(&location_model::Address::address2));
    values.insert(QStringLiteral("$landmark"), field(&location_model::Address::landmark));
    values.insert(QStringLiteral("$pinCode"),
                  address && address->pincode ? QString::number(*address->pincode) : QString());
    values.insert(QStringLiteral("$stateName"), field(&location_model::Address::state));
    values.insert(QStringLiteral("$stateCode"), field(&location_model::Address::stateCode));
    values.insert(QStringLiteral("$gstInUin"), textOf(session.business.gstin));
    if (withPhone) values.insert(QStringLiteral("$phoneNumber"), textOf(session.location.contactNo));
}

void addAccountRows(ValueTable& values, const QString& prefix, const account_model::AccountModel* account,
                    const QStringList& suffixes) {
    const account_model::Address* address = account ? account->address.get() : nullptr;
    const auto addressField = [address](std::optional<QString> account_model::Address::*member) {
        return address ? textOf(address->*member) : QString();
    };
    for (const QString& suffix : suffixes) {
        QString value;
        if (suffix == QLatin1String("Name"))
            value = account ? textOf(account->name) : QString();
        else if (suffix == QLatin1String("PhoneNumber"))
            value = account ? textOf(account->phone) : QString();
        else if (suffix == QLatin1String("Uid"))
            value = account ? textOf(account->uId) : QString();
        else if (suffix == QLatin1String("CustomUid") || suffix == QLatin1String("CustomId"))
            value = account ? textOf(account->customId) : QString();
        else if (suffix == QLatin1String("GstInUin"))
            value = account ? textOf(account->gstin) : QString();
        else if (suffix == QLatin1String("Address"))
            value = addressField(&account_model::Address::address);
        else if (suffix == QLatin1String("Address2"))
            value = addressField(&account_model::Address::address2);
        else if (suffix == QLatin1String("StateName"))
            value = addressField(&account_model::Address::state);
        else if (suffix == QLatin1String("StateCode"))
            value = addressField(&account_model::Address::stateCode);
        else if (suffix == QLatin1String("CountryName"))
            value = addressField(&account_model::Address::country);
        else if (suffix == QLatin1String("Pincode") || suffix == QLatin1String("PinCode"))
            value = address && address->pinCode ? QString::number(*address->pinCode) : QString();
        values.insert(prefix + suffix, value);
    }
}

QString paymentMethods(const std::optional<bool>& isPaid,
                       const std::optional<QList<transaction_model::TransactionModel>>& lines) {
    if (!isPaid.value_or(false) || !lines || lines->isEmpty()) return {};
    QStringList names;
    for (const transaction_model::TransactionModel& line : *lines) names << textOf(line.name);
    return names.join(QLatin1String(", "));
}

// ---- vouchers -----------------------------------------------------------------------------------------

bool isVoucherType(const std::optional<QString>& type, const char* lowerCaseWord) {
    return type && type->compare(QLatin1String(lowerCaseWord), Qt::CaseInsensitive) == 0;
}

QString voucherTitle(const std::optional<QString>& type) {
    QString word;
    if (isVoucherType(type, "payment"))
        word = QStringLiteral("Payment");
    else if (isVoucherType(type, "receipt"))
        word = QStringLiteral("Receipt");
    else if (isVoucherType(type, "journal"))
        word = QStringLiteral("Journal");
    return word + QLatin1String(" Voucher");
}

QString payeeAccount(const voucher_model::VoucherModel& voucher) {
    const bool payment = isVoucherType(voucher.type, "payment");
    if (!payment && !isVoucherType(voucher.type, "receipt")) return {};
    const account_model::AccountModel* account = nullptr;
    if (voucher.transactionLines && !voucher.transactionLines->isEmpty()) {
        const transaction_model::TransactionModel& first = voucher.transactionLines->first();
        account = payment ? first.from.get() : first.to.get();
    }
    const bool bank = account && account->type == QLatin1String("Bank Accounts");
    return bank ? QStringLiteral("Bank") : QStringLiteral("Cash");
}

std::optional<bool> voucherLineSide(const transaction_model::TransactionModel& line,
                                    const std::optional<QString>& voucherType) {
    const account_model::AccountModel* own = isVoucherType(voucherType, "payment") ? line.to.get() : line.from.get();
    return ledger_helpers::getTransactionTypeWithTransaction(line, own ? textOf(own->id) : QString());
}

ValueTable voucherLineValues(const voucher_model::VoucherModel& voucher,
                             const transaction_model::TransactionModel& line, qint64 serial) {
    // The line's own account: the party paid (a payment's "to"), else its "from"; a journal line as
    // the journal form sends it names its account under "to" alone.
    const account_model::AccountModel* payee = isVoucherType(voucher.type, "payment") ? line.to.get()
                                               : line.from                            ? line.from.get()
                                                                                      : line.to.get();
    const std::optional<bool> side = voucherLineSide(line, voucher.type);
    const QString amount = line.amount ? fixed2(*line.amount) : QString();
    return {
        {QStringLiteral("$sNo"), QString::number(serial)},
        {QStringLiteral("$payee"), payee ? textOf(payee->name) : QString()},
        {QStringLiteral("$debitAmount"), side == false ? amount : QString()},
        {QStringLiteral("$creditAmount"), side == true ? amount : QString()},
        {QStringLiteral("$narration"), textOf(line.narration)},
    };
}

// ---- item lines ----------------------------------------------------------------------------------------

double lineRate(const sale_model::ItemLine& line) {
    return sale_pricing::productTaxRate(line.product.get());
}

double lineRate(const purchase_model::ItemLine& line) {
    return sale_pricing::productTaxRate(line.product.get());
}

}  // namespace kemora::templates::template_values

namespace kemora::templates::number_formatter {
QString format(double value) {
    return templates::template_values::groupedAmount(value);
}
}  // namespace kemora::templates::number_formatter
