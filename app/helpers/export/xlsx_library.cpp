#include "app/helpers/export/xlsx_library.h"

#include <QLibrary>

// The file name is the library's SONAME as built against (app/CMakeLists.txt reads it), so that the
// functions loaded have the signatures of the header compiled here.
#ifndef KEMORA_XLSXWRITER_SONAME
#error "KEMORA_XLSXWRITER_SONAME (the libxlsxwriter SONAME) is set by app/CMakeLists.txt"
#endif

namespace kemora::xlsx {

namespace {

template <class Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

}  // namespace

const Functions* library() {
    static const Functions* const loaded = []() -> const Functions* {
        static Functions f;
        QLibrary library(QStringLiteral(KEMORA_XLSXWRITER_SONAME));
        if (!library.load()) return nullptr;
        const bool all = resolve(library, "workbook_new", f.workbookNew) &&
                         resolve(library, "workbook_new_opt", f.workbookNewOpt) &&
                         resolve(library, "workbook_close", f.workbookClose) &&
                         resolve(library, "workbook_add_worksheet", f.addWorksheet) &&
                         resolve(library, "workbook_add_format", f.addFormat) &&
                         resolve(library, "worksheet_write_string", f.writeString) &&
                         resolve(library, "worksheet_write_number", f.writeNumber) &&
                         resolve(library, "worksheet_set_column", f.setColumn) &&
                         resolve(library, "format_set_border", f.setBorder) &&
                         resolve(library, "format_set_bold", f.setBold) &&
                         resolve(library, "lxw_strerror", f.strerror);
        return all ? &f : nullptr;
    }();
    return loaded;
}

QString unavailableText() {
    return QStringLiteral("The workbook could not be created: xlsx files cannot be written on this computer");
}

}  // namespace kemora::xlsx
