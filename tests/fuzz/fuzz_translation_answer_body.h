// The body shared by the translation answer fuzzer and its corpus replay test: the translation
// service's answer becomes a product's second name. The input is the answer's body.
//
// Beyond not crashing:
// - a text read is one line: not blank, no blanks around it, no control character or line break,
//   no longer than a name is taken;
// - it is only ever read from a JSON object of the answer's size bound;
// - the text read, answered again, reads as itself (what the field shows is what a second
//   translation of the same answer would give).
#pragma once

#include "app/platform/translator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void translationFail(const char* what, const QString& text) {
    std::fprintf(stderr, "translation answer: %s [%s]\n", what, qPrintable(text.left(200)));
    std::abort();
}

inline void feedTranslationAnswer(const QByteArray& data) {
    const std::optional<QString> read = readTranslationAnswer(data);
    if (!read) return;
    const QString& text = *read;
    if (text.isEmpty() || text.trimmed() != text) translationFail("a text blank or with blanks around it", text);
    if (text.size() > kMaxTranslatedLength) translationFail("a text longer than a name", text);
    for (QChar c : text) {
        const QChar::Category kind = c.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph)
            translationFail("a control character or a line break kept", text);
    }
    if (data.size() > kMaxTranslationAnswerBytes) translationFail("a text read from an answer over the bound", text);
    if (!QJsonDocument::fromJson(data).isObject())
        translationFail("a text read from an answer that is no object", text);
    const QByteArray again =
        QJsonDocument(QJsonObject{{QStringLiteral("translatedText"), text}}).toJson(QJsonDocument::Compact);
    if (readTranslationAnswer(again) != read) translationFail("a text answered again reads as another", text);
}

}  // namespace kemora::fuzz
