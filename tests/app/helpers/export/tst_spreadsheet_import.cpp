// Spreadsheet import: an exceljs-made workbook, a csv, and hostile files (a zip bomb, a sheet of a
// million rows, rows padded to a far-right cell, an XML entity) refused with a message.
#include "app/helpers/export/excel_to_json.h"
#include "app/helpers/export/export_helper.h"
#include "app/widgets/export/excel_import.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/helpers/export/export_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/sanitizer.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"

#include <sys/resource.h>
#include <zlib.h>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QtEndian>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_spreadsheet_import {

using namespace kemora;

namespace {
// A package of the given parts, zipped by tests/peers/zip_write.js; "@@" in a part stands for
// `repeat` letters.
bool writePackage(const QString& path, const QList<std::pair<QString, QByteArray>>& parts, int repeat = 0) {
    // Each part becomes an object with its name, its text and a repeat count, which stays 0 unless
    // the part holds "@@". The text travels as a JSON string, so a part has to be valid UTF-8; raw
    // binary bytes would not survive fromUtf8().
    QJsonArray list;
    for (const auto& [name, bytes] : parts)
        list.append(QJsonObject{{QStringLiteral("name"), name},
                                {QStringLiteral("text"), QString::fromUtf8(bytes)},
                                {QStringLiteral("repeat"), bytes.contains("@@") ? repeat : 0}});
    // The peer is used here only to find the node program and the folder of the scripts; without
    // them the package cannot be made and the caller gets false.
    test::ExcelJsPeer peer;
    if (!peer.available()) return false;
    QProcess p;
    p.start(peer.node, {peer.peers + QStringLiteral("/zip_write.js"), path});
    p.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    // Closing the channel gives the script the end of its input, which marks the JSON list as
    // complete.
    p.closeWriteChannel();
    return p.waitForFinished(120000) && p.exitCode() == 0;
}
// The same package for the hostile sizes, deflated here with zlib at its quickest: packing hundreds
// of megabytes through the script takes longer than the reader's whole refusal. "@@" in a part is
// deflated as `repeat` letters in slices, so the test never holds the unpacked part.
bool writeLargePackage(const QString& path, const QList<std::pair<QString, QByteArray>>& parts, qint64 repeat) {
    // Writes the zip layout by hand: for each part a local header, its name and its packed bytes,
    // then the central directory, then the end record. Returning false can leave a half-written
    // file at the path.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    // Zip fields are little-endian, so the low byte goes first: 0x04034b50 comes out as the bytes
    // 50 4b 03 04, which start with "PK".
    const auto le16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto le32 = [&le16](QByteArray& b, quint32 v) {
        le16(b, quint16(v & 0xffff));
        le16(b, quint16(v >> 16));
    };
    // Directory entries are gathered here while the parts go to the file, because they repeat each
    // part's sizes, checksum and offset but must follow the last part.
    QByteArray central;
    for (const auto& [name, text] : parts) {
        const QByteArray nameBytes = name.toUtf8();
        // Only the first "@@" is replaced. A part without the marker is all head with an empty
        // tail, so it skips the loop of letters below.
        const qsizetype marker = text.indexOf("@@");
        const QByteArray head = marker < 0 ? text : text.left(marker);
        const QByteArray tail = marker < 0 ? QByteArray() : text.mid(marker + 2);
        z_stream z{};
        // Negative window bits make zlib write a bare deflate stream without its own header and
        // trailer, as a zip entry requires. The checksum is therefore computed separately in feed.
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
        QByteArray packed;
        uLong crc = crc32(0, nullptr, 0);
        quint64 unpacked = 0;
        // Adds one slice to the part. Checksum and length are taken over the unpacked bytes, as
        // the zip headers need them, while only the packed output is kept in memory.
        const auto feed = [&](const QByteArray& slice, int flush) {
            crc = crc32(crc, reinterpret_cast<const Bytef*>(slice.constData()), uInt(slice.size()));
            unpacked += quint64(slice.size());
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(slice.constData()));
            z.avail_in = uInt(slice.size());
            char buffer[1 << 16];
            // A completely filled buffer may mean that deflate still has output waiting, so the
            // loop runs until some room is left over. Stopping earlier would lose packed bytes,
            // above all at Z_FINISH.
            do {
                z.next_out = reinterpret_cast<Bytef*>(buffer);
                z.avail_out = sizeof buffer;
                deflate(&z, flush);
                packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
            } while (z.avail_out == 0);
        };
        feed(head, Z_NO_FLUSH);
        if (marker >= 0) {
            // One slice of 1 MiB is fed again and again: a repeat of 300 << 20 takes 300 rounds.
            // The last round is cut to what is left, so any repeat count comes out exact.
            const QByteArray letters(1 << 20, 'a');
            for (qint64 left = repeat; left > 0; left -= letters.size())
                feed(left >= letters.size() ? letters : letters.left(left), Z_NO_FLUSH);
        }
        // This call is needed even when the tail is empty, since Z_FINISH is what writes the end
        // of the deflate stream.
        feed(tail, Z_FINISH);
        deflateEnd(&z);
        // The size fields below are 32 bits wide, and a larger count would be cut silently by the
        // casts. The check comes after deflateEnd() so that leaving here does not leak the stream.
        if (unpacked > 0xffffffffu) return false;  // would need zip64
        QByteArray local;
        le32(local, 0x04034b50);
        // Version needed, flags, method (8 is deflate), time and date, in the order the format
        // fixes. The flags can stay 0 because the checksum and sizes are already known and go
        // straight into this header.
        le16(local, 20), le16(local, 0), le16(local, 8), le16(local, 0), le16(local, 0x21);
        le32(local, quint32(crc)), le32(local, quint32(packed.size())), le32(local, quint32(unpacked));
        le16(local, quint16(nameBytes.size())), le16(local, 0);
        // Must be read before the local header is written: the directory entry has to point at the
        // start of that header, not at the packed data.
        const quint32 offset = quint32(out.pos());
        if (out.write(local + nameBytes) < 0 || out.write(packed) != packed.size()) return false;
        le32(central, 0x02014b50);
        // A directory entry has one field more than the local header at this point, the version
        // that made it, hence 20 twice. From the checksum to the name length the two run alike
        // again.
        le16(central, 20), le16(central, 20), le16(central, 0), le16(central, 8), le16(central, 0), le16(central, 0x21);
        le32(central, quint32(crc)), le32(central, quint32(packed.size())), le32(central, quint32(unpacked));
        // The lengths of the extra field and comment, the disk number and the internal attributes
        // are all 0. With the external attributes and the offset below, the fixed part comes to 46
        // bytes, the distance patchEntry() skips to reach the name.
        le16(central, quint16(nameBytes.size())), le16(central, 0), le16(central, 0), le16(central, 0),
            le16(central, 0);
        le32(central, 0), le32(central, offset);
        central += nameBytes;
    }
    QByteArray end;
    le32(end, 0x06054b50);
    le16(end, 0), le16(end, 0), le16(end, quint16(parts.size())), le16(end, quint16(parts.size()));
    // The directory has not been written yet, so the current position is exactly where it will
    // start. Writing it before building this record would store a wrong offset.
    le32(end, quint32(central.size())), le32(end, quint32(out.pos()));
    le16(end, 0);
    return out.write(central) == central.size() && out.write(end) == end.size();
}
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure, so a test does not go on with a cut file.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
// Peak resident memory of this process, in MiB.
long peakMiB() {
    // Linux reports ru_maxrss in KiB, hence the division. The figure is the highest of the whole
    // process so far and never falls, so memory used by earlier tests counts too.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
// Address sanitizer adds its own shadow memory and holds back freed blocks, so the peak would say
// little about the reader; the limit is checked only in builds without it.
constexpr bool kMeasuredMemory = !test::kAddressSanitizer;
// Rewrites the central directory entry of `name` in a zip file: `patch` gets the entry's offset.
bool patchEntry(const QString& path, const QByteArray& name, const std::function<void(QByteArray&, qsizetype)>& patch) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = f.readAll();
    // Looks for the signature of a directory entry. The same four bytes could also turn up inside
    // packed data, so the name is compared before anything is changed.
    const qsizetype at = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    for (qsizetype e = at; e >= 0; e = bytes.indexOf(QByteArray("PK\x01\x02", 4), e + 4)) {
        // In a directory entry the name length sits at offset 28 and the name itself at 46, after
        // the fixed fields. Offsets used by the patches count from the same start.
        const int nameLength = qFromLittleEndian<quint16>(bytes.constData() + e + 28);
        if (bytes.mid(e + 46, nameLength) != name) continue;
        patch(bytes, e);
        // readAll() left the position at the end, so the file is rewritten from the start. It is
        // not truncated: a patch has to keep the length of the bytes, or old bytes would remain at
        // the end. The part's local header keeps its values.
        f.seek(0);
        return f.write(bytes) == bytes.size();
    }
    return false;
}
// The "Products" and "Empty" sheets both workbook fixtures hold, as rows: numbers stay numbers, the
// text "true" is a flag, a later duplicate header wins, a blank header reads nothing, an empty row
// is an empty map. `extraColumns` counts the entries of the first row beyond the four shared ones.
void verifyProducts(const ExcelJson& json, int sheets, int extraColumns) {
    // A failed check returns only from this function, not from the test that called it. Callers
    // therefore ask currentTestFailed() before they index into the sheets.
    QVERIFY2(json.ok(), qPrintable(json.error));
    QCOMPARE(json.sheets.size(), sheets);
    QCOMPARE(json.sheets[0].name, QStringLiteral("Products"));
    QCOMPARE(json.sheets[1].name, QStringLiteral("Empty"));
    QVERIFY(json.sheets[1].rows.isEmpty());
    const QList<QVariantMap>& rows = json.sheets[0].rows;
    QCOMPARE(rows.size(), 3);
    // Compared as a double, so the check holds whether a reader gives the whole number as an
    // integer or as a floating value.
    QCOMPARE(rows[0].value(QStringLiteral("SKU")).toDouble(), 5.0);
    // The first row has 9 and 10 under the two "Qty" headers; the second one's 10 is kept.
    QCOMPARE(rows[0].value(QStringLiteral("Qty")).toDouble(), 10.0);
    QCOMPARE(rows[0].value(QStringLiteral("Active")), QVariant(true));
    QCOMPARE(rows[0].value(QStringLiteral("Price")), QVariant(12.75));
    // The four are SKU, Qty, Active and Price. The 7 under the blank header must not appear as an
    // entry, which the lookups by name above would not notice.
    QCOMPARE(rows[0].size(), 4 + extraColumns);
    // The empty row keeps its place in the list, so the "A-1" row stays at index 2.
    QVERIFY(rows[1].isEmpty());
    QCOMPARE(rows[2].value(QStringLiteral("SKU")), QVariant(QStringLiteral("A-1")));
    // Here the second "Qty" cell is empty and the first holds "x": a later duplicate wins only
    // when it has a value.
    QCOMPARE(rows[2].value(QStringLiteral("Qty")), QVariant(QStringLiteral("x")));
    QCOMPARE(rows[2].value(QStringLiteral("Active")), QVariant(false));
}
// The sheet's r:id "rId1" is looked up in kRels, whose target is relative to the xl folder and so
// leads to xl/worksheets/sheet1.xml. The part names in the tests have to match this chain.
const QByteArray kWorkbook =
    R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray kRels = R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";
}  // namespace

// Each test makes its files in a TempEnv of its own and mostly runs the same path: write a file,
// await ExcelToJson::convertFile(), then compare either the rows or the exact error text. A
// refused file must leave no sheets behind.
class TestSpreadsheetImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exceljsWorkbook() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QString path = env.filePath(QStringLiteral("in.xlsx"));
        // The "Sum" cell carries both a formula and its stored result, 9 + 10 = 19, so the test
        // can tell which of the two the import takes.
        const QJsonArray sheets = QJsonDocument::fromJson(R"([
          {"name": "Products", "rows": [["SKU", null, "Qty", "Qty", "Active", "Price", "Sum"],
                                        [5, 7, 9, 10, "true", 12.75, {"formula": "C2+D2", "result": 19}],
                                        [null, null, null, null, null, null, null],
                                        ["A-1", 1, "x", null, "false", 3, null]]},
          {"name": "Empty", "rows": [["Only", "Header"]]}])")
                                      .array();
        QVERIFY2(peer.write(path, sheets), qPrintable(peer.error));

        const ExcelJson json = test::await(ExcelToJson::convertFile(path));
        verifyProducts(json, 2, 1);
        if (QTest::currentTestFailed()) return;
        const QVariantMap& first = json.sheets[0].rows[0];
        QCOMPARE(first.value(QStringLiteral("SKU")), QVariant(qint64(5)));  // a whole number stays a whole number
        QCOMPARE(first.value(QStringLiteral("Sum")), QVariant(QStringLiteral("C2+D2")));  // the formula's text
    }

    // An xls (BIFF8) workbook made by SheetJS, read through FreeXL into the same rows.
    void xlsWorkbook() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QString path = env.filePath(QStringLiteral("in.xls"));
        QJsonArray sheets = QJsonDocument::fromJson(R"([
          {"name": "Products", "rows": [["SKU", null, "Qty", "Qty", "Active", "Price"],
                                        [5, 7, 9, 10, "true", 12.75],
                                        [null, null, null, null, null, null],
                                        ["A-1", 1, "x", null, "false", 3]]},
          {"name": "Empty", "rows": [["Only", "Header"]]}])")
                                .array();
        // A third sheet makes the workbook large enough to sit in the file's regular sectors: FreeXL
        // refuses the small-stream area as SheetJS writes it ("The file is not an xls workbook").
        QJsonArray notes;
        notes.append(QJsonArray{QStringLiteral("Note"), QJsonValue()});
        for (int r = 0; r < 300; ++r) notes.append(QJsonArray{QStringLiteral("line %1").arg(r), QJsonValue()});
        sheets.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Notes")}, {QStringLiteral("rows"), notes}});
        QVERIFY2(peer.writeXls(path, sheets), qPrintable(peer.error));

        const ExcelJson json = test::await(ExcelToJson::convertFile(path));
        verifyProducts(json, 3, 0);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(json.sheets[2].rows.size(), 300);
        QCOMPARE(json.sheets[2].rows[299].value(QStringLiteral("Note")), QVariant(QStringLiteral("line 299")));
    }

    // A workbook our own Excel export wrote is read back in the same process (the writer's zip code
    // and the reader's live side by side).
    void ownExport() {
        test::TempEnv env;
        const QString path = env.filePath(QStringLiteral("grid.xlsx"));
        // The writer returns an error only on failure, so nullopt means the file was written. The
        // list names the column to total, by its field and not by its title.
        QCOMPARE(writeGridXlsx(test::shown(), {QStringLiteral("qty")}, path), std::nullopt);
        const ExcelJson json = test::await(ExcelToJson::convertFile(path));
        QVERIFY2(json.ok(), qPrintable(json.error));
        const QList<QVariantMap>& rows = json.sheets.first().rows;
        QCOMPARE(rows.size(), 3 + 5 + 1);  // the rows, five blank ones, the totals
        QCOMPARE(rows[0].value(QStringLiteral("Name")), QVariant(QStringLiteral("Anil, \"AK\" Kumar")));
        QCOMPARE(rows[2].value(QStringLiteral("Name")), QVariant(QStringLiteral("ബിജു")));
        QCOMPARE(rows[1].value(QStringLiteral("Amount")), QVariant(0.25));
        // Three data rows and five blank ones fill indexes 0 to 7, which puts the totals at 8.
        // This also shows that blank rows in the middle are kept.
        QCOMPARE(rows[8].value(QStringLiteral("Name")), QVariant(QStringLiteral("Total:")));
        QCOMPARE(rows[8].value(QStringLiteral("Qty")).toDouble(), 12.0);
    }

    void csvFile() {
        test::TempEnv env;
        const QString path = env.filePath(QStringLiteral("in.csv"));
        // The text starts with a byte order mark, which would otherwise become part of the first
        // header and make the lookup of "Name" fail. The note holds doubled quotes and a line
        // break inside quotes, which must not start a new row; the closing line end must not add
        // one either.
        QVERIFY(writeBytes(
            path, "\xEF\xBB\xBFName,Qty,Note\r\n\"Anil, K\",3,\"said \"\"hi\"\"\nthen left\"\r\nബിജു,2.5,true\r\n"));
        const ExcelJson json = test::await(ExcelToJson::convertFile(path));
        QVERIFY2(json.ok(), qPrintable(json.error));
        QCOMPARE(json.sheets.size(), 1);
        const auto& rows = json.sheets[0].rows;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value(QStringLiteral("Name")), QVariant(QStringLiteral("Anil, K")));
        // Unquoted csv text gets a type: 3 becomes a whole number, 2.5 a double and true a flag.
        QCOMPARE(rows[0].value(QStringLiteral("Qty")), QVariant(qint64(3)));
        QCOMPARE(rows[0].value(QStringLiteral("Note")), QVariant(QStringLiteral("said \"hi\"\nthen left")));
        QCOMPARE(rows[1].value(QStringLiteral("Name")), QVariant(QStringLiteral("ബിജു")));
        QCOMPARE(rows[1].value(QStringLiteral("Qty")), QVariant(2.5));
        QCOMPARE(rows[1].value(QStringLiteral("Note")), QVariant(true));
    }

    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QString>("message");
        QByteArray bomb = "<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>";
        bomb += "@@";  // 300 MB of one letter, a few hundred kilobytes packed
        bomb += "</t></is></c></row></sheetData></worksheet>";
        QTest::newRow("zip bomb") << bomb << QStringLiteral("The file is too large to import");
        // Rows of a single cell stay far from the cell cap, so the row cap is what has to stop
        // this sheet.
        QByteArray million = "<worksheet><sheetData>";
        for (int r = 1; r <= 1000000; ++r)
            million +=
                "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>1</v></c></row>";
        million += "</sheetData></worksheet>";
        QTest::newRow("a million rows") << million
                                        << QStringLiteral(
                                               "The sheet has more than 2,00,000 rows; split it into smaller files");
        // Each row alone is within the caps; padded up to its far-right cell, 40,000 of them took gigabytes.
        QByteArray wide = "<worksheet><sheetData>";
        // AMJ is column 1 × 676 + 13 × 26 + 10 = 1,024, the last one the column cap allows. Padded
        // rows of that width pass 40,00,000 cells at row 3,907 (3,907 × 1,024 = 4,000,768), long
        // before the row cap.
        for (int r = 1; r <= 40000; ++r)
            wide +=
                "<row r=\"" + QByteArray::number(r) + "\"><c r=\"AMJ" + QByteArray::number(r) + "\"><v>1</v></c></row>";
        wide += "</sheetData></worksheet>";
        QTest::newRow("a far-right cell on every row")
            << wide
            << QStringLiteral(
                   "This sheet has more cells than can be read: 40,00,000 at most, empty cells before a row's last one "
                   "included; split it or remove the far-right cells");
        // XFD is column 16,384, so one cell is enough to pass the column cap.
        QTest::newRow("far column")
            << QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row></sheetData></worksheet>")
            << QStringLiteral("The sheet has more than 1,024 columns");
        // The entity would grow to only 40 letters, so no size cap is involved: the declaration
        // alone has to cause the refusal.
        QTest::newRow("entity")
            << QByteArray(
                   "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><worksheet><sheetData><row><c "
                   "t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>")
            << QStringLiteral("The workbook holds a document type declaration and is refused");
    }
    void hostileFiles() {
        QFETCH(QByteArray, sheet);
        QFETCH(QString, message);
        test::TempEnv env;
        const QString path = env.filePath(QStringLiteral("hostile.xlsx"));
        // The repeat count is passed for every row but matters only to the zip bomb, the one sheet
        // with "@@".
        QVERIFY(writeLargePackage(path,
                                  {{QStringLiteral("xl/workbook.xml"), kWorkbook},
                                   {QStringLiteral("xl/_rels/workbook.xml.rels"), kRels},
                                   {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}},
                                  300 << 20));
        sheet.clear();
        const ExcelJson json = test::await(ExcelToJson::convertFile(path), 60000);
        QCOMPARE(json.error, message);
        QVERIFY(json.sheets.isEmpty());
        // Inflating stops at the part cap (128 MiB), not at the 300 MB inside.
        if (kMeasuredMemory) QVERIFY2(peakMiB() < 700, qPrintable(QStringLiteral("peak %1 MiB").arg(peakMiB())));
    }

    // Packages this reader does not read are refused by name, never half read.
    void packageFaults_data() {
        // The number selects the damage done in packageFaults(): 0 to 3 change one field of the
        // sheet's directory entry, 4 cuts off the end of the file.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("encrypted")
            << 0
            << QStringLiteral("The workbook is protected with a password; remove the password and import it again");
        QTest::newRow("bzip2")
            << 1
            << QStringLiteral("The workbook is packed in a way that cannot be read (method 12); save it again as xlsx");
        QTest::newRow("zip64 sizes")
            << 2 << QStringLiteral("The workbook is a zip64 package, which cannot be imported; save it again as xlsx");
        QTest::newRow("bad checksum") << 3 << QStringLiteral("The workbook is damaged");
        QTest::newRow("truncated") << 4 << QStringLiteral("The file is not an xlsx workbook");
    }
    void packageFaults() {
        QFETCH(int, fault);
        QFETCH(QString, message);
        test::TempEnv env;
        const QString path = env.filePath(QStringLiteral("fault.xlsx"));
        const QByteArray sheet =
            "<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData></worksheet>";
        QVERIFY(writePackage(path, {{QStringLiteral("xl/workbook.xml"), kWorkbook},
                                    {QStringLiteral("xl/_rels/workbook.xml.rels"), kRels},
                                    {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}}));
        QCOMPARE(test::await(ExcelToJson::convertFile(path)).error, QString());  // the package as made reads
        if (fault == 4) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The end record takes 22 bytes when it has no comment, so cutting 30 removes it
            // together with the tail of the directory, and the package can no longer be located.
            QVERIFY(f.resize(f.size() - 30));
        } else {
            QVERIFY(patchEntry(path, "xl/worksheets/sheet1.xml", [fault](QByteArray& b, qsizetype e) {
                // Bit 0 of the flags at offset 8 marks an entry as encrypted. The data itself
                // stays as it was, so the refusal has to come from the flag.
                if (fault == 0) b[e + 8] = char(b[e + 8] | 1);
                // Offset 10 holds the method, and 12 is the number the zip format gives to bzip2.
                if (fault == 1) b[e + 10] = 12;
                // All ones in the unpacked size at offset 24 is how an entry says that its real
                // size stands in a zip64 field. Four bytes replace four, so later offsets do not
                // move.
                if (fault == 2) b.replace(e + 24, 4, QByteArray(4, '\xff'));
                // Flipping bits in the first byte of the checksum always gives a different value,
                // whatever it was, while the packed data still inflates.
                if (fault == 3) b[e + 16] = char(b[e + 16] ^ 0x5a);
            }));
        }
        const ExcelJson json = test::await(ExcelToJson::convertFile(path));
        QCOMPARE(json.error, message);
        QVERIFY(json.sheets.isEmpty());
    }

    // Closing the picker gives nothing; a small file is read without a progress window, a large one
    // shows it climbing to the end while the rows are read off the window's thread.
    void pickedFile() {
        test::TempEnv env;
        setSpreadsheetPicker([] { return QString(); });
        QCOMPARE(test::await(convertPickedSpreadsheet()), std::nullopt);

        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString path = env.filePath(QStringLiteral("big.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Name,Qty\r\n");
        for (int r = 0; r < 120000; ++r)
            f.write("Item " + QByteArray::number(r) + "," + QByteArray::number(r % 97) + "\r\n");
        // Closing writes out what is still buffered; the size check below and the import would
        // otherwise see a shorter file.
        f.close();
        // Guards the test's own premise: below this size no progress window is expected, and the
        // checks on it would fail for the wrong reason.
        QVERIFY(f.size() >= kImportProgressFromBytes);
        setSpreadsheetPicker([path] { return path; });

        QList<int> seen;
        QTimer watch;
        // The timer fires only while the event loop runs during await(), so it sees the window
        // just as a user would. A value is noted only when it differs from the last one, which
        // keeps a resting bar from filling the list.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<QProgressDialog*>(w);
                    p && p->objectName() == u"importProgress" && p->isVisible())
                    if (seen.isEmpty() || seen.last() != p->value()) seen << p->value();
        });
        watch.start(1);
        const std::optional<ExcelJson> json = test::await(convertPickedSpreadsheet(), 60000);
        watch.stop();
        // The picker is set globally, so it is put back before the checks that could leave the
        // test early.
        setSpreadsheetPicker(nullptr);
        QVERIFY(json);
        QVERIFY2(json->ok(), qPrintable(json->error));
        QCOMPARE(json->sheets.first().rows.size(), 120000);
        QCOMPARE(json->sheets.first().rows.last().value(QStringLiteral("Name")),
                 QVariant(QStringLiteral("Item 119999")));
        QVERIFY2(!seen.isEmpty(), "no progress window");
        // Neighbouring values differ, so a sorted list means the bar only climbed; at least three
        // values show that it moved in steps and did not just jump from start to end.
        QVERIFY2(std::is_sorted(seen.begin(), seen.end()) && seen.size() > 2, qPrintable(QDebug::toString(seen)));
        // Lets pending events run first, so a window that is still closing is not taken for one
        // left open.
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != u"importProgress" || !w->isVisible());
    }

    void notASpreadsheet() {
        test::TempEnv env;
        const QString path = env.filePath(QStringLiteral("x.xls"));
        QVERIFY(writeBytes(path, "not a workbook"));
        QCOMPARE(test::await(ExcelToJson::convertFile(path)).error, QStringLiteral("The file is not an xls workbook"));
        // This file is never created, so the message has to come from the ending of the name
        // alone, before an attempt to open it.
        QCOMPARE(test::await(ExcelToJson::convertFile(env.filePath(QStringLiteral("a.pdf")))).error,
                 QStringLiteral("Only .xlsx, .xls and .csv files can be imported"));
    }
};

KEMORA_TEST_MAIN(TestSpreadsheetImport)
}  // namespace tst_spreadsheet_import
#include "tst_spreadsheet_import.moc"
