// Exports of a data grid: Excel (xlsx), CSV and the A4 PDF report with letterhead, totals and page
// footers. Every export reads a GridSnapshot, so it holds exactly the rows the grid shows. Files go to
// the program's private export folder; the desktop then opens them. Failures reach the user as error
// toasts and never leave a half-written file behind.
#pragma once

#include "app/platform/grid/grid_snapshot.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QUrl;

namespace kemora::pdf {
class Document;
}

namespace kemora {

// ---- files ---------------------------------------------------------------------------------

// The folder exports are written to: "Kemora Exports" in the user's Documents folder (the variable
// KEMORA_EXPORT_DIR names another), readable by this user only. Empty when it cannot be made.
QString exportFolder();
// "<business>-Reports-<title><extension>", both parts made safe as a file name; "Kemora" stands for
// a business without a name.
QString exportFileName(const QString& businessName, const QString& title, const QString& extension);

// How an exported file is handed to the desktop (the application that opens its kind). Tests replace it.
using ExportFileOpener = std::function<bool(const QUrl& file)>;
void setExportFileOpener(ExportFileOpener opener);  // nullptr: the desktop's
// Says where the file was saved ("Saved in <folder>", the home folder as "~"), then opens it; when
// no program opens it, a milder line says so (the file is saved all the same). False (and an error
// toast) only when there is no such file.
bool openExportedFile(const QString& path);

// ---- Excel ---------------------------------------------------------------------------------

// Writes the grid as the first sheet of a new xlsx file at `path` (replacing an existing file only
// once the new one is complete): the shown columns' titles, one row per shown row (text as text,
// numbers as numbers, anything else empty), five empty rows and, when `totalFields` is not empty,
// "Total:" and the sums of the totalled columns. Gives the error's text, or nothing on success.
// A text longer than a spreadsheet cell holds (kXlsxMaxCellChars) refuses the whole export, naming
// its row and column; so does any other write the library refuses. Safe on a worker thread.
inline constexpr int kXlsxMaxCellChars = 32767;
// The keys of the columns whose footer adds them up (a sum, or a count of "Yes"), in column order:
// the Excel total row totals what the screen's footer totals, never a price a unit.
QStringList footerTotalFields(const QList<GridColumn>& columns);
std::optional<QString> writeGridXlsx(const GridSnapshot& grid, const QStringList& totalFields, const QString& path);

// Writes the export file and opens it; every failure is an error toast. The file work runs on a
// worker thread.
class ExportHelper {
public:
    QCoro::Task<> plutoToExcel(QString title, GridSnapshot grid, QStringList totalFields, QString businessName);
    // The CSV file of the grid (gridCsvBytes) in the export folder, opened; its path, or empty after
    // an error toast.
    QCoro::Task<QString> plutoToCsv(QString title, GridSnapshot grid, QString businessName);
};

// ---- CSV -----------------------------------------------------------------------------------

// The titles, then one record per shown row: every field in double quotes (inner quotes doubled),
// the text the grid shows for each cell, an empty field for a missing value; CR LF between records.
// A text (title or text value) starting with "=", "+", "-", "@", a tab or a carriage return gets a
// leading apostrophe, so a spreadsheet reads it as text and never as a formula; numbers are unchanged,
// and so is a phone number ("+", then only digits and spaces), which cannot be a formula.
QString gridCsv(const GridSnapshot& grid);
// The same as UTF-8 behind a byte-order mark, so spreadsheet programs read "₹" and every script.
QByteArray gridCsvBytes(const GridSnapshot& grid);

// The user's downloads folder (the variable KEMORA_DOWNLOAD_DIR names another), where the report
// CSV files go.
QString downloadsFolder();
// Writes gridCsvBytes(grid) as "<name>.csv" in the downloads folder, replacing a file of that
// name, and says where it went ("Saved in <folder>"); an error toast when it cannot. The path, or
// empty.
QString saveCsvToDownloads(const QString& name, const GridSnapshot& grid);

// ---- PDF report ----------------------------------------------------------------------------

enum class PdfOrientation { portrait, landscape };

// Everything the PDF report needs of a grid, made by the "PDF Export Options" dialog.
struct PdfExportModel {
    QString title;
    QStringList headers;
    QList<QList<std::optional<QString>>> rows;  // no entries for the extra blank columns
    QList<double> columnWidths;                 // flex weights, one per header
    PdfOrientation orientation = PdfOrientation::portrait;
    bool showTotals = false;
    QStringList footerValues;  // one per header
    double fontSize = 8;
    QString creator;  // named in the file's information when set
};

// The head of the report's first page, from the session.
struct ExportLetterhead {
    QString businessName;
    QString locationName;
    QString address;  // building number, address lines and landmark joined by spaces
    QString contactNo;
    QString gstin;
    QString logoPath;  // empty: no logo
};

// The report font, Questrial Regular (a resource of the core library), registered with the
// document layer at first use under questrialFont(); false when it cannot be read.
const QString& questrialFont();
bool ensureQuestrial();

inline constexpr int kExportPdfPageLimit = 20;
inline constexpr int kExportFirstTableRowsPortrait = 35;
inline constexpr int kExportFirstTableRowsLandscape = 33;
inline constexpr int kExportFollowingTableRows = 40;

// The sizes of the tables the rows are cut into: the first (with the title row) holds 35 rows in
// portrait or 33 in landscape, the following ones 40 each.
QList<int> exportTableSizes(qsizetype rows, PdfOrientation orientation);

// The report as a document (a flow of at most 20 A4 pages, streams uncompressed). Gives the error
// text instead when the font or the logo cannot be read, or when the rows plainly cannot fit in 20
// pages. `now` is the time printed in every page footer.
struct ExportPdfBuild {
    std::unique_ptr<pdf::Document> document;
    QString error;
};
ExportPdfBuild buildExportPdf(const PdfExportModel& model, const ExportLetterhead& letterhead, const QDateTime& now);

// Builds, writes (on a worker) and gives the PDF bytes, or the error text a user is shown.
struct ExportPdfResult {
    QByteArray bytes;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
QCoro::Task<ExportPdfResult> generateExportPdf(PdfExportModel model, ExportLetterhead letterhead);

// Generates the report, writes "<business>-Reports-<title>.pdf" in the export folder and opens it;
// every failure is an error toast. Gives the path, or empty.
QCoro::Task<QString> saveExportPdf(PdfExportModel model, ExportLetterhead letterhead);

// The message of a report longer than the page limit.
QString exportPageLimitMessage();

// ---- plain table PDF -------------------------------------------------------------------------

// A grid as a plain table, asking nothing: the title in bold at the top of every page, the column
// titles in bold black 7-point text on a teal row, every cell framed by a 0.5-point line, and at every
// page's foot "# <page>/<pages>" at the left and the time of export at the right. Pages of the given
// size (in points), laid out in landscape; at most kExportPdfPageLimit of them.
struct PlainTablePdfModel {
    QString title;
    QString creator;
    QSizeF pageSize{595.28, 841.89};  // A4
    QStringList columns;
    QList<QList<std::optional<QString>>> rows;  // a missing entry prints empty
};
// The document; `now` is the time printed in the footers.
ExportPdfBuild buildPlainTablePdf(const PlainTablePdfModel& model, const QDateTime& now);
// Builds and writes it on a worker; the bytes, or the error a user is shown.
QCoro::Task<ExportPdfResult> generatePlainTablePdf(PlainTablePdfModel model);
// The name the plain PDF is shared under: the title, "-", the milliseconds since 1970 of `now`, ".pdf".
QString plainTablePdfFileName(const QString& title, const QDateTime& now);
// The columns and rows of a grid's shown columns and rows, as the grid shows their texts.
void fillPlainTablePdf(PlainTablePdfModel& model, const GridSnapshot& grid);

}  // namespace kemora
