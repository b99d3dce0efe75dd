#include "app/helpers/export/export_helper.h"

#include "app/helpers/export/xlsx_library.h"
#include "app/helpers/filename_santizer.h"
#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_table.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace kemora {

// ---- files ---------------------------------------------------------------------------------

QString exportFolder() {
    // Where the user looks for files: "Kemora Exports" in the Documents folder (KEMORA_EXPORT_DIR
    // names another; tests point it at a throw-away folder), else in the home folder.
    QString path = qEnvironmentVariable("KEMORA_EXPORT_DIR");
    if (path.isEmpty()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (base.isEmpty()) base = QDir::homePath();
        if (base.isEmpty()) return {};
        path = QDir(base).filePath(QStringLiteral("Kemora Exports"));
    }
    if (!QDir().mkpath(path)) return {};
    // Exports hold business data: only this user may read them.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString exportFileName(const QString& businessName, const QString& title, const QString& extension) {
    const QString business = businessName.trimmed().isEmpty() ? QStringLiteral("Kemora") : businessName;
    return sanitizeFilename(sanitizeFilename(business) + QStringLiteral("-Reports-") + sanitizeFilename(title) +
                            extension);
}

namespace {

ExportFileOpener& opener() {
    static ExportFileOpener o;
    return o;
}

void fail(const QString& message) {
    qWarning().noquote() << "Export failed:" << message;
    snackbar(false, message);
}

// The path of a new export file, or empty after an error toast.
QString exportPath(const QString& businessName, const QString& title, const QString& extension) {
    const QString folder = exportFolder();
    if (folder.isEmpty()) {
        fail(QStringLiteral("The export folder could not be created"));
        return {};
    }
    return QDir(folder).filePath(exportFileName(businessName, title, extension));
}

std::optional<QString> writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Could not write %1: %2").arg(QFileInfo(path).fileName(), file.errorString());
    return std::nullopt;
}

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

// A Qt date pattern ("dd-MM-yyyy", "dd MMM yyyy hh:mm AP") as a spreadsheet number format, so that a
// date cell reads as the grid shows it: months "M" are "m" there, hours "H" are "h", "AP" is "AM/PM";
// quoted and other letters are kept as literal text.
QString spreadsheetDateFormat(const QString& pattern) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i);
        if (ch == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            const QString literal = pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            if (!literal.isEmpty())
                out += QLatin1Char('"') + QString(literal).remove(QLatin1Char('"')) + QLatin1Char('"');
            if (end < 0) break;
            i = end;
            continue;
        }
        if (ch == QLatin1Char('A') || ch == QLatin1Char('a')) {
            if (i + 1 < pattern.size() &&
                (pattern.at(i + 1) == QLatin1Char('P') || pattern.at(i + 1) == QLatin1Char('p')))
                ++i;
            out += QStringLiteral("AM/PM");
            continue;
        }
        switch (ch.unicode()) {
            case u'M':
                out += QLatin1Char('m');
                break;
            case u'H':
                out += QLatin1Char('h');
                break;
            case u'd':
            case u'y':
            case u'h':
            case u'm':
            case u's':
                out += ch;
                break;
            default:
                if (ch.isLetter()) out += QLatin1Char('\\');
                out += ch;
        }
    }
    return out;
}

// A date or a moment as the spreadsheet counts it: days since 30 December 1899, the time of day as
// the fraction (the clock time the grid shows, whatever its zone).
double spreadsheetDay(const QDate& date, const QTime& time) {
    const double days = double(QDate(1899, 12, 30).daysTo(date));
    return days + (time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0);
}

}  // namespace

void setExportFileOpener(ExportFileOpener o) {
    opener() = std::move(o);
}

bool openExportedFile(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    if (!QFileInfo::exists(path)) {
        fail(url.toString() + QStringLiteral(" does not exist!"));
        return false;
    }
    // Said before opening, so that the user can find the file again (the home folder as "~").
    QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (!home.isEmpty() && (folder == home || folder.startsWith(home + QDir::separator())))
        folder = QStringLiteral("~") + folder.mid(home.size());
    snackbar(true, QStringLiteral("Saved in %1").arg(folder));
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    // The export itself is done: a desktop with no program for the file is told apart, mildly.
    if (!opened) {
        qInfo().noquote() << "No program opened" << url.toString();
        snackbarV2(AlertType::info,
                   QStringLiteral("No program could open %1; it stays in %2").arg(QFileInfo(path).fileName(), folder));
    }
    return true;
}

// ---- Excel ---------------------------------------------------------------------------------

QStringList footerTotalFields(const QList<GridColumn>& columns) {
    QStringList out;
    for (const GridColumn& c : columns)
        if (c.footer == GridFooter::sum || c.footer == GridFooter::countYes) out << c.key;
    return out;
}

std::optional<QString> writeGridXlsx(const GridSnapshot& grid, const QStringList& totalFields, const QString& path) {
    const QList<GridSnapshotColumn> columns = grid.visibleColumns();

    // Totals first: a value that cannot be added up stops the export before any file is written.
    std::vector<std::optional<double>> totals(columns.size());
    if (!totalFields.isEmpty()) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (!totalFields.contains(columns[c].column.key)) continue;
            double sum = 0;
            // A "Yes"/"No" column totals as its number of "Yes" (the days absent).
            const bool counted = columns[c].column.footer == GridFooter::countYes;
            for (qsizetype r = 0; r < grid.rows.size(); ++r) {
                if (columns[c].column.countsInTotal && !columns[c].column.countsInTotal(grid.rows[r])) continue;
                const QVariant v = grid.value(grid.rows[r], columns[c]);
                // An empty cell (a debit row's "Credit", shown blank) holds no value, not a non-number.
                if (!v.isValid() || v.isNull()) continue;
                if (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->trimmed().isEmpty())
                    continue;
                if (counted) {
                    sum += v.toString() == QLatin1String("Yes") ? 1 : 0;
                    continue;
                }
                if (!isNumber(v))
                    return QStringLiteral("The column \"%1\" cannot be totalled: row %2 does not hold a number")
                        .arg(columns[c].column.title)
                        .arg(r + 1);
                sum += v.toDouble();
            }
            totals[c] = sum;
        }
    }

    // Written beside the target and moved over it once complete, so a failure leaves no half file.
    const QString partial = path + QStringLiteral(".part");
    const QByteArray partialName = QFile::encodeName(partial);
    const QByteArray tmpdir = QFile::encodeName(QFileInfo(path).absolutePath());
    const xlsx::Functions* lxw = xlsx::library();
    if (!lxw) return xlsx::unavailableText();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go straight to disk: memory stays flat with length
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* book = lxw->workbookNewOpt(partialName.constData(), &options);
    if (!book) return QStringLiteral("The workbook could not be created");
    lxw_worksheet* sheet = lxw->addWorksheet(book, nullptr);
    if (!sheet) {
        lxw->workbookClose(book);
        QFile::remove(partial);
        return QStringLiteral("The worksheet could not be created");
    }

    // Every write is checked: a cell the library refuses must stop the export, never leave an
    // empty cell in a file reported as done.
    auto refuse = [&](const QString& why) {
        lxw->workbookClose(book);
        QFile::remove(partial);
        return why;
    };
    auto cellProblem = [&](lxw_error result, qsizetype r, qsizetype c) -> std::optional<QString> {
        if (result == LXW_NO_ERROR) return std::nullopt;
        const QString where = r < 0 ? QStringLiteral("The title of column \"%1\"").arg(columns[c].column.title)
                                    : QStringLiteral("Row %1, column \"%2\"").arg(r + 1).arg(columns[c].column.title);
        if (result == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
            return QStringLiteral(
                       "%1 holds more than %2 characters, the most a spreadsheet cell can hold; "
                       "the export was stopped")
                .arg(where, QLocale(QLocale::English).toString(kXlsxMaxCellChars));
        return QStringLiteral("%1 could not be written: %2").arg(where, QString::fromUtf8(lxw->strerror(result)));
    };
    // The spreadsheet's limit counts UTF-16 units, the library counts code points: ours is the stricter.
    // A text of ASCII alone (most cells) goes through one buffer kept for the whole sheet, without
    // an allocation per cell; any other through Qt's encoder.
    QByteArray ascii;
    auto writeText = [&](lxw_row_t row, qsizetype c, const QString& value) {
        if (value.size() > kXlsxMaxCellChars) return LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED;
        const qsizetype n = value.size();
        if (ascii.size() < n + 1) ascii.resize(std::max<qsizetype>(n + 1, 2 * ascii.size()));
        char* out = ascii.data();
        const QChar* in = value.constData();
        char16_t any = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = in[i].unicode();
            any |= u;
            out[i] = char(u);
        }
        if (any < 0x80) {
            out[n] = '\0';
            return lxw->writeString(sheet, row, lxw_col_t(c), out, nullptr);
        }
        const QByteArray utf8 = value.toUtf8();
        return lxw->writeString(sheet, row, lxw_col_t(c), utf8.constData(), nullptr);
    };

    // Dates are written as dates, in the pattern of their column (one format for each pattern).
    QHash<QString, lxw_format*> dateFormats;
    auto dateFormat = [&](const GridColumn& column, bool withTime) -> lxw_format* {
        QString pattern = column.kind == GridColumnKind::date && !column.format.isEmpty()
                              ? column.format
                              : QStringLiteral("dd-MM-yyyy");
        if (withTime && column.kind != GridColumnKind::date) pattern += QStringLiteral(" hh:mm");
        const QString excel = spreadsheetDateFormat(pattern);
        if (lxw_format* known = dateFormats.value(excel)) return known;
        lxw_format* format = lxw->addFormat(book);
        if (!format) return nullptr;
        const QByteArray utf8 = excel.toUtf8();
        lxw->setNumFormat(format, utf8.constData());
        dateFormats.insert(excel, format);
        return format;
    };

    for (qsizetype c = 0; c < columns.size(); ++c)
        if (const auto why = cellProblem(writeText(0, c, columns[c].column.title), -1, c)) return refuse(*why);
    const QVariant none;
    for (qsizetype r = 0; r < grid.rows.size(); ++r) {
        const GridRow& row = grid.rows[r];
        for (qsizetype c = 0; c < columns.size(); ++c) {
            // The row's own cell, read in place (as `GridSnapshot::value` gives it).
            const qsizetype source = columns[c].source;
            const QVariant& v = source >= 0 && source < row.cells.size() ? row.cells[source] : none;
            lxw_error written = LXW_NO_ERROR;
            const int type = v.typeId();
            if (type == QMetaType::QString) {
                const QString& text = *static_cast<const QString*>(v.constData());
                if (const auto why = cellProblem(writeText(lxw_row_t(r + 1), c, text), r, c)) return refuse(*why);
                continue;
            }
            const bool moment = type == QMetaType::QDateTime && v.toDateTime().isValid();
            if (!v.isValid() || v.isNull()) continue;  // nothing shown, nothing written
            if (isNumber(v))
                written = lxw->writeNumber(sheet, lxw_row_t(r + 1), lxw_col_t(c), v.toDouble(), nullptr);
            else if ((v.typeId() == QMetaType::QDate && v.toDate().isValid()) || moment) {
                // A formatter's text is what the grid shows in place of the date: that text goes.
                if (columns[c].column.formatter) {
                    written = writeText(lxw_row_t(r + 1), c, grid.displayText(row, columns[c]));
                } else {
                    const QDate day = moment ? v.toDateTime().date() : v.toDate();
                    const QTime time = moment ? v.toDateTime().time() : QTime();
                    lxw_format* format = dateFormat(columns[c].column, moment);
                    written = format ? lxw->writeNumber(sheet, lxw_row_t(r + 1), lxw_col_t(c),
                                                        spreadsheetDay(day, time), format)
                                     : LXW_ERROR_MEMORY_MALLOC_FAILED;
                }
            } else {
                // Any other value (a flag, a time) as the text the grid shows for it.
                written = writeText(lxw_row_t(r + 1), c, grid.displayText(row, columns[c]));
            }
            if (const auto why = cellProblem(written, r, c)) return refuse(*why);
        }
    }
    if (!totalFields.isEmpty()) {
        const auto totalRow = lxw_row_t(grid.rows.size() + 6);
        auto totalsProblem = [lxw](lxw_error result) {
            return QStringLiteral("The totals could not be written: %1").arg(QString::fromUtf8(lxw->strerror(result)));
        };
        const lxw_error titled = lxw->writeString(sheet, totalRow, 0, "Total:", nullptr);
        if (titled != LXW_NO_ERROR) return refuse(totalsProblem(titled));
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (!totals[c]) continue;
            const lxw_error written = lxw->writeNumber(sheet, totalRow, lxw_col_t(c), *totals[c], nullptr);
            if (written != LXW_NO_ERROR) return refuse(totalsProblem(written));
        }
    }

    return xlsx::closeAndMoveWorkbook(lxw, book, partial, path);
}

QCoro::Task<> ExportHelper::plutoToExcel(QString title, GridSnapshot grid, QStringList totalFields,
                                         QString businessName) {
    const QString path = exportPath(businessName, title, QStringLiteral(".xlsx"));
    if (path.isEmpty()) co_return;
    // The work is a temporary of this line: a named lambda would be kept in the coroutine frame.
    QFuture<std::optional<QString>> future = QtConcurrent::run(
        [grid = std::move(grid), totalFields, path] { return writeGridXlsx(grid, totalFields, path); });
    const std::optional<QString> error = co_await future;
    if (error) {
        fail(*error);
        co_return;
    }
    openExportedFile(path);
}

// ---- CSV -----------------------------------------------------------------------------------

namespace {
// A spreadsheet opening the file would run a field starting with one of these as a formula (or
// strip the control character and then do so): such a text gets a leading apostrophe, which keeps
// it text. Only texts: numbers, negative ones included, stay numbers. A phone number ("+91 98470
// 00011": one leading "+", then only digits and spaces) cannot be a formula and is left as it is.
bool isPhoneNumber(const QString& text) {
    if (text.size() < 2 || text.front() != QLatin1Char('+')) return false;
    bool digit = false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digit = true;
        else if (ch != QLatin1Char(' '))
            return false;
    }
    return digit;
}

QString csvText(const QString& text) {
    if (text.isEmpty() || isPhoneNumber(text)) return text;
    switch (text.front().unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
        case u'\t':
        case u'\r':
            return QLatin1Char('\'') + text;
        default:
            return text;
    }
}

void appendField(QString& out, const QString& field) {
    out += QLatin1Char('"');
    for (const QChar ch : field) {
        if (ch == QLatin1Char('"')) out += QLatin1Char('"');
        out += ch;
    }
    out += QLatin1Char('"');
}
}  // namespace

QString gridCsv(const GridSnapshot& grid) {
    const QList<GridSnapshotColumn> columns = grid.visibleColumns();
    QString out;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (c) out += QLatin1Char(',');
        appendField(out, csvText(columns[c].column.title));
    }
    for (const GridRow& row : grid.rows) {
        out += QLatin1String("\r\n");
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (c) out += QLatin1Char(',');
            const QVariant v = grid.value(row, columns[c]);
            if (!v.isValid() || v.isNull())
                appendField(out, QString());
            else if (v.typeId() == QMetaType::QString)
                appendField(out, csvText(grid.displayText(row, columns[c])));
            else
                appendField(out, grid.displayText(row, columns[c]));
        }
    }
    return out;
}

QByteArray gridCsvBytes(const GridSnapshot& grid) {
    return QByteArray("\xEF\xBB\xBF") + gridCsv(grid).toUtf8();
}

QCoro::Task<QString> ExportHelper::plutoToCsv(QString title, GridSnapshot grid, QString businessName) {
    const QString path = exportPath(businessName, title, QStringLiteral(".csv"));
    if (path.isEmpty()) co_return QString();
    // The work is a temporary of this line: a named lambda would be kept in the coroutine frame.
    QFuture<std::optional<QString>> future =
        QtConcurrent::run([grid = std::move(grid), path] { return writeFile(path, gridCsvBytes(grid)); });
    const std::optional<QString> error = co_await future;
    if (error) {
        fail(*error);
        co_return QString();
    }
    co_return openExportedFile(path) ? path : QString();
}

QString downloadsFolder() {
    const QString chosen = qEnvironmentVariable("KEMORA_DOWNLOAD_DIR");
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) : chosen;
}

QString saveCsvToDownloads(const QString& name, const GridSnapshot& grid) {
    const QString folder = downloadsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        fail(QStringLiteral("There is no downloads folder to save %1.csv in").arg(name));
        return QString();
    }
    const QString path = QDir(folder).filePath(sanitizeFilename(name) + QStringLiteral(".csv"));
    if (const auto error = writeFile(path, gridCsvBytes(grid))) {
        fail(*error);
        return QString();
    }
    snackbarV2(AlertType::success, QStringLiteral("Saved in %1").arg(QDir::toNativeSeparators(folder)));
    return path;
}

// ---- PDF report ----------------------------------------------------------------------------

QList<int> exportTableSizes(qsizetype rows, PdfOrientation orientation) {
    const int first =
        orientation == PdfOrientation::portrait ? kExportFirstTableRowsPortrait : kExportFirstTableRowsLandscape;
    QList<int> sizes{int(std::min<qsizetype>(rows, first))};
    for (qsizetype done = first; done < rows; done += kExportFollowingTableRows)
        sizes.append(int(std::min<qsizetype>(rows - done, kExportFollowingTableRows)));
    return sizes;
}

QString exportPageLimitMessage() {
    return QStringLiteral(
               "This list is too long for one PDF (more than %1 pages). Filter it to fewer rows and export again.")
        .arg(kExportPdfPageLimit);
}

const QString& questrialFont() {
    static const QString name = QStringLiteral("Questrial");
    return name;
}

bool ensureQuestrial() {
    auto& fonts = pdf::FontRegistry::instance();
    if (fonts.contains(questrialFont())) return true;
    QFile file(QStringLiteral(":/fonts/questrial/questrial-latin-400-normal.woff"));
    return file.open(QIODevice::ReadOnly) && fonts.registerFont(questrialFont(), file.readAll());
}

// The report's building blocks. A named namespace keeps the page layer's names (Box, Text, …) out of
// the files this one is compiled together with.
namespace export_pdf {

using namespace kemora::pdf;

const BorderSide kLine{true, 0.5, Qt::black};

ElementPtr cellText(const QString& text, const TextStyle& style, double padding, TextAlign align = TextAlign::Left) {
    auto box = std::make_unique<pdf::Box>(std::make_unique<Text>(text, style, align));
    box->padding = EdgeInsets::all(padding);
    return box;
}

std::unique_ptr<Table> makeTable(const QList<double>& widths) {
    auto table = std::make_unique<Table>();
    table->columnWeights.assign(widths.begin(), widths.end());
    table->border = TableBorder::all(Qt::black, 0.5);
    return table;
}

TableRow dataRow(const QList<std::optional<QString>>& entries, int columns, const TextStyle& style) {
    TableRow row;
    for (int c = 0; c < columns; ++c)
        row.add(cellText(c < entries.size() && entries[c] ? *entries[c] : QString(), style, 2));
    return row;
}

ElementPtr centred(const QString& text, const TextStyle& style) {
    return std::make_unique<Text>(text, style, TextAlign::Center);
}

}  // namespace export_pdf

ExportPdfBuild buildExportPdf(const PdfExportModel& model, const ExportLetterhead& letterhead, const QDateTime& now) {
    using namespace pdf;
    using namespace export_pdf;
    ExportPdfBuild out;
    if (!FontRegistry::instance().ensureDefaultFont() || !ensureQuestrial()) {
        out.error = QStringLiteral("The PDF font could not be loaded");
        return out;
    }
    const PageFormat format =
        model.orientation == PdfOrientation::portrait ? PageFormat::a4() : PageFormat::a4().landscape();
    const EdgeInsets margins = EdgeInsets::all(20);
    const int columns = int(model.headers.size());
    const TextStyle text{.font = questrialFont(), .size = model.fontSize};

    // A row is at least one line of text and its padding tall: a list that cannot fit even then is
    // refused before anything is laid out.
    const double minRowHeight = model.fontSize + 4;
    const double pageHeight = format.height - margins.top - margins.bottom;
    if (double(model.rows.size()) * minRowHeight > kExportPdfPageLimit * pageHeight) {
        out.error = exportPageLimitMessage();
        return out;
    }

    std::vector<ElementPtr> content;
    if (!letterhead.logoPath.isEmpty()) {
        QFile file(letterhead.logoPath);
        if (!file.open(QIODevice::ReadOnly)) {
            out.error = QStringLiteral("The logo could not be read: %1").arg(file.errorString());
            return out;
        }
        Image::Result logo = Image::fromBytes(file.readAll(), std::nullopt, 30);
        if (!logo.element) {
            out.error = QStringLiteral("The logo could not be read: %1").arg(logo.error);
            return out;
        }
        auto box = std::make_unique<pdf::Box>(std::move(logo.element));
        box->height = Dimension::fixed(30);
        box->alignment = Alignment::center();
        content.push_back(std::move(box));
    }
    content.push_back(centred(letterhead.locationName, {.font = questrialFont(), .size = 10, .bold = true}));
    content.push_back(centred(letterhead.address, {.font = questrialFont(), .size = 9}));
    content.push_back(centred(QStringLiteral("Ph: +") + letterhead.contactNo, {.font = questrialFont(), .size = 9}));
    if (!letterhead.gstin.isEmpty())
        content.push_back(centred(QStringLiteral("GST/UIN:") + letterhead.gstin, {.size = 7}));
    content.push_back(std::make_unique<Spacer>(0, 5));
    content.push_back(centred(model.title, {}));
    content.push_back(std::make_unique<Spacer>(0, 5));

    // The rows are cut into a first table with the title row, then tables of 40 rows.
    const auto shared = std::make_shared<const QList<QList<std::optional<QString>>>>(model.rows);
    int start = 0;
    bool first = true;
    for (const int size : exportTableSizes(model.rows.size(), model.orientation)) {
        auto table = makeTable(model.columnWidths);
        if (first) {
            TableRow& head = table->addRow();
            head.decoration.fill = QColor(232, 245, 233);
            TextStyle bold = text;
            bold.bold = true;
            for (const QString& h : model.headers) head.add(cellText(h, bold, 3, TextAlign::Center));
        }
        if (size > 0)
            table->setRowSource(
                size, [shared, start, columns, text](int i) { return dataRow(shared->at(start + i), columns, text); });
        content.push_back(std::move(table));
        start += size;
        first = false;
    }
    if (model.showTotals) {
        auto table = makeTable(model.columnWidths);
        table->border.top = {};
        TableRow& row = table->addRow();
        row.decoration.fill = QColor(255, 248, 225);
        for (int c = 0; c < columns; ++c)
            row.add(cellText(c < model.footerValues.size() ? model.footerValues[c] : QString(), text, 3));
        content.push_back(std::move(table));
    }

    const QString time = QLocale(QLocale::English).toString(now, QStringLiteral("d dddd MMMM yyyy - hh:mm AP"));
    auto footer = [time](const PageContext& page) -> ElementPtr {
        const TextStyle small{.font = questrialFont(), .size = 8};
        auto row = std::make_unique<Row>();
        row->mainAxis = MainAxisAlignment::SpaceBetween;
        row->add(std::make_unique<Flexible>(std::make_unique<Text>(QStringLiteral("Kemora"), small)));
        row->add(std::make_unique<Flexible>(std::make_unique<Text>(
            QStringLiteral("Page No: %1 of %2").arg(page.index + 1).arg(page.count), small, TextAlign::Center)));
        row->add(std::make_unique<Flexible>(std::make_unique<Text>(time, small, TextAlign::Right)));
        return row;
    };

    out.document = std::make_unique<Document>();
    out.document->setCompressed(false);
    out.document->setCreator(model.creator);
    out.document->setFlow(format, margins, std::move(content), footer, kExportPdfPageLimit);
    return out;
}

namespace {

// A built export written out, or the reason it was not: the page limit, or the writer's own message.
QCoro::Task<ExportPdfResult> savedExportPdf(ExportPdfBuild build) {
    if (!build.document) co_return ExportPdfResult{{}, build.error};
    const pdf::PdfResult written = co_await pdf::saveAsync(std::move(*build.document));
    if (written.error == pdf::PdfError::PageLimitExceeded) co_return ExportPdfResult{{}, exportPageLimitMessage()};
    if (!written.ok())
        co_return ExportPdfResult{
            {}, written.message.isEmpty() ? QStringLiteral("The PDF could not be made") : written.message};
    co_return ExportPdfResult{written.bytes, {}};
}

}  // namespace

QCoro::Task<ExportPdfResult> generateExportPdf(PdfExportModel model, ExportLetterhead letterhead) {
    ExportPdfBuild build = buildExportPdf(model, letterhead, QDateTime::currentDateTime());
    co_return co_await savedExportPdf(std::move(build));
}

// ---- plain table PDF -------------------------------------------------------------------------

ExportPdfBuild buildPlainTablePdf(const PlainTablePdfModel& model, const QDateTime& now) {
    using namespace pdf;
    using namespace export_pdf;
    ExportPdfBuild out;
    if (!FontRegistry::instance().ensureDefaultFont()) {
        out.error = QStringLiteral("The PDF font could not be loaded");
        return out;
    }
    PageFormat format{model.pageSize.width(), model.pageSize.height()};
    if (format.width < format.height) format = format.landscape();
    const EdgeInsets margins = EdgeInsets::all(2 * 10 * kPointsPerMm);  // 2 cm
    const int columns = int(model.columns.size());
    const TextStyle text{};

    // A row is at least one line of text tall: a list that plainly cannot fit is refused at once.
    const double pageHeight = format.height - margins.top - margins.bottom;
    if (double(model.rows.size()) * (text.size + 4) > kExportPdfPageLimit * pageHeight) {
        out.error = exportPageLimitMessage();
        return out;
    }

    const TextStyle titleRow{.size = 7, .bold = true, .color = Qt::black};
    auto table = std::make_unique<Table>();
    // Each column takes the width its widest text needs (its title, or a cell of the first rows), as a
    // share of the page's width: a table wider than the page shares out the shortfall.
    const TextMeasures measures;
    auto widthOf = [](const QString& t, const TextStyle& style) {
        Text text(t, style);
        return text.layout({0, kUnbounded, 0, kUnbounded}).width() + 5;  // the padding and lines
    };
    std::vector<double> weights(std::size_t(std::max(columns, 1)), 20.0);
    const qsizetype measured = std::min<qsizetype>(model.rows.size(), 300);
    for (int c = 0; c < columns; ++c) {
        weights[c] = std::max(weights[c], widthOf(model.columns[c], titleRow));
        for (qsizetype r = 0; r < measured; ++r) {
            const auto& row = model.rows[r];
            if (c < row.size() && row[c]) weights[c] = std::max(weights[c], widthOf(*row[c], text));
        }
    }
    table->columnWeights = weights;
    table->border = TableBorder::all(Qt::black, 0.5);
    TableRow& head = table->addRow();
    head.decoration.fill = QColor(178, 223, 219);
    for (const QString& c : model.columns) head.add(cellText(c, titleRow, 2));
    const auto shared = std::make_shared<const QList<QList<std::optional<QString>>>>(model.rows);
    if (!model.rows.isEmpty())
        table->setRowSource(int(model.rows.size()),
                            [shared, columns, text](int i) { return dataRow(shared->at(i), columns, text); });
    std::vector<ElementPtr> content;
    content.push_back(std::move(table));

    const QString title = model.title;
    auto header = [title](const PageContext&) -> ElementPtr {
        auto column = std::make_unique<Column>();
        column->crossAxis = CrossAxisAlignment::Stretch;
        column->mainAxisMax = false;
        column->add(std::make_unique<Text>(title, TextStyle{.bold = true}, TextAlign::Center));
        column->add(std::make_unique<Spacer>(0, 1));
        return column;
    };
    const QString time = now.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    auto footer = [time](const PageContext& page) -> ElementPtr {
        auto row = std::make_unique<Row>();
        row->mainAxis = MainAxisAlignment::SpaceBetween;
        row->crossAxis = CrossAxisAlignment::End;
        row->add(std::make_unique<Text>(QStringLiteral("# %1/%2").arg(page.index + 1).arg(page.count)));
        row->add(std::make_unique<Text>(time, TextStyle{}, TextAlign::Right));
        auto column = std::make_unique<Column>();
        column->crossAxis = CrossAxisAlignment::Stretch;
        column->mainAxisMax = false;
        column->add(std::make_unique<Spacer>(0, 8));
        column->add(std::move(row));
        return column;
    };

    out.document = std::make_unique<Document>();
    out.document->setCreator(model.creator);
    out.document->setFlow(format, margins, std::move(content), footer, kExportPdfPageLimit);
    out.document->setFlowHeader(header);
    return out;
}

QCoro::Task<ExportPdfResult> generatePlainTablePdf(PlainTablePdfModel model) {
    ExportPdfBuild build = buildPlainTablePdf(model, QDateTime::currentDateTime());
    co_return co_await savedExportPdf(std::move(build));
}

QString plainTablePdfFileName(const QString& title, const QDateTime& now) {
    return title + QLatin1Char('-') + QString::number(now.toMSecsSinceEpoch()) + QStringLiteral(".pdf");
}

void fillPlainTablePdf(PlainTablePdfModel& model, const GridSnapshot& grid) {
    const QList<GridSnapshotColumn> shown = grid.visibleColumns();
    model.columns.clear();
    model.rows.clear();
    for (const GridSnapshotColumn& c : shown) model.columns << c.column.title;
    for (const GridRow& row : grid.rows) {
        QList<std::optional<QString>> cells;
        for (const GridSnapshotColumn& c : shown) cells << grid.displayText(row, c);
        model.rows << cells;
    }
}

QCoro::Task<QString> saveExportPdf(PdfExportModel model, ExportLetterhead letterhead) {
    const QString business = letterhead.businessName;
    const QString title = model.title;
    const ExportPdfResult pdf = co_await generateExportPdf(std::move(model), std::move(letterhead));
    if (!pdf.ok()) {
        fail(pdf.error);
        co_return QString();
    }
    const QString path = exportPath(business, title, QStringLiteral(".pdf"));
    if (path.isEmpty()) co_return QString();
    if (const auto error = writeFile(path, pdf.bytes)) {
        fail(*error);
        co_return QString();
    }
    co_return openExportedFile(path) ? path : QString();
}

}  // namespace kemora
