// The libFuzzer entry of every target, compiled once: each target's own generated unit defines
// kemoraFuzzFeed, which hands the input to its body's feed, and kemoraFuzzMaxLen (see CMakeLists.txt).
// The replay tests call the same bodies.
#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

void kemoraFuzzFeed(const QByteArray& data);
extern const std::size_t kemoraFuzzMaxLen;

// The record writers allocate thousands of times a run. With ASan's default 256 MB quarantine every
// allocation lands on fresh memory (page faults, shadow poisoning): a small quarantine more than
// doubles the runs a second and still catches a use after free within a run.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=8:malloc_context_size=8";
}

// Fontconfig keeps the patterns Qt's font database asks for in caches of its own that it never frees:
// found on the first run of any target that lays out text, they are no leak of ours.
// FreeXL keeps 96 bytes of some damaged compound files it refuses to open, whatever the caller closes
// (corpus spreadsheet/xls_refused_open.xls): the library's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libfreexl.so\n";
}

// The longest input a fuzzing run makes (a target's MAX_LEN in CMakeLists.txt), unless the
// command line names one. Without it libFuzzer takes the largest seed's size, and a target with one
// large seed drifts to inputs of that size on every path. Only when fuzzing a corpus folder: inputs
// named one by one (a seed replay) are read whole.
static void defaultMaxLen(int* argc, char*** argv) {
    bool folder = false;
    for (int i = 1; i < *argc; ++i) {
        const QByteArray arg((*argv)[i]);
        if (arg.startsWith("-max_len=")) return;
        if (!arg.startsWith('-') && QFileInfo(QString::fromLocal8Bit(arg)).isDir()) folder = true;
    }
    if (!folder) return;
    // Kept for the life of the process, as libFuzzer keeps argv.
    static std::vector<char*> args;
    static QByteArray maxLen = "-max_len=" + QByteArray::number(qulonglong(kemoraFuzzMaxLen));
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, maxLen.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (kemoraFuzzMaxLen > 0) defaultMaxLen(argc, argv);
    // Warnings about rejected input would flood the output at thousands of runs a second and cost
    // more than the reading itself; fatal messages still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Raw data: no copy and no terminating zero, so that reading past the end is caught.
    kemoraFuzzFeed(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
