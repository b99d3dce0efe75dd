// A REST path relative to the base, built so that data can never change its shape: the fixed
// text is the program's own, while every segment and query value taken from records or typing is
// percent-encoded, and query keys keep the order in which they were added. A typed
// "x&location=…" therefore arrives as one value and never adds a key.
//
// The fixed text can only be a string literal: text put together at run time (a QString, a
// `const char*`, `"delete/" + id`) does not compile, so an id reaches a path only through
// `segment()`. A literal holding "#" or a "." / ".." segment makes the path invalid.
//
//   ApiPath("repair/jobsheet/delete/").segment(id)
//   ApiPath("task/get/all").query(params)            // params: QueryParams built by a controller
//   ApiPath("landed-cost/get").query(params).query("location", locationId)
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstddef>

namespace kemora {

class QueryParams {
public:
    // Adds the key even when the value is empty ("key=").
    QueryParams& add(const QString& key, const QString& value);
    QueryParams& add(const QString& key, qint64 value);
    // Adds the key only when the value is not empty (the usual rule of the list queries).
    QueryParams& addIfSet(const QString& key, const QString& value);
    QueryParams& append(const QueryParams& other);

    bool isEmpty() const { return m_items.isEmpty(); }
    bool contains(const QString& key) const;
    QString value(const QString& key) const;  // the first value of `key`, unencoded
    const QList<QPair<QString, QString>>& items() const { return m_items; }

    // "k=v&k2=v2", keys and values percent-encoded.
    QString toEncoded() const;

private:
    QList<QPair<QString, QString>> m_items;
};

class ApiPath {
public:
    // `fixed` is a literal such as "repair/status/get/all" or "stockTransfer?"; a trailing "?" is
    // dropped, and a fixed query after "?" ("x?type=sale") is kept as keys and values. Implicit,
    // so that `ApiReq::get("brand")` reads as the request it is.
    template <std::size_t N>
    ApiPath(const char (&fixed)[N])  // NOLINT(google-explicit-constructor)
        : ApiPath(FromLiteral{}, fixed, N - 1) {}
    // A writable buffer is not program text.
    template <std::size_t N>
    ApiPath(char (&fixed)[N]) = delete;

    // Appends one path segment, encoded whole ("/" included). A "/" is put before it unless the
    // path already ends with one.
    ApiPath& segment(const QString& value);
    ApiPath& query(const QString& key, const QString& value);
    ApiPath& queryIfSet(const QString& key, const QString& value);
    ApiPath& query(const QueryParams& params);

    // False when a segment was "." or "..", or the fixed text held "#" or a dot segment; the
    // REST client refuses such a path unsent.
    bool isValid() const { return m_valid; }
    const QString& encodedPath() const { return m_path; }
    const QueryParams& params() const { return m_query; }
    // The encoded relative path with its query, no leading "/".
    QString toString() const;

    static QString encodeSegment(const QString& value);
    static QString encodeQueryPart(const QString& value);

private:
    struct FromLiteral {};
    ApiPath(FromLiteral, const char* fixed, std::size_t size);

    QString m_path;  // encoded
    QueryParams m_query;
    bool m_valid = true;
};

}  // namespace kemora
