/*
 * Checks a package's directory up front and unpacks its parts one at a time from the bytes held in
 * memory. open() finds the end record, walks the directory entries and keeps them by name; read()
 * looks a name up there, finds the data through the part's local header, and copies or inflates
 * it. The running total of unpacked bytes is shared by all reads and reset only by open().
 * Failures go through fail(), which stores the message.
 */
#include "app/platform/spreadsheet/zip_reader.h"

#include <zlib.h>
#include <QByteArrayView>
#include <QtEndian>
#include <algorithm>

namespace kemora {

namespace {

constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr qsizetype kEndSize = 22;
constexpr qsizetype kEntrySize = 46;
constexpr qsizetype kLocalSize = 30;

// Neither this nor u32() checks bounds, so callers first make sure the bytes are there.
quint16 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

QString damaged() {
    return QStringLiteral("The workbook is damaged");
}
QString zip64Message() {
    return QStringLiteral("The workbook is a zip64 package, which cannot be imported; save it again as xlsx");
}

}  // namespace

bool ZipReader::fail(const QString& message) {
    m_error = message;
    return false;
}

bool ZipReader::open(QByteArray package, const Limits& limits) {
    m_package = std::move(package);
    m_limits = limits;
    m_entries.clear();
    m_total = 0;
    m_error.clear();
    const QByteArray& b = m_package;
    const qsizetype n = b.size();
    if (n < kEndSize) return fail(QStringLiteral("The file is not an xlsx workbook"));

    // The end record sits in the last 22 bytes plus a comment of at most 65535.
    // Searched for by its signature, the nearest to the end first.
    qsizetype end = -1;
    const QByteArrayView signature("PK\x05\x06", 4);  // 0x06054b50, little-endian
    const qsizetype lowest = std::max<qsizetype>(0, n - kEndSize - 0xFFFF);
    // The at > 0 test guards the next search: a start of -1 would mean the end of the array, and
    // the loop would begin again.
    for (qsizetype at = QByteArrayView(b).lastIndexOf(signature, n - kEndSize); at >= lowest;
         at = at > 0 ? QByteArrayView(b).lastIndexOf(signature, at - 1) : -1) {
        // A match counts only when its comment length leads exactly to the end of the file, so a
        // chance signature is passed over unless its length fits too. In 1000 bytes without a
        // comment the record sits at 978.
        if (at + kEndSize + u16(b, at + 20) == n) {
            end = at;
            break;
        }
    }
    if (end < 0) return fail(QStringLiteral("The file is not an xlsx workbook"));
    if (end >= 20 && u32(b, end - 20) == kZip64Locator) return fail(zip64Message());
    const quint16 disk = u16(b, end + 4), directoryDisk = u16(b, end + 6);
    const quint16 count = u16(b, end + 10);
    const quint32 directorySize = u32(b, end + 12), directoryOffset = u32(b, end + 16);
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) return fail(zip64Message());
    if (disk != 0 || directoryDisk != 0)
        return fail(QStringLiteral("The workbook spans several files and cannot be imported"));
    if (count > m_limits.maxEntries) return fail(QStringLiteral("The workbook has too many parts"));
    // Added in 64 bits, as the sum of two 32-bit values could wrap and pass.
    if (qint64(directoryOffset) + directorySize > end) return fail(damaged());

    qsizetype at = directoryOffset;
    for (int i = 0; i < count; ++i) {
        if (at + kEntrySize > end || u32(b, at) != kDirectoryEntry) return fail(damaged());
        Entry e;
        e.flags = u16(b, at + 8);
        e.method = u16(b, at + 10);
        e.crc = u32(b, at + 16);
        e.packedSize = u32(b, at + 20);
        e.size = u32(b, at + 24);
        const quint16 nameLength = u16(b, at + 28), extraLength = u16(b, at + 30), commentLength = u16(b, at + 32);
        e.localOffset = u32(b, at + 42);
        // Entries vary in length: a 19-byte name with no extra field or comment puts the next
        // entry 46 + 19 = 65 bytes on.
        const qsizetype next = at + kEntrySize + nameLength + extraLength + commentLength;
        if (next > end) return fail(damaged());
        if (e.packedSize == 0xFFFFFFFF || e.size == 0xFFFFFFFF || e.localOffset == 0xFFFFFFFF)
            return fail(zip64Message());
        // Bit 11: the name is UTF-8; otherwise the names xlsx uses are plain ASCII anyway.
        const QByteArray rawName = b.mid(at + kEntrySize, nameLength);
        const QString name = (e.flags & 0x800) ? QString::fromUtf8(rawName) : QString::fromLatin1(rawName);
        // Of two entries with the same name, the later one replaces the earlier.
        m_entries.insert(name, e);
        at = next;
    }
    return true;
}

// An earlier error stays in place when a later read succeeds, so go by the returned optional and
// not by error().
std::optional<QByteArray> ZipReader::read(const QString& name) {
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd()) {
        fail(QStringLiteral("The workbook is incomplete (%1 is missing)").arg(name));
        return std::nullopt;
    }
    const Entry& e = *it;
    if (e.flags & 0x41) {  // bit 0: encrypted, bit 6: strong encryption
        fail(QStringLiteral("The workbook is protected with a password; remove the password and import it again"));
        return std::nullopt;
    }
    if (e.method != 0 && e.method != 8) {
        fail(QStringLiteral("The workbook is packed in a way that cannot be read (method %1); save it again as xlsx")
                 .arg(e.method));
        return std::nullopt;
    }
    const QByteArray& b = m_package;
    const qint64 local = e.localOffset;
    if (local + kLocalSize > b.size() || u32(b, local) != kLocalHeader) {
        fail(damaged());
        return std::nullopt;
    }
    // The local header has its own name and extra lengths, which may differ from those in the
    // directory, so the start of the data is worked out from these.
    const qint64 data = local + kLocalSize + u16(b, local + 26) + u16(b, local + 28);
    if (data + qint64(e.packedSize) > b.size()) {
        fail(damaged());
        return std::nullopt;
    }
    const auto* packed = reinterpret_cast<const Bytef*>(b.constData() + data);

    // A part that says it is larger than the caps is refused before anything is inflated.
    if (qint64(e.size) > m_limits.maxPartBytes || m_total + qint64(e.size) > m_limits.maxTotalBytes) {
        fail(tooLargeMessage());
        return std::nullopt;
    }
    QByteArray out;
    out.reserve(qsizetype(e.size));
    bool overDeclared = false;
    // Counts the bytes really produced against the part's declared size and both caps.
    auto grow = [&](qint64 more) {
        // With 100,000 bytes declared, a first chunk of 65,536 passes; a second of 40,000 would
        // make 105,536 and is refused before m_total changes.
        if (out.size() + more > qint64(e.size)) {
            overDeclared = true;
            return false;
        }
        // Added for good, even when the part fails later, and again each time the same part is
        // read.
        m_total += more;
        return out.size() + more <= m_limits.maxPartBytes && m_total <= m_limits.maxTotalBytes;
    };
    const auto refuseGrowth = [&] {
        fail(overDeclared
                 ? QStringLiteral("The workbook is damaged (%1 unpacks to more than the %L2 bytes it declares)")
                       .arg(name)
                       .arg(e.size)
                 : tooLargeMessage());
    };
    if (e.method == 0) {
        if (!grow(e.packedSize)) {
            refuseGrowth();
            return std::nullopt;
        }
        out = QByteArray(reinterpret_cast<const char*>(packed), e.packedSize);
    } else {
        z_stream z{};
        // Negative window bits select raw deflate, the form zip uses, without a zlib header or
        // checksum.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
            fail(damaged());
            return std::nullopt;
        }
        z.next_in = const_cast<Bytef*>(packed);
        z.avail_in = e.packedSize;
        char chunk[65536];
        int rc = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) break;
            const qint64 produced = qint64(sizeof chunk) - z.avail_out;
            // Counted before it is appended, so out never grows beyond the limits. Once
            // inflateInit2() has succeeded, each way out has to call inflateEnd().
            if (!grow(produced)) {
                inflateEnd(&z);
                refuseGrowth();
                return std::nullopt;
            }
            out.append(chunk, produced);
            // Z_OK with no output and no input left could repeat without end, so it is turned into
            // an error that leaves the loop.
            if (rc == Z_OK && produced == 0 && z.avail_in == 0) rc = Z_DATA_ERROR;  // input ended early
        } while (rc == Z_OK);
        inflateEnd(&z);
        if (rc != Z_STREAM_END) {
            fail(damaged());
            return std::nullopt;
        }
    }
    // Checked over the unpacked bytes, for stored and inflated parts alike, against the
    // directory's value.
    if (crc32(0, reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size())) != e.crc) {
        fail(damaged());
        return std::nullopt;
    }
    return out;
}

}  // namespace kemora
