#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include "app/platform/spreadsheet/freexl_library.h"
#include "app/platform/spreadsheet/xls_declared_sizes.h"
#include "app/platform/spreadsheet/zip_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace kemora {

namespace {

QString tooLargeMessage() {
    return ZipReader::tooLargeMessage();
}

Workbook failedWorkbook(const QString& message) {
    Workbook w;
    w.error = message;
    // The file's or an unpacked part's size cap, wherever it was met.
    w.overLimit = message == tooLargeMessage();
    return w;
}

QString rowLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral("The sheet has more than %L1 rows; split it into smaller files").arg(limits.maxRows);
}
QString columnLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral("The sheet has more than %L1 columns").arg(limits.maxColumns);
}
QString cellLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral(
               "This sheet has more cells than can be read: %L1 at most, empty cells before a row's last "
               "one included; split it or remove the far-right cells")
        .arg(limits.maxCells);
}
QString workbookCellLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral(
               "This workbook has more cells than can be read: %L1 at most in all its sheets, empty cells "
               "before a row's last one included; split it or remove the far-right cells")
        .arg(limits.maxWorkbookCells);
}
QString sharedTextLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral(
               "This workbook holds more text than can be read: %L1 texts or %L2 characters at most; split it "
               "into smaller files")
        .arg(limits.maxSharedStrings)
        .arg(limits.maxSharedChars);
}
QString cellTextLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral("A cell of this workbook holds more than %L1 characters, more than a sheet's cell may hold")
        .arg(limits.maxCellChars);
}
QString workbookTextLimitMessage(const SpreadsheetLimits& limits) {
    return QStringLiteral(
               "This workbook holds more text than can be read: %L1 characters at most in all its cells; "
               "split it into smaller files")
        .arg(limits.maxWorkbookChars);
}
// A workbook refused by one of the caps (not a damaged or foreign file).
Workbook overLimitWorkbook(const QString& message) {
    Workbook w = failedWorkbook(message);
    w.overLimit = true;
    return w;
}

// The cells read so far, counted against the sheet's cap and the workbook's as rows are added.
class CellBudget {
public:
    explicit CellBudget(const SpreadsheetLimits& limits) : m_limits(limits), m_bookLeft(limits.maxWorkbookCells) {}
    void startSheet() { m_sheetLeft = m_limits.maxCells; }
    // The cap's message once the sheet or the workbook would hold more cells than it allows.
    std::optional<QString> take(qsizetype cells) {
        m_sheetLeft -= cells;
        m_bookLeft -= cells;
        if (m_sheetLeft < 0) return cellLimitMessage(m_limits);
        if (m_bookLeft < 0) return workbookCellLimitMessage(m_limits);
        return std::nullopt;
    }

private:
    const SpreadsheetLimits& m_limits;
    qint64 m_sheetLeft = 0;
    qint64 m_bookLeft;
};

// The characters of the workbook's texts read so far, against the cap of one cell and of all of them.
class TextBudget {
public:
    explicit TextBudget(const SpreadsheetLimits& limits) : m_limits(limits) {}
    // The cap's message once one cell's text, `cellChars`, or all the texts with `more` added, are over.
    std::optional<QString> take(qsizetype more, qsizetype cellChars) {
        if (cellChars > m_limits.maxCellChars) return cellTextLimitMessage(m_limits);
        m_total += more;
        if (m_total > m_limits.maxWorkbookChars) return workbookTextLimitMessage(m_limits);
        return std::nullopt;
    }

private:
    const SpreadsheetLimits& m_limits;
    qint64 m_total = 0;
};

// The XML reader makes each text, attribute list, comment or CDATA section one token before a cap
// can look at it: a part whose stretch between two markup starts is longer than any cell's text can
// be written (a character as a reference is at most ten bytes) is refused before it is read. A CDATA
// section, a comment or a processing instruction counts whole, as it may hold '<' itself.
std::optional<QString> checkXmlRuns(const QByteArray& bytes, const SpreadsheetLimits& limits) {
    const qsizetype most = qsizetype(limits.maxCellChars) * 10 + 4096;
    const QByteArrayView all(bytes);
    qsizetype from = 0;
    while (true) {
        const qsizetype lt = all.indexOf('<', from);
        if (lt < 0) return all.size() - from > most ? std::optional(cellTextLimitMessage(limits)) : std::nullopt;
        if (lt - from > most) return cellTextLimitMessage(limits);
        const QByteArrayView rest = all.sliced(lt);
        QByteArrayView close;
        if (rest.startsWith("<![CDATA["))
            close = "]]>";
        else if (rest.startsWith("<!--"))
            close = "-->";
        else if (rest.startsWith("<?"))
            close = "?>";
        else if (rest.startsWith("<!DOCTYPE"))
            return QStringLiteral("The workbook holds a document type declaration and is refused");
        if (close.isEmpty()) {
            from = lt + 1;
            continue;
        }
        const qsizetype end = all.indexOf(close, lt + 2);
        if ((end < 0 ? all.size() : end) - lt > most) return cellTextLimitMessage(limits);
        if (end < 0) return std::nullopt;  // unclosed: the reader tells the damage
        from = end + close.size();
    }
}

std::optional<QString> checkFileSize(const QString& path, const SpreadsheetLimits& limits) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return QStringLiteral("The file could not be opened");
    if (info.size() > limits.maxFileBytes) return tooLargeMessage();
    return std::nullopt;
}

// A number when the text is plainly one (as typed in a sheet), else the text.
QVariant numberOrText(const QString& text, bool keepText) {
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,15}$"));
    static const QRegularExpression decimal(QStringLiteral("^-?\\d*\\.\\d+([eE][-+]?\\d+)?$|^-?\\d+[eE][-+]?\\d+$"));
    // Both start with a sign, a digit or a point: most texts are told apart without a match.
    const char16_t first = text.isEmpty() ? u'\0' : text.front().unicode();
    if (first != u'-' && first != u'.' && (first < u'0' || first > u'9')) return keepText ? QVariant(text) : QVariant();
    if (whole.match(text).hasMatch()) return QVariant(text.toLongLong());
    if (decimal.match(text).hasMatch()) return QVariant(text.toDouble());
    return keepText ? QVariant(text) : QVariant();
}

// ---- xlsx ----------------------------------------------------------------------------------

// The parts of an xlsx package, through our own zip reader: QuaZip carries its own copy of minizip's
// functions, which clash with the ones libxlsxwriter needs in the same process.
class Package {
public:
    Package(const QString& path, const SpreadsheetLimits& limits) : m_path(path), m_limits(limits) {}
    bool open(QString* error) {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("The file could not be opened");
            return false;
        }
        return openBytes(file.read(m_limits.maxFileBytes + 1), error);
    }
    bool openBytes(QByteArray bytes, QString* error) {
        if (!m_zip.open(std::move(bytes), {m_limits.maxPartBytes, m_limits.maxTotalBytes})) {
            *error = m_zip.error();
            return false;
        }
        return true;
    }
    bool has(const QString& name) const { return m_zip.contains(name); }
    // The part's bytes; the error when it is missing, damaged or larger than the caps.
    std::optional<QByteArray> part(const QString& name, QString* error) {
        auto bytes = m_zip.read(name);
        if (!bytes) *error = m_zip.error();
        return bytes;
    }

private:
    QString m_path;
    const SpreadsheetLimits& m_limits;
    ZipReader m_zip;
};

// Reads the next token; a document type declaration (the door to entity expansion) is an error.
bool next(QXmlStreamReader& xml, QString* error) {
    xml.readNext();
    if (xml.tokenType() == QXmlStreamReader::DTD) {
        *error = QStringLiteral("The workbook holds a document type declaration and is refused");
        return false;
    }
    if (xml.hasError()) {
        *error = QStringLiteral("The workbook is damaged (%1)").arg(xml.errorString());
        return false;
    }
    return !xml.atEnd();
}

// The text of the element at the cursor (its text and CDATA parts) appended to `text`, read token by
// token against the text caps (`text` counts as the cell's so far); the cursor ends on its end. False with `error` set
// when a cap or the XML refuses it;
// `*overLimit` is then set for a cap.
bool readText(QXmlStreamReader& xml, TextBudget& budget, QString& text, QString* error, bool* overLimit) {
    while (next(xml, error)) {
        if (xml.isCharacters()) {
            const QStringView part = xml.text();
            if (auto refused = budget.take(part.size(), text.size() + part.size())) {
                *error = *refused;
                *overLimit = true;
                return false;
            }
            text += part;
        } else if (xml.isStartElement()) {
            *error = QStringLiteral("The workbook is damaged (an element inside a text)");
            return false;
        } else if (xml.isEndElement()) {
            return true;
        }
    }
    if (error->isEmpty()) *error = QStringLiteral("The workbook is damaged (a text is not closed)");
    return false;
}

// The text of a rich or plain string item (<si> or <is>): all its <t> parts.
QString readStringItem(QXmlStreamReader& xml, TextBudget& budget, QString* error, bool* overLimit) {
    const QString end = xml.name().toString();
    QString text;
    while (next(xml, error)) {
        if (xml.isStartElement() && xml.name() == u"t") {
            if (!readText(xml, budget, text, error, overLimit)) return {};
        } else if (xml.isStartElement() && xml.name() == u"rPh") {
            xml.skipCurrentElement();  // phonetic hints
        } else if (xml.isEndElement() && xml.name() == end) {
            break;
        }
    }
    return text;
}

// "BC12" → column 54 (from 0); -1 when it is not a reference.
int columnOf(QStringView ref) {
    int col = 0, letters = 0;
    for (const QChar ch : ref) {
        if (ch >= u'A' && ch <= u'Z') {
            col = col * 26 + (ch.unicode() - u'A' + 1);
            if (++letters > 3) return -1;
        } else {
            break;
        }
    }
    return letters ? col - 1 : -1;
}

// `progress` gets the share of the sheet's bytes read, 0 to 1, now and then.
// False with `error` set when the sheet cannot be read; `overLimit` is then set when a cap refused it.
bool readSheet(const QByteArray& bytes, const QStringList& shared, const SpreadsheetLimits& limits, CellBudget& budget,
               TextBudget& textBudget, Sheet& sheet, QString* error, bool* overLimit,
               const std::function<void(double)>& progress) {
    if (auto refused = checkXmlRuns(bytes, limits)) {
        *error = *refused;
        *overLimit = true;
        return false;
    }
    QXmlStreamReader xml(bytes);
    budget.startSheet();
    int nextRow = 0;
    while (next(xml, error)) {
        if (!xml.isStartElement() || xml.name() != u"row") continue;
        if (progress && (nextRow & 0x3FF) == 0)
            progress(double(xml.characterOffset()) / double(qMax<qsizetype>(bytes.size(), 1)));
        bool ok = false;
        const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok) - 1;
        const int rowIndex = ok && r >= nextRow ? r : nextRow;
        if (rowIndex >= limits.maxRows) {
            *error = rowLimitMessage(limits);
            *overLimit = true;
            return false;
        }
        while (sheet.rows.size() < rowIndex) sheet.rows.append(QList<SheetCell>());
        QList<SheetCell> cells;
        int nextCol = 0;
        while (next(xml, error)) {
            if (xml.isEndElement() && xml.name() == u"row") break;
            if (!xml.isStartElement() || xml.name() != u"c") continue;
            const QXmlStreamAttributes a = xml.attributes();
            const int refCol = columnOf(a.value(QLatin1String("r")));
            const int col = refCol >= nextCol ? refCol : nextCol;
            if (col >= limits.maxColumns) {
                *error = columnLimitMessage(limits);
                *overLimit = true;
                return false;
            }
            // Checked before the row is padded up to this cell, so a hostile sheet never takes the memory.
            if (auto refused = budget.take(col + 1 - nextCol)) {
                *error = *refused;
                *overLimit = true;
                return false;
            }
            const QString type = a.value(QLatin1String("t")).toString();
            SheetCell cell;
            QString raw, formula, inlineText;
            bool hasFormula = false;
            while (next(xml, error)) {
                if (xml.isEndElement() && xml.name() == u"c") break;
                if (!xml.isStartElement()) continue;
                if (xml.name() == u"v") {
                    raw.clear();
                    if (!readText(xml, textBudget, raw, error, overLimit)) return false;
                } else if (xml.name() == u"f") {
                    hasFormula = true;
                    formula.clear();
                    if (!readText(xml, textBudget, formula, error, overLimit)) return false;
                } else if (xml.name() == u"is") {
                    inlineText = readStringItem(xml, textBudget, error, overLimit);
                    if (!error->isEmpty()) return false;
                }
            }
            if (!error->isEmpty()) return false;
            if (hasFormula && !formula.isEmpty()) {
                cell.value = formula;
                cell.isFormula = true;
            } else if (type == u"s") {
                bool okIndex = false;
                const int i = raw.toInt(&okIndex);
                if (okIndex && i >= 0 && i < shared.size()) cell.value = shared[i];
            } else if (type == u"inlineStr") {
                cell.value = inlineText;
            } else if (type == u"str") {
                cell.value = raw;
            } else if (type == u"b") {
                cell.value = raw == u"1" || raw == u"true";
            } else if (type == u"e") {
                // an error value reads as empty
            } else if (!raw.isEmpty()) {
                cell.value = numberOrText(raw, false);
            }
            while (cells.size() < col) cells.append(SheetCell());
            cells.append(cell);
            nextCol = col + 1;
        }
        if (!error->isEmpty()) return false;
        sheet.rows.append(cells);
        nextRow = rowIndex + 1;
    }
    return error->isEmpty();
}

}  // namespace

namespace {

Workbook readXlsxPackage(Package& pkg, const SpreadsheetLimits& limits, const ReadProgress& progress) {
    QString error;

    // Sheets in workbook order, each with its relationship id.
    const auto workbookXml = pkg.part(QStringLiteral("xl/workbook.xml"), &error);
    if (!workbookXml) return failedWorkbook(error);
    if (auto refused = checkXmlRuns(*workbookXml, limits)) return overLimitWorkbook(*refused);
    QList<std::pair<QString, QString>> sheetRefs;  // name, r:id
    {
        QXmlStreamReader xml(*workbookXml);
        while (next(xml, &error)) {
            if (xml.isStartElement() && xml.name() == u"sheet") {
                const QXmlStreamAttributes a = xml.attributes();
                QString id;
                for (const auto& at : a)
                    if (at.name() == u"id" && at.prefix() == u"r") id = at.value().toString();
                sheetRefs.append({a.value(QLatin1String("name")).toString(), id});
                if (sheetRefs.size() > limits.maxSheets)
                    return overLimitWorkbook(QStringLiteral("The workbook has too many sheets"));
            }
        }
        if (!error.isEmpty()) return failedWorkbook(error);
    }
    if (sheetRefs.isEmpty()) return failedWorkbook(QStringLiteral("The workbook has no sheet"));

    QHash<QString, QString> targets;
    {
        const auto rels = pkg.part(QStringLiteral("xl/_rels/workbook.xml.rels"), &error);
        if (!rels) return failedWorkbook(error);
        if (auto refused = checkXmlRuns(*rels, limits)) return overLimitWorkbook(*refused);
        QXmlStreamReader xml(*rels);
        while (next(xml, &error))
            if (xml.isStartElement() && xml.name() == u"Relationship")
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               xml.attributes().value(QLatin1String("Target")).toString());
        if (!error.isEmpty()) return failedWorkbook(error);
    }

    QStringList shared;
    TextBudget textBudget(limits);
    if (pkg.has(QStringLiteral("xl/sharedStrings.xml"))) {
        const auto strings = pkg.part(QStringLiteral("xl/sharedStrings.xml"), &error);
        if (!strings) return failedWorkbook(error);
        if (auto refused = checkXmlRuns(*strings, limits)) return overLimitWorkbook(*refused);
        // The texts are counted before any is made: millions of tiny ones in a small file would take
        // half a gigabyte as strings before the count refused them. Markup is the only place "<si"
        // can stand ('<' in a text is escaped), so this counts every item, and a little more at most.
        qsizetype items = 0;
        for (qsizetype at = strings->indexOf("<si"); at >= 0; at = strings->indexOf("<si", at + 3)) {
            const char after = at + 3 < strings->size() ? strings->at(at + 3) : '>';
            if (after != '>' && after != '/' && after != ' ' && after != '\t' && after != '\r' && after != '\n')
                continue;
            if (++items > limits.maxSharedStrings) return overLimitWorkbook(sharedTextLimitMessage(limits));
        }
        QXmlStreamReader xml(*strings);
        qint64 chars = 0;
        bool overLimit = false;
        while (next(xml, &error)) {
            if (!xml.isStartElement() || xml.name() != u"si") continue;
            if (shared.size() >= limits.maxSharedStrings) return overLimitWorkbook(sharedTextLimitMessage(limits));
            shared.append(readStringItem(xml, textBudget, &error, &overLimit));
            if (!error.isEmpty()) break;
            chars += shared.last().size();
            if (chars > limits.maxSharedChars) return overLimitWorkbook(sharedTextLimitMessage(limits));
        }
        if (!error.isEmpty()) return overLimit ? overLimitWorkbook(error) : failedWorkbook(error);
    }

    Workbook book;
    CellBudget budget(limits);
    for (qsizetype i = 0; i < sheetRefs.size(); ++i) {
        QString target = targets.value(sheetRefs[i].second);
        if (target.isEmpty())
            return failedWorkbook(
                QStringLiteral("The workbook is incomplete (sheet \"%1\" is missing)").arg(sheetRefs[i].first));
        target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        if (target.contains(QStringLiteral(".."))) return failedWorkbook(QStringLiteral("The workbook is damaged"));
        const auto bytes = pkg.part(target, &error);
        if (!bytes) return failedWorkbook(error);
        Sheet sheet{sheetRefs[i].first, {}};
        const auto sheetProgress = [&](double done) {
            if (progress) progress(int((double(i) + done) * 100 / double(sheetRefs.size())));
        };
        bool overLimit = false;
        if (!readSheet(*bytes, shared, limits, budget, textBudget, sheet, &error, &overLimit, sheetProgress))
            return overLimit ? overLimitWorkbook(error) : failedWorkbook(error);
        book.sheets.append(std::move(sheet));
        sheetProgress(1);
    }
    return book;
}

}  // namespace

Workbook readXlsx(const QString& path, const SpreadsheetLimits& limits, const ReadProgress& progress) {
    if (auto e = checkFileSize(path, limits)) return failedWorkbook(*e);
    Package pkg(path, limits);
    QString error;
    if (!pkg.open(&error)) return failedWorkbook(error);
    return readXlsxPackage(pkg, limits, progress);
}

Workbook readXlsxBytes(const QByteArray& bytes, const SpreadsheetLimits& limits, const ReadProgress& progress) {
    if (bytes.size() > limits.maxFileBytes) return failedWorkbook(tooLargeMessage());
    Package pkg(QString(), limits);
    QString error;
    if (!pkg.openBytes(bytes, &error)) return failedWorkbook(error);
    return readXlsxPackage(pkg, limits, progress);
}

// ---- xls -----------------------------------------------------------------------------------

Workbook readXls(const QString& path, const SpreadsheetLimits& limits, const ReadProgress& progress) {
    if (auto e = checkFileSize(path, limits)) return failedWorkbook(*e);
    const freexl::Functions* xl = freexl::library();
    if (!xl) return failedWorkbook(QStringLiteral("xls workbooks cannot be read on this computer"));
    // The library sets aside every cell the sheets declare while it opens the file: the declared
    // sizes are checked against the caps first.
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return failedWorkbook(QStringLiteral("The file could not be opened"));
        const std::optional<QList<XlsDeclaredSizes>> streams = readXlsDeclaredSizes(file.read(limits.maxFileBytes + 1));
        if (!streams) return failedWorkbook(QStringLiteral("The file is not an xls workbook"));
        for (const XlsDeclaredSizes& declared : *streams) {
            if (declared.sheets.size() > limits.maxSheets)
                return overLimitWorkbook(QStringLiteral("The workbook has too many sheets"));
            if (declared.sharedStrings > limits.maxSharedStrings)
                return overLimitWorkbook(sharedTextLimitMessage(limits));
            CellBudget declaredCells(limits);
            for (const XlsDeclaredSizes::Sheet& sheet : declared.sheets) {
                if (sheet.rows > unsigned(limits.maxRows)) return overLimitWorkbook(rowLimitMessage(limits));
                if (sheet.columns > unsigned(limits.maxColumns)) return overLimitWorkbook(columnLimitMessage(limits));
                declaredCells.startSheet();
                if (auto refused = declaredCells.take(qsizetype(sheet.rows) * sheet.columns))
                    return overLimitWorkbook(*refused);
            }
        }
    }
    const void* handle = nullptr;
    if (xl->open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle) xl->close(handle);
        return failedWorkbook(QStringLiteral("The file is not an xls workbook"));
    }
    struct Closer {
        const freexl::Functions* xl;
        const void* h;
        ~Closer() { xl->close(h); }
    } closer{xl, handle};
    unsigned int count = 0;
    if (xl->getInfo(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
        return failedWorkbook(QStringLiteral("The workbook has no sheet"));
    if (count > unsigned(limits.maxSheets))
        return overLimitWorkbook(QStringLiteral("The workbook has too many sheets"));
    Workbook book;
    CellBudget budget(limits);
    for (unsigned short s = 0; s < count; ++s) {
        const char* name = nullptr;
        if (xl->worksheetName(handle, s, &name) != FREEXL_OK || xl->selectWorksheet(handle, s) != FREEXL_OK)
            return failedWorkbook(QStringLiteral("The workbook is damaged"));
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (xl->worksheetDimensions(handle, &rows, &cols) != FREEXL_OK)
            return failedWorkbook(QStringLiteral("The workbook is damaged"));
        if (rows > unsigned(limits.maxRows)) return overLimitWorkbook(rowLimitMessage(limits));
        if (cols > limits.maxColumns) return overLimitWorkbook(columnLimitMessage(limits));
        Sheet sheet{QString::fromUtf8(name ? name : ""), {}};
        budget.startSheet();
        for (unsigned int r = 0; r < rows; ++r) {
            if (progress && (r & 0x3FF) == 0) progress(int((double(s) + double(r) / rows) * 100 / count));
            QList<SheetCell> cells(cols);
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (xl->cellValue(handle, r, c, &v) != FREEXL_OK) continue;
                switch (v.type) {
                    case FREEXL_CELL_INT:
                        cells[c].value = qint64(v.value.int_value);
                        break;
                    case FREEXL_CELL_DOUBLE:
                        cells[c].value = v.value.double_value;
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME:
                        cells[c].value = QString::fromUtf8(v.value.text_value);
                        break;
                    default:
                        break;
                }
            }
            while (!cells.isEmpty() && !cells.last().value.isValid()) cells.removeLast();
            if (auto refused = budget.take(cells.size())) return overLimitWorkbook(*refused);
            sheet.rows.append(cells);
        }
        book.sheets.append(std::move(sheet));
        if (progress) progress(int((s + 1) * 100 / count));
    }
    return book;
}

// ---- csv -----------------------------------------------------------------------------------

Workbook readCsv(const QString& path, const SpreadsheetLimits& limits, const ReadProgress& progress) {
    if (auto e = checkFileSize(path, limits)) return failedWorkbook(*e);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return failedWorkbook(QStringLiteral("The file could not be opened"));
    const QByteArray bytes = file.readAll();
    // UTF-8 unless a UTF-16 mark leads (as some sheet programs save "Unicode text").
    QString text;
    if (bytes.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    else
        text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    Sheet sheet{QStringLiteral("Sheet1"), {}};
    CellBudget budget(limits);
    budget.startSheet();
    QString overBudget;
    QList<SheetCell> row;
    QString field;
    bool quoted = false, wasQuoted = false;
    // The file's line at the cursor, and where the quoted field now open began.
    qint64 line = 1, quoteLine = 0;
    auto endField = [&]() -> bool {
        if (row.size() >= limits.maxColumns) return false;
        if (auto refused = budget.take(1)) {
            overBudget = *refused;
            return false;
        }
        row.append({wasQuoted || !field.isEmpty() ? numberOrText(field, true) : QVariant(), false});
        field.clear();
        wasQuoted = false;
        return true;
    };
    auto endRow = [&]() -> bool {
        if (sheet.rows.size() >= limits.maxRows) return false;
        sheet.rows.append(row);
        row.clear();
        return true;
    };
    const qsizetype n = text.size();
    // Plain characters are taken as runs (up to the next character that means something, and never
    // past a point where progress is told): one append a run rather than one a character.
    const char16_t* const s = reinterpret_cast<const char16_t*>(text.utf16());
    const bool tellsProgress = bool(progress);
    const auto runEnd = [&](qsizetype from, bool inQuotes) {
        qsizetype end = from + 1;
        while (end < n && (!tellsProgress || (end & 0xFFFF) != 0)) {
            const char16_t c = s[end];
            if (inQuotes ? c == u'"' || c == u'\n' : c == u',' || c == u'\r' || c == u'\n') break;
            ++end;
        }
        return end;
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (progress && (i & 0xFFFF) == 0) progress(int(i * 100 / n));
        const char16_t ch = s[i];
        if (quoted) {
            if (ch == u'"') {
                if (i + 1 < n && s[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (ch == u'\n') ++line;
                const qsizetype end = runEnd(i, true);
                field.append(reinterpret_cast<const QChar*>(s + i), end - i);
                i = end - 1;
            }
        } else if (ch == u'"' && field.isEmpty()) {
            quoted = wasQuoted = true;
            quoteLine = line;
        } else if (ch == u',') {
            if (!endField()) return overLimitWorkbook(!overBudget.isEmpty() ? overBudget : columnLimitMessage(limits));
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            ++line;
            if (!endField()) return overLimitWorkbook(!overBudget.isEmpty() ? overBudget : columnLimitMessage(limits));
            if (!endRow()) return overLimitWorkbook(rowLimitMessage(limits));
        } else {
            // A quote inside an unquoted field is a plain character.
            const qsizetype end = runEnd(i, false);
            field.append(reinterpret_cast<const QChar*>(s + i), end - i);
            i = end - 1;
        }
    }
    // A quote never closed took the rest of the file into one cell: the file is damaged.
    if (quoted)
        return failedWorkbook(
            QStringLiteral("The file has a quoted field that is never closed: its quote opens on line %L1")
                .arg(quoteLine));
    if (!field.isEmpty() || wasQuoted || !row.isEmpty()) {
        if (!endField()) return overLimitWorkbook(!overBudget.isEmpty() ? overBudget : columnLimitMessage(limits));
        if (!endRow()) return overLimitWorkbook(rowLimitMessage(limits));
    }
    Workbook book;
    book.sheets.append(std::move(sheet));
    if (progress) progress(100);
    return book;
}

Workbook readSpreadsheet(const QString& path, const SpreadsheetLimits& limits, const ReadProgress& progress) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xlsx") return readXlsx(path, limits, progress);
    if (suffix == u"xls") return readXls(path, limits, progress);
    if (suffix == u"csv") return readCsv(path, limits, progress);
    return failedWorkbook(QStringLiteral("Only .xlsx, .xls and .csv files can be imported"));
}

}  // namespace kemora
