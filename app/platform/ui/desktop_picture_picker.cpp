#include "app/platform/ui/desktop_picture_picker.h"

#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace kemora {

namespace {

bool systemHasCamera() {
    plugins::MediaPlugin* media = plugins::load<plugins::MediaPlugin>(plugins::kMediaPlugin);
    return media && !media->cameras().isEmpty();
}

QWidget* pictureDialogParent() {
    if (Navigator* nav = Navigator::instance(); nav && nav->host()) return nav->host()->window();
    return QApplication::activeWindow();
}

}  // namespace

DesktopPicturePicker::DesktopPicturePicker(std::function<bool()> hasCamera)
    : m_hasCamera(hasCamera ? std::move(hasCamera) : std::function<bool()>(&systemHasCamera)) {}

QString DesktopPicturePicker::dialogObjectName() {
    return QStringLiteral("picturePickerDialog");
}

QString DesktopPicturePicker::nameFilter() {
    // Only the kinds this machine can decode are offered: a file that cannot be read would only fail
    // after the user chose it (WebP needs Qt's extra image-format plugins).
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    for (const char* kind : {"png", "jpg", "jpeg", "webp", "gif", "bmp"}) {
        if (!readable.contains(QByteArray(kind))) continue;
        // Both cases: cameras write "IMG_0001.JPG", and the dialog's match follows the file system's case.
        patterns << QStringLiteral("*.") + QLatin1String(kind)
                 << QStringLiteral("*.") + QString::fromLatin1(kind).toUpper();
    }
    return QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QString DesktopPicturePicker::noCameraText() {
    return QStringLiteral("No camera was found on this computer");
}

QCoro::Task<PictureResult> DesktopPicturePicker::pick(PictureRequest request) {
    if (request.source == PictureSource::camera) co_return co_await takePhoto(request);
    const QStringList paths = co_await chooseFiles(request);
    co_return co_await preparePictureFiles(paths, request);
}

QCoro::Task<QStringList> DesktopPicturePicker::chooseFiles(PictureRequest request) {
    const bool gallery = request.source == PictureSource::gallery;
    const QString folder =
        QStandardPaths::writableLocation(gallery ? QStandardPaths::PicturesLocation : QStandardPaths::HomeLocation);
    QPointer<QFileDialog> dialog =
        new QFileDialog(pictureDialogParent(),
                        request.multiple ? QStringLiteral("Choose pictures") : QStringLiteral("Choose a picture"),
                        folder, nameFilter());
    dialog->setObjectName(dialogObjectName());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::WindowModal);
    // The answer comes through a channel of this frame, so a dialog destroyed with its window (no
    // "finished" then) still ends the wait, as a cancel.
    auto channel = std::make_shared<NavResultChannel>();
    QObject::connect(dialog, &QDialog::finished, channel.get(),
                     [c = channel.get()](int code) { Q_EMIT c->done(code); });
    QObject::connect(dialog, &QObject::destroyed, channel.get(), [c = channel.get()] { Q_EMIT c->done(std::nullopt); });
    dialog->open();
    const NavResult answer = co_await qCoro(channel.get(), &NavResultChannel::done);
    QStringList paths;
    if (dialog) {
        if (answer && answer->toInt() == QDialog::Accepted) paths = dialog->selectedFiles();
        dialog->deleteLater();
    }
    co_return paths;
}

QCoro::Task<PictureResult> DesktopPicturePicker::takePhoto(PictureRequest request) {
    if (!m_hasCamera()) {
        snackbarV2(AlertType::error, noCameraText());
        PictureResult none = PictureResult::failure(noCameraText());
        none.told = true;
        co_return none;
    }
    QPointer<Navigator> nav = Navigator::instance();
    if (!nav) co_return PictureResult::failure(QStringLiteral("No window to show the camera in"));
    QPointer<CameraCaptureView> view;
    auto shown = nav->showDialog(
        [&view] {
            view = new CameraCaptureView;
            return view.data();
        },
        {.closeOnEscape = true});
    if (view) {
        // The page closes its own entry, wherever the stack stands by then.
        const OwnerId id = nav->topId();
        QObject::connect(view, &CameraCaptureView::captured, nav, [nav, id](const QImage& image) {
            if (nav) nav->closeEntry(id, QVariant::fromValue(image));
        });
        QObject::connect(view, &CameraCaptureView::cancelled, nav, [nav, id] {
            if (nav) nav->closeEntry(id);
        });
    }
    const NavResult answer = co_await std::move(shown);
    if (!answer || !answer->canConvert<QImage>()) co_return PictureResult::cancel();
    const QImage image = answer->value<QImage>();
    if (image.isNull()) co_return PictureResult::cancel();
    const QString name = QStringLiteral("photo-") + timing::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    co_return co_await preparePictureImage(image, name, request);
}

CameraCaptureView::CameraCaptureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cameraCaptureView"));
    // A card of its own over the navigator's scrim.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cameraCaptureView { background: white; border-radius: 12px; }"));
    setMinimumSize(340, 330);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Take a photo"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("cameraPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(308, 231);
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_preview->setStyleSheet(QStringLiteral("background: black; color: white;"));
    layout->addWidget(m_preview, 1);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cameraCancel"));
    m_take = new QPushButton(QStringLiteral("Take photo"), this);
    m_take->setObjectName(QStringLiteral("cameraTake"));
    m_take->setDefault(true);
    m_take->setEnabled(false);  // until the camera has started
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_take);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &CameraCaptureView::cancelled);

    // Without a device there is nothing to start (and the media backend only complains).
    plugins::MediaPlugin* media = plugins::load<plugins::MediaPlugin>(plugins::kMediaPlugin);
    if (!media || media->cameras().isEmpty()) {
        showProblem(cameraErrorText());
        return;
    }
    m_camera =
        media->openCamera(-1, true,
                          {.frame = [this](const QImage& frame) { showFrame(frame); },
                           .failed = [this] { showProblem(cameraErrorText()); },
                           .readyForPhoto = [this](bool ready) { m_take->setEnabled(ready); },
                           .photo = [this](const QImage& image) { Q_EMIT captured(image); },
                           .photoFailed = [this] { showProblem(QStringLiteral("The photo could not be taken")); }});
    if (!m_camera) {
        showProblem(cameraErrorText());
        return;
    }
    connect(m_take, &QPushButton::clicked, this, [this] {
        m_take->setEnabled(false);  // one photo per tap, however long the capture takes
        m_camera->takePhoto();
    });
    m_camera->start();
}

QSize CameraCaptureView::sizeHint() const {
    return {672, 580};
}

// The camera goes back to the system with the page (the camera's destructor stops it).
CameraCaptureView::~CameraCaptureView() = default;

QString CameraCaptureView::cameraErrorText() {
    return QStringLiteral("The camera cannot be started");
}

void CameraCaptureView::showFrame(const QImage& image) {
    if (image.isNull()) return;
    m_preview->setPixmap(
        QPixmap::fromImage(image.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CameraCaptureView::showProblem(const QString& text) {
    m_preview->setPixmap({});
    m_preview->setText(text);
    m_take->setEnabled(false);
}

}  // namespace kemora
