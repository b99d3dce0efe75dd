// Small hostile workbooks made here, each read by the real reader in a child process under a memory
// bound (kemora_bounded_reader): every one is refused with the message of the cap it meets, and well
// within the bound. A reader that took the memory first would be stopped by the bound and fail the
// test, not the machine.
#include "tests/support/sanitizer.h"
#include "tests/support/test_main.h"

#include <zlib.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_hostile_workbooks {

namespace {

void put16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// The pieces in one array, copied block by block: the suite's string builder copies byte by byte in
// the unoptimised build, seconds for the hundred-megabyte texts below.
QByteArray joined(std::initializer_list<QByteArrayView> pieces) {
    qsizetype size = 0;
    for (const QByteArrayView piece : pieces) size += piece.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArrayView piece : pieces) out.append(piece);
    return out;
}

// zlib's table-driven CRC: the hundreds of megabytes the largest rows pack take a bitwise loop seconds.
quint32 crc32Of(const QByteArray& bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (qsizetype at = 0; at < bytes.size();) {
        const uInt n = uInt(qMin<qsizetype>(bytes.size() - at, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData() + at), n);
        at += n;
    }
    return quint32(crc);
}

// A zip package of deflated parts, as the xlsx writers make them; a part named in `declared` says
// that size instead of its own.
QByteArray zipPackage(const QList<QPair<QString, QByteArray>>& parts, const QHash<QString, quint32>& declared = {}) {
    QByteArray out, directory;
    for (const auto& [name, bytes] : parts) {
        // zlib's fastest level: the runs these parts are made of pack well under the test's megabyte
        // at any level, and the best one spends a second more on the largest.
        const QByteArray zlib = qCompress(bytes, 1);
        const QByteArray packed = zlib.mid(6, zlib.size() - 10);  // size prefix, zlib header and checksum off
        const QByteArray fileName = name.toUtf8();
        const quint32 offset = quint32(out.size());
        QByteArray common;
        put16(common, 20);
        put16(common, 0);
        put16(common, 8);
        put32(common, 0);
        put32(common, crc32Of(bytes));
        put32(common, quint32(packed.size()));
        put32(common, declared.value(name, quint32(bytes.size())));
        put16(common, quint16(fileName.size()));
        put16(common, 0);
        put32(out, 0x04034b50);
        out.append(common).append(fileName).append(packed);
        put32(directory, 0x02014b50);
        put16(directory, 20);
        directory += common;
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += fileName;
    }
    const quint32 directoryAt = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put32(out, 0);
    put16(out, quint16(parts.size()));
    put16(out, quint16(parts.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
}

// A workbook of `sheets` sheets that all point to one sheet part, and the shared strings given.
QByteArray xlsxWorkbook(int sheets, const QByteArray& sheetXml, const QByteArray& sharedStrings = {},
                        const QHash<QString, quint32>& declared = {}) {
    QByteArray workbook =
        "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    for (int i = 0; i < sheets; ++i)
        workbook += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i + 1) +
                    "\" r:id=\"rId" + QByteArray::number(i + 1) + "\"/>";
    workbook += "</sheets></workbook>";
    QByteArray rels = "<Relationships>";
    for (int i = 0; i < sheets; ++i)
        rels += "<Relationship Id=\"rId" + QByteArray::number(i + 1) + "\" Target=\"worksheets/sheet1.xml\"/>";
    rels += "</Relationships>";
    QList<QPair<QString, QByteArray>> parts{
        {"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/worksheets/sheet1.xml", sheetXml}};
    if (!sharedStrings.isEmpty()) parts.append({"xl/sharedStrings.xml", sharedStrings});
    return zipPackage(parts, declared);
}

// `rows` rows of one cell in column `column` (from 0): each row counts every cell up to it.
QByteArray farRightSheet(int rows, int column) {
    QByteArray letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.prepend(char('A' + (c - 1) % 26));
    QByteArray xml = "<worksheet><sheetData>";
    for (int r = 1; r <= rows; ++r) {
        const QByteArray n = QByteArray::number(r);
        xml += "<row r=\"" + n + "\"><c r=\"" + letters + n + "\"><v>1</v></c></row>";
    }
    return xml + "</sheetData></worksheet>";
}

// Cells each an inline text (the <is> item given), a thousand to a row.
QByteArray inlineSheet(const QList<QByteArray>& items) {
    QByteArray xml = "<worksheet><sheetData><row>";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0 && i % 1000 == 0) xml += "</row><row>";
        xml.append("<c t=\"inlineStr\"><is>").append(items[i]).append("</is></c>");
    }
    return xml + "</row></sheetData></worksheet>";
}

QByteArray sharedStrings(int count) {
    QByteArray xml = "<sst>";
    for (int i = 0; i < count; ++i) xml += "<si><t>x</t></si>";
    return xml + "</sst>";
}

// ---- xls: BIFF8 records in a compound file ----

void record(QByteArray& b, quint16 type, const QByteArray& body) {
    put16(b, type);
    put16(b, quint16(body.size()));
    b.append(body);
}

QByteArray bof(quint16 kind) {
    QByteArray r;
    put16(r, 0x0600);
    put16(r, kind);
    put16(r, 0x0DBB);
    put16(r, 0x07CC);
    put32(r, 0);
    put32(r, 0x06);
    return r;
}

// The workbook stream: the sheets' names, then each sheet with only its declared size.
QByteArray xlsStream(int sheets, quint32 rows, quint16 columns) {
    QByteArray stream;
    record(stream, 0x0809, bof(0x0005));
    QList<qsizetype> positions;
    for (int i = 0; i < sheets; ++i) {
        const QByteArray name = "S" + QByteArray::number(i);
        QByteArray sheet;
        put32(sheet, 0);
        sheet.append(char(0)).append(char(0)).append(char(name.size())).append(char(0)).append(name);
        positions << stream.size() + 4;
        record(stream, 0x0085, sheet);
    }
    record(stream, 0x000A, {});
    for (int i = 0; i < sheets; ++i) {
        qToLittleEndian(quint32(stream.size()), stream.data() + positions[i]);
        record(stream, 0x0809, bof(0x0010));
        QByteArray dimensions;
        put32(dimensions, 0);
        put32(dimensions, rows);
        put16(dimensions, 0);
        put16(dimensions, columns);
        put16(dimensions, 0);
        record(stream, 0x0200, dimensions);
        record(stream, 0x000A, {});
    }
    return stream;
}

// Streams in a compound file of 512-byte sectors: the FAT, the directory, then each stream (at least
// 4096 bytes, so that it lies in ordinary sectors), each entry the right sibling of the one before.
QByteArray compoundFile(const QList<QPair<QString, QByteArray>>& named) {
    QByteArray data, fat;
    put32(fat, 0xFFFFFFFD);
    put32(fat, 0xFFFFFFFE);
    QList<QPair<quint32, quint32>> placed;  // first sector, size
    for (auto [name, stream] : named) {
        if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
        const quint32 size = quint32(stream.size());
        stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
        const quint32 first = quint32(2 + data.size() / 512);
        const quint32 sectors = quint32(stream.size() / 512);
        for (quint32 s = 0; s < sectors; ++s) put32(fat, s + 1 < sectors ? first + s + 1 : 0xFFFFFFFE);
        placed.append({first, size});
        data += stream;
    }
    Q_ASSERT(fat.size() <= 512);
    while (fat.size() < 512) put32(fat, 0xFFFFFFFF);
    QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    for (const quint16 v : {0x003E, 0x0003, 0xFFFE, 9, 6}) put16(header, v);
    header.append(QByteArray(6, '\0'));
    // Directory sectors (none counted in version 3), one FAT sector, the directory at sector 1, the
    // mini stream cutoff, no mini FAT, no DIFAT sectors, the FAT at sector 0.
    for (const quint32 v : {0u, 1u, 1u, 0u, 4096u, 0xFFFFFFFEu, 0u, 0xFFFFFFFEu, 0u, 0u}) put32(header, v);
    for (int i = 1; i < 109; ++i) put32(header, 0xFFFFFFFF);
    const auto entry = [](const QString& name, quint8 type, quint32 right, quint32 child, quint32 start, quint32 size) {
        QByteArray e(128, '\0');
        for (qsizetype i = 0; i < name.size(); ++i) qToLittleEndian(quint16(name[i].unicode()), e.data() + 2 * i);
        qToLittleEndian(quint16(type ? (name.size() + 1) * 2 : 0), e.data() + 64);
        e[66] = char(type);
        e[67] = 1;
        qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 68);
        qToLittleEndian(right, e.data() + 72);
        qToLittleEndian(child, e.data() + 76);
        qToLittleEndian(start, e.data() + 116);
        qToLittleEndian(size, e.data() + 120);
        return e;
    };
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 0xFFFFFFFF, 1, 0xFFFFFFFE, 0);
    for (qsizetype i = 0; i < named.size(); ++i)
        directory += entry(named[i].first, 2, i + 1 < named.size() ? quint32(i + 2) : 0xFFFFFFFF, 0xFFFFFFFF,
                           placed[i].first, placed[i].second);
    while (directory.size() % 512) directory += entry({}, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0);
    Q_ASSERT(directory.size() == 512);
    return header + fat + directory + data;
}
QByteArray compoundFile(const QByteArray& stream) {
    return compoundFile({{QStringLiteral("Workbook"), stream}});
}

constexpr int kBoundMb = 1536;
constexpr int kGoalMb = 256;

}  // namespace

class TestHostileWorkbooks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedWithinTheBound_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");  // the start of the error; empty: read
        // 3,906 rows up to column 1,024: 3,999,744 cells, just under one sheet's cap of 4,000,000.
        const QByteArray nearCap = farRightSheet(3906, 1023);
        const QString workbookCells =
            QStringLiteral("This workbook has more cells than can be read: 4,000,000 at most");
        QTest::newRow("xlsx, 16 sheets on one big sheet") << "xlsx" << xlsxWorkbook(16, nearCap) << workbookCells;
        QTest::newRow("xlsx, 64 sheets on one big sheet") << "xlsx" << xlsxWorkbook(64, nearCap) << workbookCells;
        QTest::newRow("xlsx, one big sheet") << "xlsx" << xlsxWorkbook(1, nearCap) << QString();
        QTest::newRow("xlsx, too many shared texts")
            << "xlsx" << xlsxWorkbook(1, farRightSheet(1, 0), sharedStrings(4'000'001))
            << QStringLiteral("This workbook holds more text than can be read: 4,000,000 texts");
        // Texts longer than a cell may hold, and more text than a workbook may hold, in small files.
        const QString cellText = QStringLiteral("A cell of this workbook holds more than 32,767 characters");
        QTest::newRow("xlsx, an inline text of 127 M characters")
            << "xlsx" << xlsxWorkbook(1, inlineSheet({joined({"<t>", QByteArray(127'000'000, 'x'), "</t>"})}))
            << cellText;
        QTest::newRow("xlsx, a shared text of 60 M characters")
            << "xlsx"
            << xlsxWorkbook(1, "<worksheet><sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData></worksheet>",
                            joined({"<sst><si><t>", QByteArray(60'000'000, 'x'), "</t></si></sst>"}))
            << cellText;
        QByteArray cdata = "<t><![CDATA[";
        for (int i = 0; i < 2000; ++i) cdata += QByteArray(1000, 'x') + '<';
        QTest::newRow("xlsx, a CDATA text of 2 M characters")
            << "xlsx" << xlsxWorkbook(1, inlineSheet({cdata + "]]></t>"})) << cellText;
        QTest::newRow("xlsx, a cell of ten rich-text runs of 30,000")
            << "xlsx"
            << xlsxWorkbook(1, inlineSheet({QByteArray("<r><t>" + QByteArray(30'000, 'x') + "</t></r>").repeated(10)}))
            << cellText;
        QTest::newRow("xlsx, a formula of 1 M characters")
            << "xlsx"
            << xlsxWorkbook(1, "<worksheet><sheetData><row><c><f>" + QByteArray(1'000'000, '1') +
                                   "</f></c></row></sheetData></worksheet>")
            << cellText;
        QTest::newRow("xlsx, a sheet name of 50 M characters")
            << "xlsx"
            << zipPackage({{"xl/workbook.xml", joined({"<workbook><sheets><sheet name=\"", QByteArray(50'000'000, 'x'),
                                                       "\" r:id=\"rId1\"/></sheets></workbook>"})}})
            << cellText;
        QTest::newRow("xlsx, 1,001 cells of 32,000 characters")
            << "xlsx" << xlsxWorkbook(1, inlineSheet(QList<QByteArray>(1001, "<t>" + QByteArray(32'000, 'x') + "</t>")))
            << QStringLiteral("This workbook holds more text than can be read: 32,000,000 characters at most");
        QTest::newRow("xlsx, 1,000 cells of 32,000 characters")
            << "xlsx" << xlsxWorkbook(1, inlineSheet(QList<QByteArray>(1000, "<t>" + QByteArray(32'000, 'x') + "</t>")))
            << QString();
        QTest::newRow("csv, a quote never closed before a megabyte")
            << "csv"
            << "a,b\n1,\"x\n" + QByteArray("4,5\n").repeated(250'000)
            << QStringLiteral("The file has a quoted field that is never closed: its quote opens on line 2");
        // A part held to the size its headers declare.
        QTest::newRow("xlsx, a part of 300 bytes that inflates to 50 MB")
            << "xlsx"
            << xlsxWorkbook(1, joined({farRightSheet(1, 0), QByteArray(50'000'000, ' ')}), {},
                            {{QStringLiteral("xl/worksheets/sheet1.xml"), 300}})
            << QStringLiteral(
                   "The workbook is damaged (xl/worksheets/sheet1.xml unpacks to more than the 300 bytes it declares)");
        const QString sheetCells = QStringLiteral("This sheet has more cells than can be read: 4,000,000 at most");
        QTest::newRow("xls, 16 sheets of 65,536 x 256")
            << "xls" << compoundFile(xlsStream(16, 65536, 256)) << sheetCells;
        QTest::newRow("xls, 2 sheets of 3,500 x 1,000")
            << "xls" << compoundFile(xlsStream(2, 3500, 1000)) << workbookCells;
        QTest::newRow("xls, too many columns")
            << "xls" << compoundFile(xlsStream(1, 10, 2000)) << QStringLiteral("The sheet has more than 1,024 columns");
        QTest::newRow("xls, small sheets") << "xls" << compoundFile(xlsStream(3, 20, 5)) << QString();
        // A file may hold both workbook streams, and the library may open either: each is checked.
        const QByteArray small = xlsStream(1, 20, 5), large = xlsStream(4, 65536, 256);
        QTest::newRow("xls, small Workbook and large Book")
            << "xls" << compoundFile({{QStringLiteral("Workbook"), small}, {QStringLiteral("Book"), large}})
            << sheetCells;
        QTest::newRow("xls, large Book and small Workbook")
            << "xls" << compoundFile({{QStringLiteral("Book"), large}, {QStringLiteral("Workbook"), small}})
            << sheetCells;
        QTest::newRow("xls, large workbook named twice")
            << "xls" << compoundFile({{QStringLiteral("Workbook"), small}, {QStringLiteral("WORKBOOK"), large}})
            << sheetCells;
    }
    void refusedWithinTheBound() {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QVERIFY2(bytes.size() < 1024 * 1024, qPrintable(QString::number(bytes.size())));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("hostile.") + suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        QElapsedTimer took;
        took.start();
        QProcess reader;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Read by a build with AddressSanitizer, which bounds the resident memory instead.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   QStringLiteral("hard_rss_limit_mb=%1:quarantine_size_mb=16:detect_leaks=0").arg(kBoundMb));
        reader.setProcessEnvironment(env);
        reader.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kemora_bounded_reader"),
                     {QString::number(kBoundMb), path});
        QVERIFY2(reader.waitForFinished(300000), "the reader did not end");
        const QString out = QString::fromUtf8(reader.readAllStandardOutput());
        const QString err = QString::fromUtf8(reader.readAllStandardError());
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
                 qPrintable(QStringLiteral("status %1: %2 %3").arg(reader.exitCode()).arg(out, err.left(2000))));
        const QStringList lines = out.split(u'\n');
        QVERIFY2(lines.size() >= 2, qPrintable(out));
        const QString error = lines.at(0).mid(int(qstrlen("error: ")));
        if (message.isEmpty())
            QVERIFY2(error.isEmpty(), qPrintable(error));
        else
            QVERIFY2(error.startsWith(message), qPrintable(error));
        const qint64 peakKib = lines.at(1).mid(int(qstrlen("peak: "))).toLongLong();
        qInfo("%s: %lld bytes, peak %lld MiB, %lld ms", QTest::currentDataTag(), qint64(bytes.size()), peakKib / 1024,
              took.elapsed());
        QVERIFY2(peakKib > 0 && peakKib < qint64(kBoundMb) * 1024, qPrintable(QString::number(peakKib)));
        // What a file under a megabyte may take of a plain build (AddressSanitizer's shadow and
        // quarantine take more, bounded above).
        if (!kemora::test::kAddressSanitizer)
            QVERIFY2(peakKib < kGoalMb * 1024, qPrintable(QStringLiteral("peak %1 MiB").arg(peakKib / 1024)));
    }
};

KEMORA_TEST_MAIN(TestHostileWorkbooks)
}  // namespace tst_hostile_workbooks
#include "tst_hostile_workbooks.moc"
