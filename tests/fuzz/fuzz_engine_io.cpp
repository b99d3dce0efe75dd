// libFuzzer target for the live channel's packet parsers (built only with clang).
//   build/fuzz/tests/fuzz/fuzz_engine_io -runs=1000000 tests/fuzz/corpus/engine_io
#include "tests/fuzz/engine_io_pipeline.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)kemora::fuzz::runEngineIoInput(input);
    return 0;
}
