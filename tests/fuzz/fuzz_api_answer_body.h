// The body shared by the REST answer fuzzer and its corpus replay test. An input is the answer's
// Content-Type header, a line feed, then the body; the reader must not crash, it gives either a
// value or a reason, never both nor neither, and it gives what the plain way of reading gives. An
// answer the door keeps as text gives the members, the kind of "data" and the records (a list, a
// page of products) that the decoded tree gives.
#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/services/page_in_background.h"
#include "app/data/models/product_model.h"
#include "app/data/models/record_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

// The plain way of reading an answer, the door's reference: the body decoded as text in the charset
// its Content-Type names (UTF-8 when none or an unknown one is named), refused when it nests deeper
// than the record layer's cap, then read by Qt's parser as the one element of a list (so bare values read too).
inline std::optional<QJsonValue> referenceApiAnswer(const QByteArray& contentType, const QByteArray& body,
                                                    QString* error) {
    QByteArray charset;
    for (QByteArray param : contentType.split(';')) {
        param = param.trimmed();
        if (param.toLower().startsWith("charset=")) {
            charset = param.mid(8).trimmed();
            if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"'))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    QString text;
    QStringDecoder decoder(charset.constData());
    if (!charset.isEmpty() && decoder.isValid())
        text = decoder.decode(body);
    else
        text = QString::fromUtf8(body);
    const QByteArray utf8 = text.toUtf8();
    if (records::nestedDeeperThan(utf8, records::kMaxJsonTextDepth)) {
        *error =
            QStringLiteral("FormatException: the answer nests deeper than %1 levels").arg(records::kMaxJsonTextDepth);
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + utf8 + "]", &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("FormatException: %1 (at offset %2)")
                     .arg(parseError.errorString())
                     .arg(qMax(0, parseError.offset - 1));
        return std::nullopt;
    }
    if (!doc.isArray() || doc.array().size() != 1) {
        *error = QStringLiteral("FormatException: the answer is not one JSON value");
        return std::nullopt;
    }
    error->clear();
    // Qt files a key whose leading byte order mark it dropped where the mark would have sorted it,
    // so its objects are not in key order: the plain way's value is taken in order, by way of a
    // QVariant (another path than the door's own rebuilding).
    return QJsonValue::fromVariant(doc.array().at(0).toVariant());
}

inline QByteArray recordsText(const QList<ProductModel>& records) {
    QJsonArray array;
    for (const ProductModel& p : records) array.append(p.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

inline QByteArray pageText(const services::RecordPage<ProductModel>& page) {
    const Page<ProductModel>& p = page.page;
    return QByteArray::number(p.totalPages) + '/' + QByteArray::number(p.totalDocs) + '/' +
           QByteArray::number(p.perPage) + '/' + QByteArray::number(p.pageNo) + '/' + QByteArray::number(p.from) + '/' +
           QByteArray::number(p.to) + ' ' + QJsonDocument(page.fields.toJson()).toJson(QJsonDocument::Compact) + ' ' +
           recordsText(p.docs);
}

[[noreturn]] inline void keptOtherwise(const char* what) {
    std::fprintf(stderr, "answer kept as text reads otherwise than its tree: %s\n", what);
    std::abort();
}

inline void checkKeptAsText(const ApiAnswer& kept, const std::optional<QJsonValue>& reference) {
    if (!reference || !reference->isObject()) keptOtherwise("kept as text, yet not one object");
    QJsonObject members = reference->toObject();
    const QJsonValue data = members.take(QStringLiteral("data"));
    if (kept.text()->members != members) keptOtherwise("members");
    if (kept.memberType(QLatin1StringView("data")) != data.type()) keptOtherwise("the kind of \"data\"");
    if (kept.member(QLatin1StringView("data")) != data) keptOtherwise("\"data\"");
    const ApiAnswer tree(reference);
    if (data.isArray() && recordsText(services::readDataList<ProductModel>(kept)) !=
                              recordsText(services::readDataList<ProductModel>(tree)))
        keptOtherwise("the list's records");
    if (data.isObject() &&
        pageText(services::readDataPage<ProductModel>(kept)) != pageText(services::readDataPage<ProductModel>(tree)))
        keptOtherwise("the page");
}

inline void feedApiAnswer(const QByteArray& data) {
    const qsizetype lineEnd = data.indexOf('\n');
    const QByteArray contentType = lineEnd < 0 ? QByteArray() : data.left(lineEnd);
    const QByteArray body = lineEnd < 0 ? data : data.mid(lineEnd + 1);
    QString error;
    const std::optional<QJsonValue> value = decodeApiAnswer(contentType, body, &error);
    if (value.has_value() == !error.isEmpty()) {
        std::fprintf(stderr, "answer judged both or neither: value %d, error \"%s\"\n", int(value.has_value()),
                     qPrintable(error));
        std::abort();
    }
    QString referenceError;
    const std::optional<QJsonValue> reference = referenceApiAnswer(contentType, body, &referenceError);
    if (value != reference || error != referenceError) {
        std::fprintf(stderr, "answer read otherwise than the plain way: value %d / %d, error \"%s\" / \"%s\"\n",
                     int(value.has_value()), int(reference.has_value()), qPrintable(error), qPrintable(referenceError));
        std::abort();
    }
    const ApiAnswer kept = readApiAnswer(contentType, body, &error);
    if (kept.text()) checkKeptAsText(kept, reference);
}

}  // namespace kemora::fuzz
