// The desktop's picture picker: the system's open-file dialog for a file or the picture gallery
// (the Pictures folder), and a camera page over the navigator. Nothing here blocks the window's
// event loop: the dialog is opened window-modal and its answer awaited.
#pragma once

#include "app/platform/picture_picker.h"
#include "app/platform/plugins/media_plugin.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace kemora {

class DesktopPicturePicker : public PicturePicker {
public:
    // `hasCamera` tells whether the machine has a camera; by default the media plugin's list of cameras
    // (none without the plugin).
    explicit DesktopPicturePicker(std::function<bool()> hasCamera = {});
    QCoro::Task<PictureResult> pick(PictureRequest request) override;

    static QString dialogObjectName();  // "picturePickerDialog": of the open-file dialog
    static QString nameFilter();        // the picture kinds the dialog offers
    static QString noCameraText();      // the toast when the machine has no camera

private:
    QCoro::Task<QStringList> chooseFiles(PictureRequest request);
    QCoro::Task<PictureResult> takePhoto(PictureRequest request);

    std::function<bool()> m_hasCamera;
};

// The camera page: the live picture, "Take photo" and "Cancel". The camera runs while the page is
// shown and is released with it.
class CameraCaptureView : public QWidget {
    Q_OBJECT
public:
    explicit CameraCaptureView(QWidget* parent = nullptr);
    ~CameraCaptureView() override;
    QSize sizeHint() const override;

    static QString cameraErrorText();  // shown in the page when the camera cannot be started

Q_SIGNALS:
    void captured(const QImage& image);
    void cancelled();

private:
    void showFrame(const QImage& image);
    void showProblem(const QString& text);

    std::unique_ptr<plugins::Camera> m_camera;
    QLabel* m_preview = nullptr;
    QPushButton* m_take = nullptr;
};

}  // namespace kemora
