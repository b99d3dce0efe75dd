/*
 * Asks for a spreadsheet path, then awaits its conversion to rows, with a progress window for
 * larger files. The path comes from a replaceable picker function or, when none is set, from the
 * system dialog. Progress travels from the reading thread to the window as queued calls.
 */
#include "app/widgets/export/excel_import.h"

#include "app/widgets/session_helpers.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QStandardPaths>
#include <atomic>
#include <memory>

namespace kemora {

namespace {

SpreadsheetPicker& spreadsheetPicker() {
    // One shared slot, built on first use; while it holds an empty function, pickSpreadsheetPath
    // falls back to the dialog.
    static SpreadsheetPicker p;
    return p;
}

QString pickWithDialog() {
    return QFileDialog::getOpenFileName(currentWindow(), QStringLiteral("Import"),
                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                        QStringLiteral("Spreadsheets (*.xlsx *.xls *.csv)"));
}

}  // namespace

void setSpreadsheetPicker(SpreadsheetPicker p) {
    spreadsheetPicker() = std::move(p);
}

QString pickSpreadsheetPath() {
    return spreadsheetPicker() ? spreadsheetPicker()() : pickWithDialog();
}

QCoro::Task<std::optional<ExcelJson>> convertPickedSpreadsheet(SpreadsheetLimits limits) {
    const QString path = pickSpreadsheetPath();
    if (path.isEmpty()) co_return std::nullopt;

    QPointer<QProgressDialog> dialog;
    ReadProgress progress;
    if (QFileInfo(path).size() >= kImportProgressFromBytes) {
        dialog = new QProgressDialog(QStringLiteral("Reading %1…").arg(QFileInfo(path).fileName()), QString(), 0, 100,
                                     currentWindow());
        dialog->setObjectName(QStringLiteral("importProgress"));
        dialog->setWindowTitle(QStringLiteral("Importing"));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(0);
        // Without these two settings the window would reset and hide itself on reaching 100,
        // before the conversion has returned.
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setValue(0);
        // The reader calls from its thread; the window hears of each new percentage on its own.
        auto last = std::make_shared<std::atomic<int>>(-1);
        progress = [dialog, last](int percent) {
            // exchange gives back the previous percentage, so 41, 41, 42 posts two updates;
            // starting from -1 lets the first 0 through.
            if (last->exchange(percent) == percent) return;
            QMetaObject::invokeMethod(
                qApp,
                [dialog, percent] {
                    // The window may be gone by the time the queued call runs.
                    if (dialog) dialog->setValue(percent);
                },
                Qt::QueuedConnection);
        };
    }
    ExcelJson json = co_await ExcelToJson::convertFile(path, limits, progress);
    if (dialog) dialog->deleteLater();
    co_return json;
}

}  // namespace kemora
