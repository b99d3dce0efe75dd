/*
 * Turns camera pictures into barcode texts. The camera's frame callback hands pictures to
 * feedFrame, which shows them through frameShown and, while scanning runs, passes them to
 * decodeNext; a worker thread decodes one, and the finished handler either reports its codes or
 * takes the waiting picture. m_pending, m_decoding and m_quietUntil carry the state between these
 * steps. Scanning needs start first: before it, pictures are shown but not decoded.
 */
#include "app/widgets/camera_scan_source.h"

#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/timing.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QPainter>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora {

namespace {

qint64 scanClockMs() {
    return timing::now().toMSecsSinceEpoch();
}

plugins::BarcodePlugin* barcodePlugin() {
    return plugins::load<plugins::BarcodePlugin>(plugins::kBarcodePlugin);
}

QStringList texts(const QList<plugins::DecodedCode>& codes) {
    QStringList out;
    for (const plugins::DecodedCode& code : codes) out << code.text;
    return out;
}

// The latest picture, stretched over the whole view.
class FrameView : public QWidget {
public:
    FrameView(FrameScanSource* source, QWidget* parent) : QWidget(parent), m_source(source) {
        setObjectName(QStringLiteral("cameraView"));
        connect(source, &FrameScanSource::frameShown, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The view belongs to its parent widget, not to the source, so it can outlive the source;
        // the QPointer then reads null and nothing is painted.
        if (!m_source || m_source->lastFrame().isNull()) return;
        QPainter p(this);
        p.drawImage(rect(), m_source->lastFrame());
    }

private:
    QPointer<FrameScanSource> m_source;
};

}  // namespace

QStringList decodeBarcodes(const QImage& image) {
    const plugins::BarcodePlugin* decoder = barcodePlugin();
    return decoder ? texts(decoder->decode(image)) : QStringList();
}

bool canDecodeBarcodes() {
    return barcodePlugin() != nullptr;
}

QString cannotDecodeText() {
    return QStringLiteral("Barcodes cannot be read on this computer");
}

// The plugin is looked up here, on the window's thread, so that it is never first loaded on a worker.
FrameScanSource::FrameScanSource(QObject* parent) : BarcodeScanSource(parent), m_decoder(barcodePlugin()) {}

FrameScanSource::~FrameScanSource() = default;

QWidget* FrameScanSource::createView(QWidget* parent) {
    return new FrameView(this, parent);
}

void FrameScanSource::feedFrame(const QImage& frame) {
    if (frame.isNull()) return;
    m_last = frame;
    Q_EMIT frameShown();
    if (!m_decoder || !m_running || scanClockMs() < m_quietUntil) return;
    // Overwriting keeps only the newest picture: if B and then C arrive while A is decoding, B is
    // dropped and C is decoded next.
    m_pending = frame;
    if (!m_decoding) decodeNext();
}

void FrameScanSource::decodeNext() {
    if (m_pending.isNull()) return;
    m_decoding = true;
    const QImage picture = std::exchange(m_pending, QImage());
    auto* watcher = new QFutureWatcher<QStringList>(this);
    // Connected before setFuture so that even a decode that ends at once is noticed. The watcher
    // is still emitting here, hence deleteLater.
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_decoding = false;
        const QStringList codes = watcher->result();
        // Checked again because stop may have been called during the decode. Otherwise decodeNext
        // runs, and returns at once when no picture waits.
        if (!codes.isEmpty() && m_running && scanClockMs() >= m_quietUntil)
            report(codes);
        else
            decodeNext();
    });
    // The worker gets copies of the pointer and the picture and touches no member, so the source
    // may be destroyed during a decode.
    const plugins::BarcodePlugin* decoder = m_decoder;
    watcher->setFuture(QtConcurrent::run([decoder, picture] { return texts(decoder->decode(picture)); }));
}

// `codes` must not be empty, as first() is read. The waiting picture is dropped and the quiet time
// set before the signals, so pictures fed from within a slot are not decoded.
void FrameScanSource::report(const QStringList& codes) {
    m_pending = QImage();
    m_quietUntil = scanClockMs() + timing::scaled(1000);
    // A slot of detected may delete this source; codeScanned is then skipped.
    QPointer<FrameScanSource> self(this);
    Q_EMIT detected(codes);
    if (self) Q_EMIT codeScanned(codes.first());
}

CameraScanSource::CameraScanSource(QObject* parent)
    : FrameScanSource(parent), m_media(plugins::load<plugins::MediaPlugin>(plugins::kMediaPlugin)) {}

CameraScanSource::~CameraScanSource() {
    stop();
}

void CameraScanSource::useCamera(int index) {
    const qsizetype cameras = m_media ? m_media->cameras().size() : 0;
    if (cameras == 0) return;
    // Wraps round: with two cameras, switching from index 1 asks for 2, and 2 % 2 gives 0.
    m_index = index % int(cameras);
    // The torch state is read before the old camera goes, to carry it over to the new one. The
    // reset closes the old camera before the next is opened.
    const bool torch = m_camera && m_camera->torchOn();
    m_camera.reset();
    m_camera = m_media->openCamera(m_index, false, {.frame = [this](const QImage& frame) { feedFrame(frame); }});
    if (torch) setTorch(true);
}

void CameraScanSource::start() {
    if (!m_camera) useCamera(0);
    if (m_camera) m_camera->start();
    FrameScanSource::start();
}

void CameraScanSource::stop() {
    FrameScanSource::stop();
    if (m_camera) m_camera->stop();
}

bool CameraScanSource::canSwitchCamera() const {
    return m_media && m_media->cameras().size() > 1;
}

void CameraScanSource::switchCamera() {
    if (!canSwitchCamera()) return;
    useCamera(m_index + 1);
    if (m_camera) m_camera->start();
}

bool CameraScanSource::hasTorch() const {
    return m_camera && m_camera->hasTorch();
}

void CameraScanSource::setTorch(bool on) {
    if (hasTorch()) m_camera->setTorch(on);
}

void installCameraScanSource() {
    setBarcodeScanSourceFactory([]() -> std::unique_ptr<BarcodeScanSource> {
        // A camera whose pictures cannot be decoded is no scanner.
        plugins::MediaPlugin* media = plugins::load<plugins::MediaPlugin>(plugins::kMediaPlugin);
        if (!canDecodeBarcodes() || !media || media->cameras().isEmpty()) return nullptr;
        return std::make_unique<CameraScanSource>();
    });
}

}  // namespace kemora
