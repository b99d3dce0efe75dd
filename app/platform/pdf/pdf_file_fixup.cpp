/*
 * Takes a finished PDF apart by its cross-reference table, edits single objects and writes the
 * file again with a new table. The path runs from the end of the file backwards: `startxref` gives
 * the table, the table gives the object offsets, and the offsets cut the bytes into bodies. Page
 * objects get a new /MediaBox and, on request, Flate streams are stored inflated. Object numbers
 * never change, so references between objects and the copied trailer still hold; only offsets are
 * computed anew. A file-level mismatch gives an empty result, while a stream that can't be
 * inflated stays as it was.
 */
#include "app/platform/pdf/pdf_file_fixup.h"

#include <zlib.h>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace kemora::pdf::detail {

namespace {

// `offset` is the position in the input, used for sorting and cutting; output positions are kept
// apart in `offsets`.
struct Object {
    int number = 0;
    qsizetype offset = 0;
    QByteArray body;  // "N 0 obj … endobj\n"
};

// Inflates in 64 KB chunks. Corrupt or empty input gives nullopt; input that ends early with room
// left in the chunk gives the bytes decoded so far.
std::optional<QByteArray> inflateBytes(const QByteArray& in) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    zs.avail_in = uInt(in.size());
    QByteArray out;
    char chunk[65536];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.append(chunk, qsizetype(sizeof chunk - zs.avail_out));
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;  // truncated input
    }
    inflateEnd(&zs);
    return out;
}

// Fixed notation, because PDF numbers have no exponent form.
QByteArray number(double v) {
    return QByteArray::number(v, 'f', 6);
}

}  // namespace

QByteArray rewritePdf(const QByteArray& pdf, const std::vector<QSizeF>& pageSizes, bool inflate) {
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0) return {};
    bool ok = false;
    // Skips the 9 letters of the keyword and reads the next line: "startxref\n1234\n%%EOF" gives
    // 1234.
    const qsizetype xrefOffset = pdf.mid(sx + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xrefOffset <= 0 || xrefOffset >= sx || !pdf.mid(xrefOffset).startsWith("xref")) return {};

    // "xref\n0 N\n" then N lines of "oooooooooo ggggg n \n".
    qsizetype pos = pdf.indexOf('\n', xrefOffset) + 1;
    const qsizetype headerEnd = pdf.indexOf('\n', pos);
    const QList<QByteArray> head = pdf.mid(pos, headerEnd - pos).trimmed().split(' ');
    const int count = head.value(1).toInt(&ok);
    if (!ok || count <= 0) return {};
    pos = headerEnd + 1;
    std::vector<Object> objects;
    std::vector<bool> used(count, false);
    for (int i = 0; i < count; ++i) {
        const qsizetype end = pdf.indexOf('\n', pos);
        if (end < 0) return {};
        const QByteArray line = pdf.mid(pos, end - pos).trimmed();
        pos = end + 1;
        // The table starts at object 0, so the row index is the object number. Free rows leave
        // `used` false.
        if (line.endsWith('n')) {
            const qsizetype offset = line.left(10).toLongLong(&ok);
            if (!ok || offset <= 0 || offset >= xrefOffset) return {};
            used[i] = true;
            objects.push_back({i, offset, {}});
        }
    }
    const qsizetype trailerAt = pdf.indexOf("trailer", pos - 1);
    if (trailerAt < 0) return {};
    const QByteArray trailer = pdf.mid(trailerAt, sx - trailerAt);

    // The table is in number order, but a body ends where the next one in the file begins, so the
    // cut needs file order. The last body ends at the table.
    std::sort(objects.begin(), objects.end(), [](auto& a, auto& b) { return a.offset < b.offset; });
    if (objects.empty()) return {};
    for (size_t i = 0; i < objects.size(); ++i) {
        const qsizetype end = i + 1 < objects.size() ? objects[i + 1].offset : xrefOffset;
        objects[i].body = pdf.mid(objects[i].offset, end - objects[i].offset);
    }
    QHash<int, qsizetype> indexOf;
    for (size_t i = 0; i < objects.size(); ++i) indexOf.insert(objects[i].number, qsizetype(i));
    auto bodyOf = [&](int num) -> QByteArray {
        const auto it = indexOf.constFind(num);
        return it == indexOf.constEnd() ? QByteArray() : objects[*it].body;
    };

    // The lookahead keeps the page tree's /Pages nodes from counting as pages.
    static const QRegularExpression pageType(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[[^\\]]*\\]"));
    // The second group is filled only for a reference such as "/Length 12 0 R". A key like
    // /Length1 doesn't match, as a space must follow.
    static const QRegularExpression lengthKey(QStringLiteral("/Length\\s+(\\d+)(\\s+0\\s+R)?"));
    size_t pageIndex = 0;
    for (auto& o : objects) {
        const qsizetype streamAt = o.body.indexOf("stream");
        // Most objects are neither pages nor streams to inflate: they are passed over before their
        // dictionary is read as text.
        if (streamAt < 0 ? !o.body.contains("/Page") : !inflate) continue;
        const QByteArray dict = streamAt >= 0 ? o.body.left(streamAt) : o.body;
        // Latin-1 maps each byte to one character, so the text converts back without loss.
        const QString dictText = QString::fromLatin1(dict);
        if (streamAt < 0 && pageType.match(dictText).hasMatch()) {
            // Pages are matched to sizes in file order. Surplus pages are still counted, so the
            // check after the loop can reject the file.
            if (pageIndex < pageSizes.size()) {
                const QSizeF s = pageSizes[pageIndex];
                QString text = QString::fromLatin1(o.body);
                text.replace(mediaBox,
                             QStringLiteral("/MediaBox [0 0 %1 %2]")
                                 .arg(QString::fromLatin1(number(s.width())), QString::fromLatin1(number(s.height()))));
                o.body = text.toLatin1();
            }
            ++pageIndex;
            continue;
        }
        if (!inflate || streamAt < 0 || !dict.contains("/FlateDecode")) continue;
        const auto m = lengthKey.match(dictText);
        if (!m.hasMatch()) continue;
        qsizetype length = m.captured(1).toLongLong();
        // Here the number names another object holding the length: "12 0 obj\n345\nendobj" gives
        // 345.
        if (!m.captured(2).isEmpty()) {
            const QByteArray lenBody = bodyOf(int(length));
            const qsizetype objAt = lenBody.indexOf("obj");
            if (objAt < 0) continue;
            length = lenBody.mid(objAt + 3).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
            if (!ok) continue;
        }
        // Steps over the 6 letters of "stream" and its line end, which isn't part of the data.
        qsizetype dataAt = streamAt + 6;
        if (o.body.mid(dataAt, 2) == "\r\n")
            dataAt += 2;
        else if (o.body.mid(dataAt, 1) == "\n")
            dataAt += 1;
        if (length < 0 || dataAt + length > o.body.size()) continue;
        const auto plain = inflateBytes(o.body.mid(dataAt, length));
        if (!plain) continue;
        QString newDict = dictText;
        newDict.replace(QStringLiteral("/Filter /FlateDecode"), QString());
        // The length becomes a direct number, so an object that held it needs no update.
        newDict.replace(lengthKey, QStringLiteral("/Length %1").arg(plain->size()));
        o.body = newDict.toLatin1() + "stream\n" + *plain + "\nendstream\nendobj\n";
    }
    if (pageIndex != pageSizes.size()) return {};

    // Sized once: growing it object by object copied the whole file again and again.
    qsizetype bodies = 0;
    for (const auto& o : objects) bodies += o.body.size();
    QByteArray out;
    // Each table row takes exactly 20 bytes, as the format demands.
    out.reserve(objects.front().offset + bodies + 32 + qsizetype(count) * 20 + trailer.size() + 64);
    out += pdf.left(objects.front().offset);
    std::vector<qsizetype> offsets(count, 0);
    for (auto& o : objects) {
        // Must be taken before the body is appended, since edited bodies have shifted everything
        // after them.
        offsets[o.number] = out.size();
        out += o.body;
    }
    const qsizetype newXref = out.size();
    out += "xref\n0 " + QByteArray::number(count) + "\n";
    for (int i = 0; i < count; ++i) {
        if (used[i]) {
            char line[32];
            const int n = std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offsets[i]));
            out.append(line, n);
        } else {
            out += "0000000000 65535 f \n";
        }
    }
    out += trailer;
    out += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return out;
}

}  // namespace kemora::pdf::detail
