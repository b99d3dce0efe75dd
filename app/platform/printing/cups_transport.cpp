#include "app/platform/printing/cups_transport.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#ifdef KEMORA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace kemora::printing {

namespace {

#ifdef KEMORA_HAVE_CUPS
TransportResult checkDestination(const QByteArray& name) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) return TransportResult::failure(QString::fromUtf8(cupsLastErrorString()));
    cupsFreeDests(1, dest);
    return TransportResult::success();
}

TransportResult rawJob(const QByteArray& name, const QByteArray& bytes) {
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), "Receipt", 0, nullptr);
    if (job <= 0) return TransportResult::failure(QString::fromUtf8(cupsLastErrorString()));
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, "Receipt", CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE)
        return TransportResult::failure(QString::fromUtf8(cupsLastErrorString()));
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        return TransportResult::failure(QString::fromUtf8(cupsLastErrorString()));
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK)
        return TransportResult::failure(QString::fromUtf8(cupsLastErrorString()));
    return TransportResult::success();
}

QStringList destinationNames() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString::fromUtf8(dests[i].name);
    cupsFreeDests(count, dests);
    return names;
}
#else
TransportResult checkDestination(const QByteArray&) {
    return TransportResult::failure(QStringLiteral("Printing to USB printers is not available in this build"));
}
TransportResult rawJob(const QByteArray& name, const QByteArray&) { return checkDestination(name); }
QStringList destinationNames() { return {}; }
#endif

}  // namespace

bool hasRawPrintSupport() {
#ifdef KEMORA_HAVE_CUPS
    return true;
#else
    return false;
#endif
}

CupsRawTransport::CupsRawTransport(QString printerName) : m_name(std::move(printerName)) {}

QCoro::Task<TransportResult> CupsRawTransport::open(int /*timeoutMs*/) {
    if (m_open) co_return TransportResult::success();
    if (m_name.trimmed().isEmpty()) co_return TransportResult::failure(QStringLiteral("No printer name"));
    const QByteArray name = m_name.toUtf8();
    auto work = [name] { return checkDestination(name); };
    QFuture<TransportResult> future = QtConcurrent::run(work);
    const TransportResult result = co_await future;
    m_open = result.ok;
    co_return result;
}

QCoro::Task<TransportResult> CupsRawTransport::send(QByteArray bytes, int /*timeoutMs*/) {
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
