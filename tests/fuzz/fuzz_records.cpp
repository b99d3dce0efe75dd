// libFuzzer target over the record readers (built with clang only; see docs/records.md).
#include "tests/fuzz/fuzz_records_body.h"

#include <QLoggingCategory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("kemora.records.warning=false"));
        return true;
    }();
    (void)quiet;
    kemora::fuzz::feedRecords(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
