// The scanners' real sources: pictures decoded by the barcode plugin (every format it reads), off the
// window's thread, one picture at a time, at most one report a second; and the camera that feeds
// them its frames through the media plugin.
#pragma once

#include "app/helpers/barcode_scan_source.h"
#include "app/platform/plugins/barcode_plugin.h"
#include "app/platform/plugins/media_plugin.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

namespace kemora {

// The texts of every code in `image`, in the order read; empty when none (and without the barcode
// plugin).
QStringList decodeBarcodes(const QImage& image);
// Whether this installation has the barcode plugin; without it a scanner says cannotDecodeText().
bool canDecodeBarcodes();
QString cannotDecodeText();

// Decodes the pictures given to it and reports what they hold (nothing without the barcode plugin).
// A picture that arrives while one is decoded waits (a newer one replaces it); after a report the
// next comes no sooner than a second.
class FrameScanSource : public BarcodeScanSource {
    Q_OBJECT
public:
    explicit FrameScanSource(QObject* parent = nullptr);
    ~FrameScanSource() override;

    QWidget* createView(QWidget* parent) override;
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    void feedFrame(const QImage& frame);
    const QImage& lastFrame() const { return m_last; }
    bool isDecoding() const { return m_decoding; }

Q_SIGNALS:
    void frameShown();

private:
    void decodeNext();
    void report(const QStringList& codes);
    const plugins::BarcodePlugin* m_decoder;
    QImage m_last;
    QImage m_pending;
    bool m_decoding = false;
    bool m_running = false;
    qint64 m_quietUntil = 0;  // ms since epoch: no report before then
};

// The machine's camera as a scan source; the first camera at start, the next on a switch.
class CameraScanSource : public FrameScanSource {
    Q_OBJECT
public:
    explicit CameraScanSource(QObject* parent = nullptr);
    ~CameraScanSource() override;

    void start() override;
    void stop() override;
    bool canSwitchCamera() const override;
    void switchCamera() override;
    bool hasTorch() const override;
    void setTorch(bool on) override;

private:
    void useCamera(int index);
    plugins::MediaPlugin* m_media;
    std::unique_ptr<plugins::Camera> m_camera;
    int m_index = 0;
};

// Installs the camera as every scanner page's source; a machine without a camera (or an
// installation without the media or the barcode plugin) gets none.
void installCameraScanSource();

}  // namespace kemora
