// zint, opened the first time a barcode is encoded rather than bound at every start of the program.
// The header gives the types and the functions' signatures; the functions are looked up by name, all
// or none.
#pragma once

#include <zint.h>

namespace kemora::pdf::zint {

struct Functions {
    decltype(&::ZBarcode_Create) create = nullptr;
    decltype(&::ZBarcode_Encode) encode = nullptr;
    decltype(&::ZBarcode_Buffer_Vector) bufferVector = nullptr;
    decltype(&::ZBarcode_Delete) destroy = nullptr;
};

// The library's functions, loaded on the first call from any thread and kept for the run; nullptr
// where this machine does not have the library (or not all of its functions). Thread-safe.
const Functions* library();

}  // namespace kemora::pdf::zint
