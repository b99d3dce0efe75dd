/*
 * Hands receipt bytes to a system print queue as raw CUPS jobs, and lists the queues the system
 * knows. The coroutines do no CUPS work themselves: each starts a blocking helper with
 * QtConcurrent::run and awaits its future, so the calling thread stays free. The helpers share one
 * table of libcups functions, filled on first use and read-only afterwards. A build without
 * KEMORA_HAVE_CUPS gets helpers of the same names that answer with a failure or an empty list.
 * open() has to succeed before send(), although all it leaves behind is a flag.
 */
#include "app/platform/printing/cups_transport.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#ifdef KEMORA_HAVE_CUPS
#include <cups/cups.h>
#include <QLibrary>
#endif

namespace kemora::printing {

namespace {

#ifdef KEMORA_HAVE_CUPS
// libcups is opened the first time a USB printer is used: linked, it and the libraries it brings (TLS,
// mDNS, ...) would be mapped at every start. The header gives the types and the functions'
// signatures; the functions themselves are looked up by name, all or none.
struct CupsFunctions {
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetDests2) getDests2 = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsCreateJob) createJob = nullptr;
    decltype(&::cupsStartDocument) startDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDocument) finishDocument = nullptr;
    // True only when all the pointers above were found; the helpers test it before they call
    // through any of them.
    bool loaded = false;
};

// Function is deduced from the field passed in, so the cast always matches the signature in the
// CUPS header. The result lets a chain of && stop at the first missing name.
template <class Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// Loaded once, on the first call from any thread (the library stays loaded for the run).
const CupsFunctions& cups() {
    // A static local is initialised once even when several workers arrive together. A failed load
    // is kept as well: a library installed while the program runs is noticed only after a restart.
    static const CupsFunctions functions = [] {
        CupsFunctions f;
        // The 2 is the library's major version (libcups.so.2 on Linux). Destroying a QLibrary does
        // not unload it, so the pointers stay valid after this local is gone.
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) return f;
        f.loaded = resolve(library, "cupsGetNamedDest", f.getNamedDest) &&
                   resolve(library, "cupsGetDests2", f.getDests2) && resolve(library, "cupsFreeDests", f.freeDests) &&
                   resolve(library, "cupsLastErrorString", f.lastErrorString) &&
                   resolve(library, "cupsCreateJob", f.createJob) &&
                   resolve(library, "cupsStartDocument", f.startDocument) &&
                   resolve(library, "cupsWriteRequestData", f.writeRequestData) &&
                   resolve(library, "cupsFinishDocument", f.finishDocument);
        return f;
    }();
    return functions;
}

TransportResult notAvailable() {
    return TransportResult::failure(QStringLiteral("Printing to USB printers is not available on this machine"));
}

// CUPS keeps its last error per thread, so this has to run on the worker that made the failing
// call, not after the co_await.
TransportResult lastError(const CupsFunctions& c) {
    return TransportResult::failure(QString::fromUtf8(c.lastErrorString()));
}

// Asks only whether the queue exists, not whether the printer is switched on. The destination
// found is a copy that belongs to the caller, hence the free.
TransportResult checkDestination(const QByteArray& name) {
    const CupsFunctions& c = cups();
    if (!c.loaded) return notAvailable();
    cups_dest_t* dest = c.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) return lastError(c);
    c.freeDests(1, dest);
    return TransportResult::success();
}

// Create, start, write and finish must come in this order. Success means that CUPS accepted the
// whole document, not that paper has come out.
TransportResult rawJob(const QByteArray& name, const QByteArray& bytes) {
    const CupsFunctions& c = cups();
    if (!c.loaded) return notAvailable();
    const int job = c.createJob(CUPS_HTTP_DEFAULT, name.constData(), "Receipt", 0, nullptr);
    if (job <= 0) return lastError(c);
    // The final 1 marks this as the job's last document, so CUPS need not wait for another one.
    // HTTP_STATUS_CONTINUE means the server is ready for the data.
    if (c.startDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "Receipt", CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE)
        return lastError(c);
    if (c.writeRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
        c.finishDocument(CUPS_HTTP_DEFAULT, name.constData());
        return lastError(c);
    }
    if (c.finishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK) return lastError(c);
    return TransportResult::success();
}

QStringList destinationNames() {
    const CupsFunctions& c = cups();
    if (!c.loaded) return {};
    cups_dest_t* dests = nullptr;
    const int count = c.getDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString::fromUtf8(dests[i].name);
    c.freeDests(count, dests);
    return names;
}
#else
TransportResult checkDestination(const QByteArray&) {
    return TransportResult::failure(QStringLiteral("Printing to USB printers is not available in this build"));
}
// Forwards to the stub above so that opening and sending fail with the same text.
TransportResult rawJob(const QByteArray& name, const QByteArray&) {
    return checkDestination(name);
}
QStringList destinationNames() {
    return {};
}
#endif

}  // namespace

// May itself load the library, on the caller's thread, when no worker has done so yet.
bool hasRawPrintSupport() {
#ifdef KEMORA_HAVE_CUPS
    return cups().loaded;
#else
    return false;
#endif
}

CupsRawTransport::CupsRawTransport(QString printerName) : m_name(std::move(printerName)) {}

QCoro::Task<TransportResult> CupsRawTransport::open(int /*timeoutMs*/) {
    if (m_open) co_return TransportResult::success();
    if (m_name.trimmed().isEmpty()) co_return TransportResult::failure(QStringLiteral("No printer name"));
    const QByteArray name = m_name.toUtf8();
    // The worker gets its own copy of the name and never touches this object. m_open is written
    // after the wait, so the transport must outlive it; ThermalPrinterManager::connect holds a
    // reference for that.
    auto work = [name] { return checkDestination(name); };
    QFuture<TransportResult> future = QtConcurrent::run(work);
    const TransportResult result = co_await future;
    m_open = result.ok;
    co_return result;
}

QCoro::Task<TransportResult> CupsRawTransport::send(QByteArray bytes, int /*timeoutMs*/) {
    // The flag only says that an earlier lookup worked. A queue removed since then is found out by
    // rawJob, which returns the error from CUPS.
    if (!m_open) co_return TransportResult::failure(QStringLiteral("Not connected"));
    const QByteArray name = m_name.toUtf8();
    auto work = [name, bytes] { return rawJob(name, bytes); };
    QFuture<TransportResult> future = QtConcurrent::run(work);
    co_return co_await future;
}

QCoro::Task<QStringList> systemPrinterNames() {
    auto work = [] { return destinationNames(); };
    QFuture<QStringList> future = QtConcurrent::run(work);
    co_return co_await future;
}

}  // namespace kemora::printing
