#include "app/platform/spreadsheet/freexl_library.h"

#include "app/platform/library_functions.h"

#include <QLibrary>
#include <memory>

// The SONAME built against (app/CMakeLists.txt reads it): the functions found have the signatures of
// the header compiled here.
#ifndef KEMORA_FREEXL_SONAME
#error "KEMORA_FREEXL_SONAME (the FreeXL SONAME) is set by app/CMakeLists.txt"
#endif

namespace kemora::freexl {

const Functions* library() {
    // Opened once; the library is never unloaded, so the functions stay valid for the run.
    static const std::unique_ptr<const Functions> loaded = []() -> std::unique_ptr<const Functions> {
        QLibrary library(QStringLiteral(KEMORA_FREEXL_SONAME));
        if (!library.load()) return nullptr;
        auto f = std::make_unique<Functions>();
        const bool all = resolveFunction(library, "freexl_open", f->open) &&
                         resolveFunction(library, "freexl_close", f->close) &&
                         resolveFunction(library, "freexl_get_info", f->getInfo) &&
                         resolveFunction(library, "freexl_get_worksheet_name", f->worksheetName) &&
                         resolveFunction(library, "freexl_select_active_worksheet", f->selectWorksheet) &&
                         resolveFunction(library, "freexl_worksheet_dimensions", f->worksheetDimensions) &&
                         resolveFunction(library, "freexl_get_cell_value", f->cellValue);
        return all ? std::move(f) : nullptr;
    }();
    return loaded.get();
}

}  // namespace kemora::freexl
