// The body shared by the scan result fuzzer and its corpus replay test: the text a camera scan hands
// back (a barcode's or a QR code's, any bytes the code held, read as UTF-8) as the screens take it, and
// the requests it then goes out in: the product search by SKU and the attendance punch.
//
// Beyond not crashing: a scan gives no code exactly when it holds nothing but spaces and control
// characters, or "-1"; a code is the scan's text without those around it, and gives itself again; in
// the search it is the one "sku" value (found by Qt's own URL parser, its bytes those of the code),
// beside "search" and no other key; in the punch's body it reads back as the "qrCode".
#pragma once

#include "app/data/api/services/product_services.h"
#include "app/helpers/barcode_scan_source.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void scanFail(const char* what, const QString& a = {}, const QString& b = {}) {
    std::fprintf(stderr, "scan result: %s [%s] [%s]\n", what, qPrintable(a.left(200)), qPrintable(b.left(200)));
    std::abort();
}

inline bool scanAround(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control;
}

inline void feedScanResult(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    const std::optional<QString> code = scannedCode(text);
    QString bare = text;
    while (!bare.isEmpty() && scanAround(bare.front())) bare.remove(0, 1);
    while (!bare.isEmpty() && scanAround(bare.back())) bare.chop(1);
    if (code.has_value() == (bare.isEmpty() || bare == QLatin1String("-1")))
        scanFail("a code of nothing, or none of a code", text);
    if (!code) return;
    if (*code != bare) scanFail("a code is not the scan's text without what surrounds it", text, *code);
    if (scannedCode(*code) != code) scanFail("a code read again is another", *code);

    const ApiPath path = ProductServices::searchPath(QString(), QString(), *code);
    if (!path.isValid()) scanFail("the search refused for its code", *code);
    const QUrl url(QStringLiteral("https://api.kemora.test/") + path.toString(), QUrl::StrictMode);
    if (!url.isValid()) scanFail("the search's address does not read", path.toString(), url.errorString());
    if (url.path() != QLatin1String("/product/search")) scanFail("the code changed the search's path", url.path());
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items.size() != 2 || items.at(0).first != QLatin1String("search") || !items.at(0).second.isEmpty() ||
        items.at(1).first != QLatin1String("sku"))
        scanFail("the code added or changed the search's keys", url.query());
    // Read back from the bytes sent: Qt's decoded form turns a noncharacter (U+7FFFF) into U+FFFD,
    // though the address carries it exactly.
    const QString sent = QUrlQuery(url).queryItemValue(QStringLiteral("sku"), QUrl::FullyEncoded);
    if (QByteArray::fromPercentEncoding(sent.toLatin1()) != code->toUtf8())
        scanFail("the search's SKU is not the code", *code, sent);

    const QJsonObject punch{{QStringLiteral("action"), QStringLiteral("Punch In")},
                            {QStringLiteral("qrCode"), *code},
                            {QStringLiteral("image"), QStringLiteral("hrm_attendance/p.jpg")}};
    const QJsonObject back = QJsonDocument::fromJson(QJsonDocument(punch).toJson(QJsonDocument::Compact)).object();
    if (back.value(QLatin1String("qrCode")).toString() != *code || back.size() != 3)
        scanFail("the punch's code reads back otherwise", *code);
}

}  // namespace kemora::fuzz
