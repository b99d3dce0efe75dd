// The media plugin (kemora_media, Qt Multimedia): the notification sound and the machine's cameras.
// Qt Multimedia brings a dozen sound and codec libraries with it, so it is loaded the first time a
// sound plays or a camera is looked for, not with the program. Without the plugin there is no sound
// and no camera.
#pragma once

#include <QImage>
#include <QStringList>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>

namespace kemora::plugins {

inline constexpr char kMediaPlugin[] = "media";

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play() = 0;
};

// What a camera reports, on the thread that opened it.
struct CameraEvents {
    std::function<void(const QImage& frame)> frame;
    std::function<void()> failed;                   // the camera stopped or could not start
    std::function<void(bool ready)> readyForPhoto;  // of a camera opened for photos
    std::function<void(const QImage& photo)> photo;
    std::function<void()> photoFailed;
};

class Camera {
public:
    virtual ~Camera() = default;  // stops the camera
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool hasTorch() const = 0;
    virtual bool torchOn() const = 0;
    virtual void setTorch(bool on) = 0;
    // Takes a photo (of a camera opened for photos): `photo` or `photoFailed` follows.
    virtual void takePhoto() = 0;
};

class MediaPlugin {
public:
    virtual ~MediaPlugin() = default;
    // A sound of the file at `source` (a qrc: or file: URL), loaded once and played on each call.
    virtual std::unique_ptr<Sound> createSound(const QUrl& source) = 0;
    // The machine's cameras, by description.
    virtual QStringList cameras() = 0;
    // Camera `index` of cameras() (modulo their number), or the system's default for -1; nullptr
    // without any.
    virtual std::unique_ptr<Camera> openCamera(int index, bool forPhotos, CameraEvents events) = 0;
};

}  // namespace kemora::plugins

#define KEMORA_MEDIA_PLUGIN_IID "com.kemora.MediaPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::MediaPlugin, KEMORA_MEDIA_PLUGIN_IID)
