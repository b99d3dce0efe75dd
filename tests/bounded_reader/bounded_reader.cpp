// Reads one spreadsheet under a memory bound and prints what the reader said and the peak memory:
//   kemora_bounded_reader MEGABYTES PATH
// prints "error: <text>" (empty when the file was read), then "peak: <KiB>". The bound is the address
// space (setrlimit); a build with AddressSanitizer reserves terabytes of it for its shadow, so there
// the caller bounds the resident memory through ASAN_OPTIONS (hard_rss_limit_mb) instead. A reader
// that takes more than the bound fails here, alone, instead of taking the machine down.
#include "app/platform/spreadsheet/spreadsheet_reader.h"

#include <sys/resource.h>
#include <QString>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEMORA_BOUNDED_BY_ASAN 1
#endif
#endif

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kemora_bounded_reader MEGABYTES PATH\n");
        return 2;
    }
#ifndef KEMORA_BOUNDED_BY_ASAN
    const rlim_t bytes = rlim_t(std::strtoull(argv[1], nullptr, 10)) << 20;
    const rlimit bound{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &bound) != 0) {
        std::perror("setrlimit");
        return 2;
    }
#endif
    const kemora::Workbook book = kemora::readSpreadsheet(QString::fromLocal8Bit(argv[2]));
    // The peak of this program's own memory: getrusage's figure would keep the test's, from before the exec.
    long peakKib = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peakKib) == 1) break;
        std::fclose(status);
    }
    std::printf("error: %s\npeak: %ld\n", book.error.toUtf8().constData(), peakKib);
    return 0;
}
