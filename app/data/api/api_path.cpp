/*
 * Turns fixed path text, segments and query pairs into one percent-encoded relative address. Path
 * text is encoded as it is added, while query pairs stay raw in a list and are encoded only when
 * the string is made, so look-ups compare plain text. A dot segment or "#" only clears a validity
 * flag that nothing here sets again. The string is still built then, so callers must check the
 * flag before sending.
 */
#include "app/data/api/api_path.h"

#include <QUrl>

namespace kemora {

QueryParams& QueryParams::add(const QString& key, const QString& value) {
    // A repeated key is kept as a further pair: both are sent, and value() finds the earlier one.
    m_items.append({key, value});
    return *this;
}

QueryParams& QueryParams::add(const QString& key, qint64 value) {
    return add(key, QString::number(value));
}

QueryParams& QueryParams::addIfSet(const QString& key, const QString& value) {
    if (!value.isEmpty()) add(key, value);
    return *this;
}

QueryParams& QueryParams::append(const QueryParams& other) {
    m_items.append(other.m_items);
    return *this;
}

bool QueryParams::contains(const QString& key) const {
    for (const auto& item : m_items)
        if (item.first == key) return true;
    return false;
}

QString QueryParams::value(const QString& key) const {
    for (const auto& item : m_items)
        if (item.first == key) return item.second;
    // A missing key and a key with an empty value both read as empty; contains() tells them apart.
    return {};
}

QString QueryParams::toEncoded() const {
    QStringList parts;
    parts.reserve(m_items.size());
    for (const auto& [key, value] : m_items)
        parts << ApiPath::encodeQueryPart(key) + QLatin1Char('=') + ApiPath::encodeQueryPart(value);
    return parts.join(QLatin1Char('&'));
}

namespace {
bool isDotSegment(QStringView segment) {
    return segment == u"." || segment == u"..";
}
}  // namespace

ApiPath::ApiPath(FromLiteral, const char* fixed, std::size_t size) {
    QString path = QString::fromUtf8(fixed, qsizetype(size));
    // A fragment is never part of a request, and a dot segment would be folded away by URL
    // handling: neither belongs in a fixed path.
    if (path.contains(QLatin1Char('#'))) m_valid = false;
    QString fixedQuery;
    const qsizetype q = path.indexOf(QLatin1Char('?'));
    if (q >= 0) {
        fixedQuery = path.mid(q + 1);
        path.truncate(q);
    }
    while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    for (QStringView part : QStringView(path).split(QLatin1Char('/')))
        if (isDotSegment(part)) m_valid = false;
    // "/" is left as it is so the literal keeps its separators, but "%" is encoded: a literal must
    // be written unencoded, as "%20" would become "%2520".
    m_path = QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    if (fixedQuery.isEmpty()) return;
    for (const QString& pair : fixedQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c".
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            m_query.add(pair, QString());
        else
            m_query.add(pair.left(eq), pair.mid(eq + 1));
    }
}

ApiPath& ApiPath::segment(const QString& value) {
    // "." and ".." are dot segments that URL handling folds away (percent-encoding does not
    // survive it), so such a path could reach another resource: it is never sent.
    if (isDotSegment(value)) m_valid = false;
    if (!m_path.isEmpty() && !m_path.endsWith(QLatin1Char('/'))) m_path += QLatin1Char('/');
    // An empty value adds no text, so "delete/" stays "delete/".
    m_path += encodeSegment(value);
    return *this;
}

ApiPath& ApiPath::query(const QString& key, const QString& value) {
    m_query.add(key, value);
    return *this;
}

ApiPath& ApiPath::queryIfSet(const QString& key, const QString& value) {
    m_query.addIfSet(key, value);
    return *this;
}

ApiPath& ApiPath::query(const QueryParams& params) {
    m_query.append(params);
    return *this;
}

QString ApiPath::toString() const {
    if (m_query.isEmpty()) return m_path;
    return m_path + QLatin1Char('?') + m_query.toEncoded();
}

QString ApiPath::encodeSegment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString ApiPath::encodeQueryPart(const QString& value) {
    // "&", "=" and "+" are encoded too: "a+b" becomes "a%2Bb".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace kemora
