// A page of varied products for the record readers' speed and agreement tests: from the product
// fixture, each product of another shape (optional keys dropped at random, keys the reader does not
// know, lists of other lengths, texts of several scripts), from a fixed seed.
#pragma once

#include "tests/app/data/models/record_checks.h"

#include <QDateTime>
#include <random>

namespace kemora::test {

// Texts of many scripts and lengths, so that no two products share their strings.
inline QString variedText(std::mt19937& rng, int word) {
    static const QString kWords[] = {QStringLiteral("Galaxy"),
                                     QStringLiteral("\u0d17\u0d3e\u0d32\u0d15\u0d4d"),
                                     QStringLiteral("Basmati"),
                                     QStringLiteral("\u0928\u092e\u0915"),
                                     QStringLiteral("Café crème"),
                                     QStringLiteral("Steel 304"),
                                     QStringLiteral("\"quoted\" \\ slash"),
                                     QStringLiteral("\u0bb5\u0bbe\u0bb4\u0bc8")};
    QString text;
    const int words = 1 + int(rng() % 6);
    for (int i = 0; i < words; ++i) {
        if (i) text += QLatin1Char(' ');
        text += kWords[(word + rng()) % std::size(kWords)];
    }
    return text + QStringLiteral(" %1").arg(word);
}

// One product of many shapes: optional keys dropped or kept at random, keys the reader does not know
// (kept as they came), lists of other lengths and nested records present or not. Key sets differ from
// product to product, so reading cannot lean on the layout of the one before.
inline QJsonObject variedProduct(const QJsonObject& base, std::mt19937& rng, int i) {
    QJsonObject product = base;
    static const QString kOptional[] = {QStringLiteral("name2"),
                                        QStringLiteral("description"),
                                        QStringLiteral("warranty"),
                                        QStringLiteral("brand"),
                                        QStringLiteral("unit"),
                                        QStringLiteral("taxScheme"),
                                        QStringLiteral("badges"),
                                        QStringLiteral("tags"),
                                        QStringLiteral("images"),
                                        QStringLiteral("hsnDescription"),
                                        QStringLiteral("taxId"),
                                        QStringLiteral("alertQuantity"),
                                        QStringLiteral("isFeatured"),
                                        QStringLiteral("variationLines"),
                                        QStringLiteral("locations"),
                                        QStringLiteral("updatedAt"),
                                        QStringLiteral("stockManagementMethod"),
                                        QStringLiteral("__v")};
    for (const QString& key : kOptional)
        if (rng() % 3 == 0) product.remove(key);
    product.insert(QStringLiteral("_id"), QStringLiteral("p%1").arg(i));
    product.insert(QStringLiteral("sku"), QStringLiteral("SKU-%1-%2").arg(i).arg(rng() % 100000));
    product.insert(QStringLiteral("name"), variedText(rng, i));
    if (product.contains(QStringLiteral("description")))
        product.insert(QStringLiteral("description"), variedText(rng, i + 7));
    product.insert(QStringLiteral("inStock"), double(rng() % 100000) / 8);
    product.insert(QStringLiteral("createdAt"),
                   QDateTime(QDate(2020 + int(rng() % 6), 1 + int(rng() % 12), 1 + int(rng() % 28)),
                             QTime(int(rng() % 24), int(rng() % 60), int(rng() % 60)), Qt::UTC)
                       .toString(Qt::ISODateWithMs));
    // keys of the server's own that the reader keeps as they came, in varied numbers and nesting
    for (int k = 0, extra = int(rng() % 4); k < extra; ++k) {
        const QString key = QStringLiteral("custom%1").arg(rng() % 40);
        if (rng() % 2)
            product.insert(key, QJsonObject{{QStringLiteral("label"), variedText(rng, k)},
                                            {QStringLiteral("value"), double(rng() % 1000)}});
        else
            product.insert(key, variedText(rng, k));
    }
    if (product.contains(QStringLiteral("locations"))) {
        QJsonArray locations;
        for (int l = 0, n = 1 + int(rng() % 5); l < n; ++l)
            locations.append(QJsonObject{{QStringLiteral("location"), QStringLiteral("loc%1").arg(rng() % 9)},
                                         {QStringLiteral("inStock"), double(rng() % 500)},
                                         {QStringLiteral("_id"), QStringLiteral("pl%1-%2").arg(i).arg(l)}});
        product.insert(QStringLiteral("locations"), locations);
    }
    if (product.contains(QStringLiteral("tags"))) {
        QJsonArray tags;
        for (int t = 0, n = int(rng() % 6); t < n; ++t) tags.append(variedText(rng, t));
        product.insert(QStringLiteral("tags"), tags);
    }
    if (rng() % 4 == 0) {  // a category nested one level less or with its own extra key
        QJsonObject category = product.value(QStringLiteral("category")).toObject();
        if (rng() % 2)
            category.remove(QStringLiteral("parentCategory"));
        else
            category.insert(QStringLiteral("color"),
                            QStringLiteral("#%1").arg(rng() % 0xffffff, 6, 16, QLatin1Char('0')));
        category.insert(QStringLiteral("name"), variedText(rng, i + 3));
        product.insert(QStringLiteral("category"), category);
    }
    return product;
}

inline QByteArray pageOfVariedProducts(int count) {
    QJsonObject base = fixtureObject(QStringLiteral("product.json"), QStringLiteral("data.comboLines.0.product"));
    base.remove(QStringLiteral("variations"));
    std::mt19937 rng(113);
    QJsonArray docs;
    for (int i = 0; i < count; ++i) docs.append(variedProduct(base, rng, i));
    const QJsonObject page{{QStringLiteral("totalPages"), 1}, {QStringLiteral("totalDocs"), count},
                           {QStringLiteral("docs"), docs},    {QStringLiteral("pageNo"), 0},
                           {QStringLiteral("from"), 1},       {QStringLiteral("to"), count},
                           {QStringLiteral("limit"), count}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

}  // namespace kemora::test
