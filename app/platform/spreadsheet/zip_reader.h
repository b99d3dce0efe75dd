// A small reader of zip packages (the container of xlsx workbooks) on zlib: the central directory,
// then each wanted part inflated on its own. Packages come from outside, so the sizes a package
// declares are never trusted alone: a part that declares more than the caps is refused before it is
// inflated, and while it is inflated it is held to the size it declares (more is damage) and to the
// caps, and so is the sum of all parts read. Only what xlsx files use is read (stored and deflated parts in a
// single-disk package); zip64, encrypted parts and other methods are refused with a message.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace kemora {

class ZipReader {
public:
    struct Limits {
        qint64 maxPartBytes = 128LL << 20;   // one part, unpacked
        qint64 maxTotalBytes = 256LL << 20;  // all parts read, unpacked
        int maxEntries = 10000;
    };

    // The package's bytes (the caller caps the file's size); false with `error()` set when it is not
    // a zip package this reader accepts.
    bool open(QByteArray package, const Limits& limits);
    bool contains(const QString& name) const { return m_entries.contains(name); }
    // The part unpacked; nullopt with `error()` set when it is missing, damaged or over a cap.
    std::optional<QByteArray> read(const QString& name);
    QString error() const { return m_error; }

    static QString tooLargeMessage() { return QStringLiteral("The file is too large to import"); }

private:
    struct Entry {
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 packedSize = 0;
        quint32 size = 0;
        quint32 localOffset = 0;
    };
    bool fail(const QString& message);

    QByteArray m_package;
    Limits m_limits;
    QHash<QString, Entry> m_entries;
    qint64 m_total = 0;
    QString m_error;
};

}  // namespace kemora
