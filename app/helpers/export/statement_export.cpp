/*
 * Turns a statement's cells into an xlsx file and builds the centred head of its print.
 * exportStatementWorkbook works out the path, runs writeStatementXlsx on a pool thread and, once
 * that has finished, raises the error toast or opens the file. The writer hands its error back as
 * a text, so the worker touches no user interface. The print side shares no state with this:
 * statementHeader only returns elements, and statementAmount only formats a number.
 */
#include "app/helpers/export/statement_export.h"

#include "app/helpers/export/xlsx_library.h"
#include "app/helpers/filename_santizer.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"
#include "app/platform/toasts.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace kemora {

std::optional<QString> writeStatementXlsx(const QList<StatementCell>& cells, const QString& path) {
    // Written beside the target and moved over it once complete, so a failure leaves no half file.
    const QString partial = path + QStringLiteral(".part");
    // Encoded as Qt encodes its own file names, so the library writes the very file that QFile
    // later removes or renames.
    const QByteArray partialName = QFile::encodeName(partial);
    const xlsx::Functions* lxw = xlsx::library();
    if (!lxw) return xlsx::unavailableText();
    lxw_workbook* book = lxw->workbookNew(partialName.constData());
    if (!book) return QStringLiteral("The workbook could not be created");
    lxw_worksheet* sheet = lxw->addWorksheet(book, nullptr);
    // A cell takes a single format, so each mix of bold and amount needs its own; the workbook
    // owns all four and frees them when it is closed.
    lxw_format* plain = lxw->addFormat(book);
    lxw_format* bold = lxw->addFormat(book);
    lxw_format* plainAmount = lxw->addFormat(book);
    lxw_format* boldAmount = lxw->addFormat(book);
    if (!sheet || !plain || !bold || !plainAmount || !boldAmount) {
        // Closing comes before the removal: it frees the workbook and can itself write the file,
        // which would otherwise be left behind.
        lxw->workbookClose(book);
        QFile::remove(partial);
        return QStringLiteral("The worksheet could not be created");
    }
    lxw->setBorder(plain, LXW_BORDER_THIN);
    lxw->setBorder(bold, LXW_BORDER_THIN);
    lxw->setBold(bold);
    // Amounts are numbers a spreadsheet adds up, shown as the statement shows them.
    for (lxw_format* f : {plainAmount, boldAmount}) {
        lxw->setBorder(f, LXW_BORDER_THIN);
        lxw->setNumFormat(f, "0.00");
    }
    lxw->setBold(boldAmount);

    QHash<int, qsizetype> longest;
    for (const StatementCell& c : cells) {
        // Cells count from 1 and the library from 0, so row 1, column 1 lands in A1; a 0 would
        // wrap round to a huge index.
        if (c.row < 1 || c.column < 1) continue;
        const QByteArray utf8 = c.text.toUtf8();
        bool isAmount = false;
        const double amount = c.amount ? c.text.toDouble(&isAmount) : 0.0;
        const lxw_error written = isAmount ? lxw->writeNumber(sheet, lxw_row_t(c.row - 1), lxw_col_t(c.column - 1),
                                                              amount, c.bold ? boldAmount : plainAmount)
                                           : lxw->writeString(sheet, lxw_row_t(c.row - 1), lxw_col_t(c.column - 1),
                                                              utf8.constData(), c.bold ? bold : plain);
        if (written != LXW_NO_ERROR) {
            lxw->workbookClose(book);
            QFile::remove(partial);
            return QStringLiteral("Row %1, column %2 could not be written: %3")
                .arg(c.row)
                .arg(c.column)
                .arg(QString::fromUtf8(lxw->strerror(written)));
        }
        longest[c.column] = std::max(longest.value(c.column), c.text.size());
    }
    // A character of the default font is about one unit of width; two more leave the text a margin.
    for (auto it = longest.cbegin(); it != longest.cend(); ++it)
        lxw->setColumn(sheet, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1),
                       double(std::min<qsizetype>(it.value(), 250) + 2), nullptr);

    return xlsx::closeAndMoveWorkbook(lxw, book, partial, path);
}

QString statementFilePath(const QString& folder, const QString& businessName, const QString& suffix) {
    const QString name = businessName.isEmpty() ? QStringLiteral("Kemora") : businessName;
    // The suffix is cleaned together with the name: "A/B" with ".xlsx" gives "A_B.xlsx", so the
    // slash names no subfolder.
    return QDir(folder).filePath(sanitizeFilename(name + suffix));
}

std::vector<pdf::ElementPtr> statementHeader(const ExportLetterhead& head) {
    using namespace kemora::pdf;
    std::vector<ElementPtr> out;
    auto centred = [&out](const QString& text, TextStyle style) {
        out.push_back(std::make_unique<Text>(text, style, TextAlign::Center));
    };
    if (!head.logoPath.isEmpty()) {
        QFile file(head.logoPath);
        // A logo that cannot be read or decoded prints no logo; the statement itself still prints.
        if (file.open(QIODevice::ReadOnly)) {
            Image::Result logo = Image::fromBytes(file.readAll(), std::nullopt, 30);
            if (logo.element) {
                auto line = std::make_unique<Row>();
                line->mainAxis = MainAxisAlignment::Center;
                line->add(std::move(logo.element));
                out.push_back(std::move(line));
            }
        }
    }
    const QString& font = questrialFont();
    centred(head.businessName, {.font = font, .size = 12, .bold = true});
    centred(head.locationName, {.font = font, .size = 10, .bold = true});
    centred(head.address, {.font = font, .size = 9});
    centred(QStringLiteral("Ph: +") + head.contactNo, {.font = font, .size = 9});
    centred(QStringLiteral("GST/UIN:") + head.gstin, {.size = 7});
    return out;
}

QString statementAmount(double value, bool blankZero) {
    // Tested before rounding: with blankZero, 0 gives an empty text but 0.004 still gives "0.00".
    if (blankZero && value == 0.0) return QString();
    QString text = QString::number(value, 'f', 2);
    // A small negative such as -0.004 rounds to "-0.00" and loses its sign here.
    if (text == QLatin1String("-0.00")) text = QStringLiteral("0.00");
    return text;
}

// The parameters are taken by value because the coroutine is suspended while the worker runs;
// references could dangle by the time it resumes.
QCoro::Task<QString> exportStatementWorkbook(QString folder, QString businessName, QString suffix,
                                             QList<StatementCell> cells) {
    // With an empty folder, QDir would place the file in the current directory.
    if (folder.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("The temporary folder could not be made"));
        co_return QString();
    }
    const QString path = statementFilePath(folder, businessName, suffix);
    // The cells move into the task, but the path is copied because it is needed again after the
    // await.
    QFuture<std::optional<QString>> future =
        QtConcurrent::run([cells = std::move(cells), path] { return writeStatementXlsx(cells, path); });
    const std::optional<QString> error = co_await future;
    if (error) {
        snackbarV2(AlertType::error, *error);
        co_return QString();
    }
    if (!QFileInfo::exists(path)) {
        snackbarV2(AlertType::error, path + QStringLiteral(" does not exist!"));
        co_return QString();
    }
    // An empty result can therefore also mean a workbook that was written but not opened.
    if (!openExportedFile(path)) co_return QString();
    co_return path;
}

}  // namespace kemora
