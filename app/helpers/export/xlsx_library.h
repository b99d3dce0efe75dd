// libxlsxwriter, opened the first time an xlsx file is written. Linked, it would bring libcrypto with
// it (bound at load, thousands of symbols) into every start of the program. The header gives the
// types and the functions' signatures; the functions themselves are looked up by name, all or none.
#pragma once

#include <xlsxwriter.h>
#include <QString>
#include <optional>

namespace kemora::xlsx {

struct Functions {
    decltype(&::workbook_new) workbookNew = nullptr;
    decltype(&::workbook_new_opt) workbookNewOpt = nullptr;
    decltype(&::workbook_close) workbookClose = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::workbook_add_format) addFormat = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::worksheet_set_column) setColumn = nullptr;
    decltype(&::format_set_border) setBorder = nullptr;
    decltype(&::format_set_bold) setBold = nullptr;
    decltype(&::format_set_num_format) setNumFormat = nullptr;
    decltype(&::lxw_strerror) strerror = nullptr;
};

// The library's functions, loaded on the first call from any thread and kept for the run; nullptr
// where this machine does not have the library (or not all of its functions). Thread-safe.
const Functions* library();

// The file opened: the SONAME built against. Only a test names another one (a file that does not
// exist, to play a machine without the library); no setting can.
QString fileName();
void setFileName(const QString& fileName);

// The export's error where the library is missing.
QString unavailableText();

// The last step of writing a workbook beside its target (at `partial`, so a failure leaves no half
// file): closes `book` and moves the file over `path`. The error, with the partial file removed, where
// either fails.
std::optional<QString> closeAndMoveWorkbook(const Functions* lxw, lxw_workbook* book, const QString& partial,
                                            const QString& path);

}  // namespace kemora::xlsx
