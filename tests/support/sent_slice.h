// A request body exactly as it was sent, less the parts a test does not pin: the values under some
// keys (the day of a run, records written by their own models) are cut out of the raw text and
// replaced by "~", so what a form itself wrote is compared byte for byte.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace kemora::test {

namespace sent_detail {

// The end (one past) of the JSON value that starts at `from`; -1 when it never closes.
inline qsizetype valueEnd(const QByteArray& body, qsizetype from) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < body.size(); ++i) {
        const char ch = body.at(i);
        if (inString) {
            if (ch == '\\')
                ++i;
            else if (ch == '"') {
                inString = false;
                if (depth == 0) return i + 1;
            }
            continue;
        }
        if (ch == '"')
            inString = true;
        else if (ch == '[' || ch == '{')
            ++depth;
        else if (ch == ']' || ch == '}') {
            if (depth == 0) return i;  // a bare value ends where its object does
            if (--depth == 0) return i + 1;
        } else if (ch == ',' && depth == 0)
            return i;
    }
    return -1;
}

}  // namespace sent_detail

// `body` with the value of every `"key":` of `keys`, at any depth, replaced by "~".
inline QByteArray sentMasked(QByteArray body, const QByteArrayList& keys) {
    for (const QByteArray& key : keys) {
        const QByteArray marker = '"' + key + "\":";
        for (qsizetype at = body.indexOf(marker); at >= 0; at = body.indexOf(marker, at + 1)) {
            const qsizetype from = at + marker.size();
            const qsizetype end = sent_detail::valueEnd(body, from);
            if (end < 0) return {};
            body.replace(from, end - from, "\"~\"");
        }
    }
    return body;
}

}  // namespace kemora::test
