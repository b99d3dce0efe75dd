// FreeXL (the xls reader), opened the first time an xls workbook is read rather than bound at every
// start of the program. The header gives the types and the functions' signatures; the functions are
// looked up by name, all or none.
#pragma once

#include <freexl.h>

namespace kemora::freexl {

struct Functions {
    decltype(&::freexl_open) open = nullptr;
    decltype(&::freexl_close) close = nullptr;
    decltype(&::freexl_get_info) getInfo = nullptr;
    decltype(&::freexl_get_worksheet_name) worksheetName = nullptr;
    decltype(&::freexl_select_active_worksheet) selectWorksheet = nullptr;
    decltype(&::freexl_worksheet_dimensions) worksheetDimensions = nullptr;
    decltype(&::freexl_get_cell_value) cellValue = nullptr;
};

// The library's functions, loaded on the first call from any thread and kept for the run; nullptr
// where this machine does not have the library (or not all of its functions). Thread-safe.
const Functions* library();

}  // namespace kemora::freexl
