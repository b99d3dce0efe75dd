/*
 * Builds a dialog of pictures laid side by side, one page each, and hands it to the navigator to
 * show. previewImagesDialog takes the window's size and passes imagePreviewContent on as the
 * builder, which stacks a PagedGallery, a divider and a count of the addresses in a themed box.
 * The gallery makes a NetworkImage for each address, with the two ring painters as its drawing
 * callbacks. The page size is worked out first, since the gallery fixes its own size and its snap
 * positions from it.
 */
#include "app/widgets/image_viewer.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/network_image.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace kemora {

namespace {

// A ring of 20 × 20 while the picture comes, filled clockwise from the top by the share of its
// bytes received (none until its size is known).
void paintProgressRing(QPainter& p, const QRect& r, double share) {
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 2 wide and lies half outside the outline, so a square of 18 draws a ring of 20.
    const QRect ring(r.center().x() - 9, r.center().y() - 9, 18, 18);
    QColor track = ThemeHelper::primaryColor();
    track.setAlphaF(0.2);
    p.setPen(QPen(track, 2));
    p.drawEllipse(ring);
    if (share <= 0) return;
    p.setPen(QPen(ThemeHelper::primaryColor(), 2, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: 90 * 16 is the
    // top and a negative span runs clockwise. A share of 0.25 gives -1440, a quarter turn that
    // ends at three o'clock.
    p.drawArc(ring, 90 * 16, -int(std::round(share * 360 * 16)));
}

// A picture that could not be had: the ring stays empty.
void paintEmptyRing(QPainter& p, const QRect& r) {
    paintProgressRing(p, r, 0);
}

// Pages of the scroll area's width; a drag or a wheel turn settles on the nearest page.
class PagedGallery : public QScrollArea {
public:
    PagedGallery(const QStringList& urls, QSize pageSize, const QColor& bg) {
        setObjectName(QStringLiteral("imageGallery"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* strip = new QWidget;
        strip->setStyleSheet(QStringLiteral("background:%1;").arg(bg.name()));
        auto* h = new QHBoxLayout(strip);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        for (const QString& url : urls) {
            auto* image = new NetworkImage(url, pageSize, &paintEmptyRing);
            image->setProgressPlaceholder(&paintProgressRing);
            h->addWidget(image);
        }
        // The scroll area does not resize its widget, so the strip must have its full width
        // itself: 3 pictures on pages 400 wide make 1200.
        strip->setFixedSize(pageSize.width() * int(urls.size()), pageSize.height());
        setWidget(strip);
        setFixedSize(pageSize);
        QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
        QScrollerProperties props = QScroller::scroller(viewport())->scrollerProperties();
        // Always on lets a drag pull past the edge even where there is nothing to scroll, as with
        // a single picture.
        props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootAlwaysOn);
        QScroller::scroller(viewport())->setScrollerProperties(props);
        QList<qreal> snaps;
        // One stop at each page's left edge: 0, 400 and 800 for 3 pages of 400.
        for (qsizetype i = 0; i < urls.size(); ++i) snaps << qreal(i * pageSize.width());
        QScroller::scroller(viewport())->setSnapPositionsX(snaps);
    }
};

}  // namespace

QWidget* imagePreviewContent(const QStringList& urls, QSize windowSize) {
    const bool small = windowSize.width() < ResponsiveWidget::mediumFrom;
    const int width = small ? int(windowSize.width() * 0.85) : windowSize.width() / 3;
    const int height = int(windowSize.height() * 0.8);
    const QColor bg = getThemeStatus() ? QColor(0xFFEBECF1) : QColor(0xFF071524);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("imagePreview"));
    box->setStyleSheet(QStringLiteral("#imagePreview{background:%1;}").arg(bg.name()));
    box->setFixedSize(width, height);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 25, 0, 25);
    v->setSpacing(0);
    auto* caption = new QLabel(QString::number(urls.size()) + QStringLiteral(" Images Found"));
    caption->setObjectName(QStringLiteral("imageCount"));
    caption->setFont(appFont(13, 400));
    caption->setAlignment(Qt::AlignCenter);
    // What is left for the pictures once the margins (25 + 25), the divider (1), the gaps (5 + 8)
    // and the caption are taken off: a box 614 high with a caption of 20 leaves 530. The caption
    // needs its font before this, as its height hint depends on it; a very low window gives 0, not
    // a negative size.
    const int galleryHeight = std::max(0, height - 50 - 1 - 13 - caption->sizeHint().height());
    v->addWidget(new PagedGallery(urls, QSize(width, galleryHeight), bg), 1);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    v->addWidget(divider);
    v->addSpacing(5);
    v->addWidget(caption);
    v->addSpacing(8);
    return box;
}

void previewImagesDialog(const QStringList& urls) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const QWidget* host = nav->host() ? nav->host()->window() : nullptr;
    // The size is read once, here, so the content keeps it if the window is resized later.
    const QSize size = host ? host->size() : QSize(1366, 768);
    DialogOptions options;
    options.margins = QMargins(0, 0, 0, 0);
    // The builder holds copies of the addresses and the size, so it does not depend on this
    // function's locals when it runs.
    nav->showDialog([urls, size] { return imagePreviewContent(urls, size); }, options);  // not awaited
}

}  // namespace kemora
