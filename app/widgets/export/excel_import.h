// Picking a spreadsheet to import: the system's file picker for .xlsx, .xls and .csv, then the file
// read on a worker thread into rows by header (ExcelToJson). A large file shows a progress window
// while it is read, so the program never looks stuck.
#pragma once

#include "app/helpers/export/excel_to_json.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace kemora {

// How the file is chosen: a path, or empty when the user closed the picker. Tests replace it.
using SpreadsheetPicker = std::function<QString()>;
void setSpreadsheetPicker(SpreadsheetPicker picker);  // nullptr: the system's file picker

// The path the user chose (the test picker when set, else the system's picker); empty when closed.
QString pickSpreadsheetPath();

// Files from this size on show the progress window while they are read.
inline constexpr qint64 kImportProgressFromBytes = 1 << 20;

// The chosen file's sheets as rows; nothing when no file was chosen. A file that cannot be read
// comes back with its `error` set, for the caller to show.
QCoro::Task<std::optional<ExcelJson>> convertPickedSpreadsheet(SpreadsheetLimits limits = {});

}  // namespace kemora
