// The media plugin: the notification sound and the cameras through Qt Multimedia. Kept out of the
// program so that Qt Multimedia and its sound and codec libraries are mapped with the first sound
// or camera.
#include "app/platform/plugins/media_plugin.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QVideoFrame>
#include <QVideoSink>

namespace kemora::plugins {

namespace {

class EffectSound : public Sound {
public:
    explicit EffectSound(const QUrl& source) { m_effect.setSource(source); }
    void play() override { m_effect.play(); }

private:
    QSoundEffect m_effect;
};

class MultimediaCamera : public Camera {
public:
    MultimediaCamera(const QCameraDevice& device, bool forPhotos, CameraEvents events)
        : m_events(std::move(events)), m_camera(device) {
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        // The context object lives on this thread, so frames from a backend's thread arrive queued.
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_context, [this](const QVideoFrame& frame) {
            if (m_events.frame) m_events.frame(frame.toImage());
        });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_context, [this](QCamera::Error, const QString&) {
            if (m_events.failed) m_events.failed();
        });
        if (!forPhotos) return;
        m_capture = std::make_unique<QImageCapture>();
        m_session.setImageCapture(m_capture.get());
        QObject::connect(m_capture.get(), &QImageCapture::readyForCaptureChanged, &m_context, [this](bool ready) {
            if (m_events.readyForPhoto) m_events.readyForPhoto(ready);
        });
        QObject::connect(m_capture.get(), &QImageCapture::imageCaptured, &m_context, [this](int, const QImage& image) {
            if (m_events.photo) m_events.photo(image);
        });
        QObject::connect(m_capture.get(), &QImageCapture::errorOccurred, &m_context,
                         [this](int, QImageCapture::Error, const QString&) {
                             if (m_events.photoFailed) m_events.photoFailed();
                         });
    }

    ~MultimediaCamera() override {
        // The camera goes back to the system, and nothing it still sends reaches the events.
        QObject::disconnect(&m_sink, nullptr, &m_context, nullptr);
        QObject::disconnect(&m_camera, nullptr, &m_context, nullptr);
        if (m_capture) QObject::disconnect(m_capture.get(), nullptr, &m_context, nullptr);
        m_camera.stop();
        m_session.setImageCapture(nullptr);
        m_session.setVideoSink(nullptr);
        m_session.setCamera(nullptr);
    }

    void start() override { m_camera.start(); }
    void stop() override { m_camera.stop(); }
    bool hasTorch() const override { return m_camera.isTorchModeSupported(QCamera::TorchOn); }
    bool torchOn() const override { return m_camera.torchMode() == QCamera::TorchOn; }
    void setTorch(bool on) override {
        if (hasTorch()) m_camera.setTorchMode(on ? QCamera::TorchOn : QCamera::TorchOff);
    }
    void takePhoto() override {
        if (m_capture) m_capture->capture();
    }

private:
    CameraEvents m_events;
    QObject m_context;  // of the connections to the events
    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    std::unique_ptr<QImageCapture> m_capture;
};

}  // namespace

class MultimediaPlugin : public QObject, public MediaPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_MEDIA_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::MediaPlugin)
public:
    std::unique_ptr<Sound> createSound(const QUrl& source) override { return std::make_unique<EffectSound>(source); }

    QStringList cameras() override {
        QStringList out;
        for (const QCameraDevice& device : QMediaDevices::videoInputs()) out << device.description();
        return out;
    }

    std::unique_ptr<Camera> openCamera(int index, bool forPhotos, CameraEvents events) override {
        const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
        if (devices.isEmpty()) return nullptr;
        const QCameraDevice device =
            index < 0 ? QMediaDevices::defaultVideoInput() : devices.at(index % devices.size());
        return std::make_unique<MultimediaCamera>(device, forPhotos, std::move(events));
    }
};

}  // namespace kemora::plugins

#include "media_plugin.moc"
