// For the C libraries the program opens on first use (QLibrary) instead of binding them at start.
#pragma once

#include <QLibrary>

namespace kemora {

// Looks `name` up in the loaded `library` into `function`; false when the library has no such symbol.
template <class Function>
bool resolveFunction(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

}  // namespace kemora
