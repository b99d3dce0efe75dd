/*
 * Builds a file card whose preview depends on the attachment kind: a picture, a PDF button or a
 * plain glyph. Widgets are returned at once and filled later by coroutines that fetch the bytes,
 * so each coroutine checks after its wait that its target still exists. Clicking a picture fetches
 * it again for the larger viewer, and clicking a PDF fetches its bytes and passes them to an
 * opener registered from outside. That opener is shared by the whole program.
 */
#include "app/widgets/media_widget.h"

#include "app/data/api/base_api.h"
#include "app/helpers/attachment_preview.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/platform/picture_reading.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/download_attachment.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/session_helpers.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kemora {

namespace {

// Made on first use and returned by reference, so the setter and the preview work on the same
// function. It is empty until one is installed.
PdfPreviewOpener& pdfOpener() {
    static PdfPreviewOpener opener;
    return opener;
}

// A bundled vector image 50 high, or the kind's glyph when the program has none.
QLabel* assetPreview(const QString& asset, IconKind fallback) {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("mediaPreview"));
    label->setProperty("asset", asset);
    label->setFixedSize(50, 50);
    QPixmap pm(50, 50);
    // A new pixmap's pixels are undefined until filled, and the drawing need not cover them all.
    pm.fill(Qt::transparent);
    const QString resource = QStringLiteral(":/") + asset;
    if (QFile::exists(resource)) {
        // The painter ends with this block, before the label takes the pixmap.
        QPainter p(&pm);
        QSvgRenderer(resource).render(&p, QRectF(0, 0, 50, 50));
    } else {
        pm = iconPixmap(fallback, inkColor(), 50);
    }
    label->setPixmap(pm);
    return label;
}

// The label is held weakly because its card may be deleted during the fetch; `url` is a copy that
// lives in the coroutine's frame.
QCoro::Task<> loadPicture(QPointer<QLabel> label, QString url) {
    auto fetch = ApiReq::getLogoBytes(url);
    const std::optional<QByteArray> bytes = co_await std::move(fetch);
    if (!label) co_return;
    // A failed fetch and a picture that yields no image both end as a null pixmap, and so as the
    // same cross.
    const QPixmap pm = bytes ? QPixmap::fromImage(readPicture(*bytes).image) : QPixmap();
    if (pm.isNull()) {
        label->setProperty("asset", QStringLiteral("assets/svg/no Image.svg"));
        label->setPixmap(iconPixmap(IconKind::close, Qt::gray, 50));
        co_return;
    }
    label->setProperty("asset", QString());
    // The shorter side becomes 50 and the label clips the rest: a 200 by 100 picture is scaled to
    // 100 by 50 and half of its width shows.
    label->setPixmap(pm.scaled(50, 50, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

QCoro::Task<> previewPdf(QString path) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    // A progress dialog the user cannot dismiss while the bytes come.
    nav->showDialog([] { return new Spinner(40, 3); }, {.dismissible = false});
    // Remembers the progress dialog just opened, so that it can be recognised after the wait.
    QPointer<QWidget> progress = nav->currentWidget();
    auto fetch = generatePdf(path);
    const std::optional<QByteArray> bytes = co_await std::move(fetch);
    // Goes back only if the progress dialog is still on top; otherwise this would close whatever
    // had been opened over it. The navigator is fetched again because it may have gone meanwhile.
    if (Navigator* n = Navigator::instance(); n && progress && n->currentWidget() == progress) n->back();
    if (!bytes || bytes->isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("Failed to generate PDF"));
        co_return;
    }
    if (pdfOpener())
        pdfOpener()(*bytes);
    else
        snackbarV2(AlertType::info, QStringLiteral("Can't be used right now"));
}

// Wheel zooms, dragging pans.
class ZoomView : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;

protected:
    void wheelEvent(QWheelEvent* e) override {
        // The two factors are inverses, so one step in and one step out restore the scale. The
        // base handler is not called, which keeps the wheel from scrolling as well.
        const double f = e->angleDelta().y() > 0 ? 1.15 : 1 / 1.15;
        scale(f, f);
    }
};

}  // namespace

// Replaces the earlier opener; an empty function brings back the "Can't be used right now"
// message.
void setPdfPreviewOpener(PdfPreviewOpener opener) {
    pdfOpener() = std::move(opener);
}

// The widget comes back without a parent, so the caller must place it in a layout or own it. A
// missing extension or path is treated as an empty string.
QWidget* getMediaWidget(const MediaModel& media) {
    const AttachmentKind kind = attachmentKind(media.extension.value_or(QString()));
    const QString path = media.path.value_or(QString());
    if (kind.preview == AttachmentPreview::image) {
        auto* box = new QWidget;
        box->setFixedSize(50, 50);
        auto* picture = new QLabel(box);
        picture->setObjectName(QStringLiteral("mediaPreview"));
        picture->setGeometry(0, 0, 50, 50);
        // Not awaited: the box is returned now and the picture appears when its bytes arrive.
        loadPicture(picture, path);
        auto* zoom = new QToolButton(box);
        zoom->setObjectName(QStringLiteral("zoomButton"));
        zoom->setAutoRaise(true);
        zoom->setIcon(makeIcon(IconKind::zoom, Qt::gray, 15));
        zoom->setGeometry(16, 16, 18, 18);
        QObject::connect(zoom, &QToolButton::clicked, zoom, [path, zoom] {
            Navigator* nav = Navigator::instance();
            if (!nav) return;
            // Window size and layout are read at the click, so a window resized since the card was
            // built gets a fitting viewer.
            const QSize size = zoom->window()->size();
            const bool small = isMobileScreen();
            nav->showDialog([path, size, small] { return imageViewerDialog(path, size, small); },
                            {.dismissible = true});
        });
        return box;
    }
    if (kind.preview == AttachmentPreview::pdf) {
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("pdfPreviewButton"));
        button->setAutoRaise(true);
        QLabel* preview = assetPreview(kind.asset, IconKind::pdf);
        auto* layout = new QHBoxLayout(button);
        layout->setContentsMargins(0, 0, 0, 0);
        // A plain label ignores mouse presses, so a click on the preview reaches the button under
        // it.
        layout->addWidget(preview);
        button->setFixedSize(50, 50);
        QObject::connect(button, &QToolButton::clicked, button, [path] { previewPdf(path); });
        return button;
    }
    return assetPreview(kind.asset, IconKind::folder);
}

QWidget* imageViewerDialog(const QString& path, QSize windowSize, bool small) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("imageViewer"));
    // Multiplied before dividing, as these are integers: a 1280 by 800 window gives 1152 by 720.
    frame->setFixedSize(small ? windowSize : QSize(windowSize.width() * 9 / 10, windowSize.height() * 9 / 10));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("#imageViewer { background: #111111; border-radius: 10px; }"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    // A graphics view does not own its scene, so the frame is made its parent and deletes it.
    auto* scene = new QGraphicsScene(frame);
    auto* view = new ZoomView(scene);
    view->setDragMode(QGraphicsView::ScrollHandDrag);
    view->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    column->addWidget(view);
    QPointer<ZoomView> guard(view);
    // The lambda captures nothing: its parameters are copied into the coroutine's frame, while
    // captures would die with the lambda when this function returns, before the fetch ends.
    const auto load = [](QPointer<ZoomView> v, QString url) -> QCoro::Task<> {
        auto fetch = ApiReq::getLogoBytes(url);
        const std::optional<QByteArray> bytes = co_await std::move(fetch);
        if (!v || !bytes) co_return;
        const PictureRead read = readPicture(*bytes);
        if (!read.ok()) {
            snackbarV2(AlertType::error, read.error);  // the view asked for this picture: say why it stays empty
            co_return;
        }
        const QPixmap pm = QPixmap::fromImage(read.image);
        auto* item = v->scene()->addPixmap(pm);
        v->fitInView(item, Qt::KeepAspectRatio);
        v->scale(0.8, 0.8);  // opens a little inside the view
    };
    load(guard, path);
    return frame;
}

CustomMediaWidget::CustomMediaWidget(MediaModel media, bool fullWidth, QWidget* parent)
    : QWidget(parent), m_media(std::move(media)), m_fullWidth(fullWidth) {
    setObjectName(QStringLiteral("customMediaWidget"));
    if (!isMobileScreen() && !m_fullWidth) setFixedWidth(300);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(7, 7, 7, 7);
    row->setSpacing(10);
    row->addWidget(getMediaWidget(m_media));
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(m_media.originalName.value_or(QStringLiteral("N/A")));
    name->setObjectName(QStringLiteral("mediaName"));
    name->setFont(appFont(12));
    name->setWordWrap(true);
    // Room for two lines of the name; with a line spacing of 15 the limit is 32, and further lines
    // are cut off.
    name->setMaximumHeight(QFontMetrics(name->font()).lineSpacing() * 2 + 2);
    auto* size = new QLabel(attachmentSizeText(m_media.fileSize));
    size->setObjectName(QStringLiteral("mediaSize"));
    size->setFont(appFont(11, 300));
    size->setStyleSheet(QStringLiteral("color: grey;"));
    texts->addWidget(name);
    texts->addStretch(1);
    texts->addWidget(size);
    row->addLayout(texts, 1);
    const bool light = getThemeStatus();
    // The download callback holds its own copy, so it does not reach back into the card.
    const MediaModel file = m_media;
    auto* download = new IconButtonV2(
        {.bgColor = withOpacity(Qt::gray, 0.2),
         .iconColor = light ? withOpacity(QColor::fromRgba(0xFF111111), 0.7) : withOpacity(Qt::white, 0.7),
         .onTap = [file] { downloadAttachmentFile(file); },
         .icon = IconKind::download,
         .horizontalPadding = 0,
         .verticalPadding = 0});
    download->setObjectName(QStringLiteral("downloadButton"));
    download->setFixedSize(30, 30);
    row->addWidget(download, 0, Qt::AlignVCenter);
}

QSize CustomMediaWidget::sizeHint() const {
    return {300, 64};
}

void CustomMediaWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::getCommenBorderColor(), 1));
    p.setBrush(Qt::NoBrush);
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole border inside
    // the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace kemora
