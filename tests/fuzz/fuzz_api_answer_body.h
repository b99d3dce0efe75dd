// The body shared by the REST answer fuzzer and its corpus replay test. An input is the answer's
// Content-Type header, a line feed, then the body; the reader must not crash, and it gives either a
// value or a reason, never both nor neither.
#pragma once

#include "app/data/api/base_api.h"

#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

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
}

}  // namespace kemora::fuzz
