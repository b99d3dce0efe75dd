#include "app/platform/pdf/zint_library.h"

#include "app/platform/library_functions.h"

#include <QLibrary>
#include <memory>

// The SONAME built against (app/CMakeLists.txt reads it): the functions found have the signatures of
// the header compiled here.
#ifndef KEMORA_ZINT_SONAME
#error "KEMORA_ZINT_SONAME (the zint SONAME) is set by app/CMakeLists.txt"
#endif

namespace kemora::pdf::zint {

const Functions* library() {
    // Opened once; the library is never unloaded, so the functions stay valid for the run.
    static const std::unique_ptr<const Functions> loaded = []() -> std::unique_ptr<const Functions> {
        QLibrary library(QStringLiteral(KEMORA_ZINT_SONAME));
        if (!library.load()) return nullptr;
        auto f = std::make_unique<Functions>();
        const bool all = resolveFunction(library, "ZBarcode_Create", f->create) &&
                         resolveFunction(library, "ZBarcode_Encode", f->encode) &&
                         resolveFunction(library, "ZBarcode_Buffer_Vector", f->bufferVector) &&
                         resolveFunction(library, "ZBarcode_Delete", f->destroy);
        return all ? std::move(f) : nullptr;
    }();
    return loaded.get();
}

}  // namespace kemora::pdf::zint
