/*
 * Builds the cleaned name one character at a time, then trims its end.
 */
#include "app/helpers/filename_santizer.h"

namespace kemora {

QString sanitizeFilename(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString out;
    out.reserve(name.size());
    // One underscore replaces each forbidden character, so "a/b: ." becomes "a_b_ ." and, once
    // trimmed, "a_b_".
    for (const QChar c : name) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        out += (control || forbidden.contains(c)) ? QLatin1Char('_') : c;
    }
    while (!out.isEmpty() && (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(' ')))) out.chop(1);
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..")) return QStringLiteral("_");
    return out;
}

}  // namespace kemora
