/*
 * Follows the sector chains of a compound file to gather its workbook streams, then scans their
 * records for declared sheet sizes and shared string counts, without building any cells.
 * CompoundFile::open() has to succeed first: it loads the FAT, then the directory and the mini
 * FAT, which are reached through it. streams() picks directory entries by name and joins their
 * sectors, and declaredSizesOf() steps through the joined bytes. A chain that cannot be followed
 * gives no answer at all instead of a partial one.
 */
#include "app/platform/spreadsheet/xls_declared_sizes.h"

#include <QString>
#include <QtEndian>
#include <vector>

namespace kemora {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNoStream = 0xFFFFFFFF;

// Holds a reference to the caller's bytes, so those must outlive it. Call streams() only after
// open() has returned true, since it dereferences the directory that open() loads.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& file) : m_file(file) {}

    bool open() {
        // u16() and u32() do no bounds check, so this size test is what keeps the fixed header
        // reads below inside the file.
        if (m_file.size() < 512 || !m_file.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return false;
        const quint16 shift = u16(30);
        if (shift != 9 && shift != 12) return false;
        m_sectorSize = 1u << shift;
        const quint16 miniShift = u16(32);
        if (miniShift != 6) return false;
        m_miniCutoff = u32(56);
        // The FAT's sectors: 109 in the header, the rest in a chain of DIFAT sectors.
        const quint32 fatSectors = u32(44);
        // Caps the FAT at what the file could hold before the list grows: 10,240 bytes in 512-byte
        // sectors allow 20 + 1 = 21 entries.
        if (fatSectors > quint32(m_file.size() / m_sectorSize) + 1) return false;
        std::vector<quint32> fatList;
        for (quint32 i = 0; i < 109 && fatList.size() < fatSectors; ++i) fatList.push_back(u32(76 + 4 * i));
        quint32 difat = u32(68);
        const quint32 perDifat = m_sectorSize / 4 - 1;
        for (quint32 steps = 0; fatList.size() < fatSectors; ++steps) {
            if (difat >= kEndOfChain || steps > fatSectors || !sectorInFile(difat)) return false;
            const qint64 at = sectorOffset(difat);
            for (quint32 i = 0; i < perDifat && fatList.size() < fatSectors; ++i) fatList.push_back(u32(at + 4 * i));
            difat = u32(at + 4 * qint64(perDifat));
        }
        m_fat.reserve(fatList.size() * (m_sectorSize / 4));
        for (const quint32 s : fatList) {
            if (!sectorInFile(s)) return false;
            const qint64 at = sectorOffset(s);
            for (quint32 i = 0; i < m_sectorSize / 4; ++i) m_fat.push_back(u32(at + 4 * i));
        }
        m_directory = chain(u32(48), m_fat, m_sectorSize, [this](quint32 s) { return sectorInFile(s); });
        if (!m_directory) return false;
        // The mini stream: the root entry's stream, read through the mini FAT.
        const std::optional<QByteArray> root = entry(0);
        if (!root || quint8(root->at(66)) != 5) return false;
        m_miniStreamStart = qFromLittleEndian<quint32>(root->constData() + 116);
        if (const quint32 miniFatStart = u32(60); miniFatStart < kEndOfChain) {
            const auto miniFatBytes = readChain(miniFatStart, 0);
            if (!miniFatBytes) return false;
            for (qsizetype i = 0; i + 4 <= miniFatBytes->size(); i += 4)
                m_miniFat.push_back(qFromLittleEndian<quint32>(miniFatBytes->constData() + i));
        }
        return true;
    }

    // The streams of every directory entry named `name`, in directory order (streams, not storages);
    // nothing when one of them cannot be read.
    std::optional<QList<QByteArray>> streams(const QString& name) {
        QList<QByteArray> found;
        const qsizetype entries = m_directory->size() / 128;
        for (qsizetype i = 0; i < entries; ++i) {
            const std::optional<QByteArray> e = entry(i);
            if (!e || quint8(e->at(66)) != 2) continue;
            const quint16 nameBytes = qFromLittleEndian<quint16>(e->constData() + 64);
            if (nameBytes < 2 || nameBytes > 64) continue;
            QString entryName;
            // The stored length counts the closing null: "Book" has 10 bytes, so c runs 0, 2, 4, 6
            // and yields four characters.
            for (int c = 0; c + 2 < nameBytes; c += 2)
                entryName += QChar(qFromLittleEndian<quint16>(e->constData() + c));
            if (entryName.compare(name, Qt::CaseInsensitive) != 0) continue;
            const quint32 start = qFromLittleEndian<quint32>(e->constData() + 116);
            const quint32 size = qFromLittleEndian<quint32>(e->constData() + 120);
            // Streams below the cutoff live in the mini stream: with a cutoff of 4096, 4095 bytes
            // go through readMini() and 4096 through readChain().
            std::optional<QByteArray> bytes = size < m_miniCutoff ? readMini(start, size) : readChain(start, size);
            if (!bytes) return std::nullopt;
            found.append(std::move(*bytes));
        }
        return found;
    }

private:
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(m_file.constData() + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(m_file.constData() + at); }
    // Sector 0 follows the header, which takes up one whole sector: with 512-byte sectors, sector
    // 3 starts at 4 * 512 = 2048.
    qint64 sectorOffset(quint32 s) const { return qint64(s + 1) * m_sectorSize; }
    // Testing s first keeps s + 1 in sectorOffset() from wrapping to 0 for 0xFFFFFFFF.
    bool sectorInFile(quint32 s) const { return s < kEndOfChain && sectorOffset(s) + m_sectorSize <= m_file.size(); }

    std::optional<QByteArray> entry(qsizetype i) const {
        if ((i + 1) * 128 > m_directory->size()) return std::nullopt;
        return m_directory->mid(i * 128, 128);
    }

    // The sectors of a chain through `table`, each `unit` bytes, joined; a loop or a sector that
    // `valid` refuses ends it as damaged.
    template <typename Valid>
    std::optional<QByteArray> chain(quint32 start, const std::vector<quint32>& table, quint32 unit, Valid valid,
                                    const QByteArray* from = nullptr) const {
        QByteArray out;
        const std::size_t most = table.size();
        std::size_t steps = 0;
        for (quint32 s = start; s != kEndOfChain; s = table[s]) {
            // The range test comes first because the loop's step reads table[s]. More steps than
            // the table has entries mean that some sector came up twice.
            if (s >= table.size() || ++steps > most || !valid(s)) return std::nullopt;
            if (from)
                out.append(from->constData() + qint64(s) * unit, unit);
            else
                out.append(m_file.constData() + sectorOffset(s), unit);
        }
        return out;
    }

    // A size of 0 returns the whole chain, padding included. Otherwise the chain must cover the
    // size: 5000 bytes in 512-byte sectors need ten, and the 5120 bytes read are cut to 5000.
    std::optional<QByteArray> readChain(quint32 start, quint32 size) const {
        auto bytes = chain(start, m_fat, m_sectorSize, [this](quint32 s) { return sectorInFile(s); });
        if (!bytes || (size && bytes->size() < qsizetype(size))) return std::nullopt;
        if (size) bytes->truncate(size);
        return bytes;
    }

    // Loads the mini stream on first use and keeps it for later calls. Its units count from the
    // stream's own start, with no header before them, so unit 2 covers bytes 128 to 191.
    std::optional<QByteArray> readMini(quint32 start, quint32 size) {
        if (!m_miniStream) {
            m_miniStream = readChain(m_miniStreamStart, 0);
            if (!m_miniStream) return std::nullopt;
        }
        const QByteArray& mini = *m_miniStream;
        auto bytes = chain(
            start, m_miniFat, 64, [&mini](quint32 s) { return (qint64(s) + 1) * 64 <= mini.size(); }, &mini);
        if (!bytes || bytes->size() < qsizetype(size)) return std::nullopt;
        bytes->truncate(size);
        return bytes;
    }

    const QByteArray& m_file;
    quint32 m_sectorSize = 512;
    quint32 m_miniCutoff = 4096;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    std::optional<QByteArray> m_directory;
    quint32 m_miniStreamStart = kEndOfChain;
    std::optional<QByteArray> m_miniStream;
};

}  // namespace

namespace {

XlsDeclaredSizes declaredSizesOf(const QByteArray& stream) {
    XlsDeclaredSizes sizes;
    const char* p = stream.constData();
    const qsizetype n = stream.size();
    // Each record is a two-byte type, a two-byte length and the body. The step is at least 4, so
    // the loop ends; a body cut off by the end of the stream stops the scan and keeps the sizes
    // found so far.
    for (qsizetype at = 0; at + 4 <= n;) {
        const quint16 type = qFromLittleEndian<quint16>(p + at);
        const quint16 length = qFromLittleEndian<quint16>(p + at + 2);
        const char* body = p + at + 4;
        if (at + 4 + length > n) break;
        if (type == 0x0200 && length >= 14) {  // DIMENSIONS, BIFF8: 32-bit rows
            sizes.sheets.append({qFromLittleEndian<quint32>(body + 4), qFromLittleEndian<quint16>(body + 10)});
        } else if ((type == 0x0200 || type == 0x0000) && length >= 8) {  // BIFF2 to BIFF7: 16-bit rows
            // The length test also keeps a run of zero bytes, which reads as type 0 with length 0,
            // from counting as a sheet.
            sizes.sheets.append({qFromLittleEndian<quint16>(body + 2), qFromLittleEndian<quint16>(body + 6)});
        } else if (type == 0x00FC && length >= 8) {  // SST
            sizes.sharedStrings = qMax(sizes.sharedStrings, qFromLittleEndian<quint32>(body + 4));
        }
        at += 4 + length;
    }
    return sizes;
}

}  // namespace

std::optional<QList<XlsDeclaredSizes>> readXlsDeclaredSizes(const QByteArray& file) {
    CompoundFile cf(file);
    if (!cf.open()) return std::nullopt;
    // Every stream the xls library might open: "Workbook" (BIFF8) and "Book" (BIFF5 and earlier),
    // each as often as the directory names it. Which one the library takes is its own choice, so the
    // caps hold for all of them.
    QList<XlsDeclaredSizes> all;
    for (const QString& name : {QStringLiteral("Workbook"), QStringLiteral("Book")}) {
        const std::optional<QList<QByteArray>> streams = cf.streams(name);
        // A name the directory lacks gives an empty list, while nullopt means an entry was found
        // but could not be read.
        if (!streams) return std::nullopt;
        for (const QByteArray& stream : *streams) all.append(declaredSizesOf(stream));
    }
    if (all.isEmpty()) return std::nullopt;
    return all;
}

}  // namespace kemora
