/*
 * Shows a PDF as a scrolled column of page images and offers to print, share or save the same
 * bytes. rerender() clears the pages and starts a new generation, then renderNext() draws one page
 * per turn of the event loop, so the window stays responsive during long documents. Resizes go
 * through a timer that calls rerender() if the fitting width has changed. The document is opened
 * once and kept, and m_rendered counts the pages drawn so far in the current generation.
 */
#include "app/widgets/pdf_preview_common.h"

#include "app/helpers/filename_santizer.h"
#include "app/platform/plugins/pdf_pages_plugin.h"
#include "app/platform/printing/ui/system_print_service.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/file_share.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora {

namespace {
const QColor kPreviewBarColor(0x32, 0x36, 0x39);

// A white icon on the dark bar; what it does is its tooltip.
QPushButton* previewBarButton(IconKind icon, const QString& tip, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(makeIcon(icon, Qt::white, 22));
    b->setIconSize({22, 22});
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setFlat(true);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 6px; padding: 6px 10px; }"
                       " QPushButton:hover { background: #4a4f52; }"));
    return b;
}
// A bar on the preview's dark grey ground.
QWidget* previewDarkBar(const QString& name, int height, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, kPreviewBarColor);
    bar->setPalette(pal);
    bar->setFixedHeight(height);
    return bar;
}

}  // namespace

// The title is stored before the bars are built because the top bar shows the document's name.
// Without bars there are no format and orientation boxes, which printLayout() allows for.
PdfPreviewCommon::PdfPreviewCommon(QByteArray pdf, QString title, bool showBars, QWidget* parent)
    : QWidget(parent), m_pdf(std::move(pdf)), m_title(std::move(title)) {
    setObjectName(QStringLiteral("PdfPreviewCommon"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE8, 0xE9, 0xEB));
    setPalette(pal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (showBars) column->addWidget(buildTopBar());

    const ScrollingColumn pane = scrollingColumnToFill({.parent = this, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    m_pages = pane.column;
    scroll->setObjectName(QStringLiteral("pages"));
    m_pages->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pages->setSpacing(12);
    m_pages->setContentsMargins(12, 12, 12, 12);
    // While the pages are drawn a ring turns on the bar's grey; the label says why none can be.
    auto* rendering = new Spinner(48, 6, body);
    rendering->setObjectName(QStringLiteral("renderingSpinner"));
    rendering->setColor(kPreviewBarColor);
    m_pages->addWidget(rendering, 0, Qt::AlignCenter);
    // Shares the column with the pages and stays hidden unless one of the messages below is
    // needed.
    m_loading = new QLabel(body);
    m_loading->setObjectName(QStringLiteral("loading"));
    m_loading->hide();
    m_pages->addWidget(m_loading, 0, Qt::AlignCenter);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    if (showBars) column->addWidget(buildActionBar());

    // A resize redraws the pages at the new width once the resizing settles.
    m_resize = new QTimer(this);
    m_resize->setSingleShot(true);
    m_resize->setInterval(120);
    connect(m_resize, &QTimer::timeout, this, [this] {
        // Nothing is redrawn when the width comes out the same, as when only the height changed or
        // both widths lie above the upper limit of fitWidth(). The second test covers a document
        // of which no page has been drawn yet.
        if (fitWidth() != m_renderWidth || m_rendered == 0) rerender();
    });
    plugins::PdfPagesPlugin* pdfPages = plugins::pdfPages();
    if (pdfPages) m_document = pdfPages->open(m_pdf);
    // Two different failures: no component able to draw pages, or one that could not open these
    // bytes or found no pages in them. Both leave the page count at zero, so isLoading() does not
    // wait for pages that cannot come.
    if (!pdfPages) {
        rendering->hide();
        m_loading->setText(QStringLiteral("Showing PDF pages is not available on this machine"));
        m_loading->show();
    } else if (!m_document || m_document->pageCount() == 0) {
        rendering->hide();
        m_loading->setText(QStringLiteral("This document cannot be shown"));
        m_loading->show();
    } else {
        rerender();
    }
}

PdfPreviewCommon::~PdfPreviewCommon() = default;

int PdfPreviewCommon::pageCount() const {
    return m_document ? m_document->pageCount() : 0;
}

// A pending resize counts as loading too, since the pages on show may be about to be replaced.
bool PdfPreviewCommon::isLoading() const {
    return m_rendered < pageCount() || (m_resize && m_resize->isActive());
}

QWidget* PdfPreviewCommon::buildTopBar() {
    QWidget* bar = previewDarkBar(QStringLiteral("topBar"), 56, this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    auto* back = previewBarButton(IconKind::chevronLeft, QStringLiteral("Back"), QStringLiteral("back"), bar);
    // Appended after the shared style, so the tinted background and the larger radius win over the
    // earlier rule of the same weight, while its border and padding still apply.
    back->setStyleSheet(back->styleSheet() +
                        QStringLiteral("QPushButton { background: rgba(255,255,255,0.12); border-radius: 8px; }"));
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    auto* title = new QLabel(documentName(), bar);
    // setDocumentName() finds the label by this name, so the two must change together.
    title->setObjectName(QStringLiteral("title"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 18pt; font-weight: 600;"));
    row->addWidget(back);
    row->addSpacing(12);
    row->addWidget(title, 1);
    return bar;
}

QWidget* PdfPreviewCommon::buildActionBar() {
    QWidget* bar = previewDarkBar(QStringLiteral("actionBar"), 48, this);
    auto* row = new QHBoxLayout(bar);
    auto* printButton = previewBarButton(IconKind::print, QStringLiteral("Print"), QStringLiteral("print"), bar);
    auto* shareButton = previewBarButton(IconKind::send, QStringLiteral("Share"), QStringLiteral("share"), bar);
    auto* saveButton = previewBarButton(IconKind::download, QStringLiteral("Save"), QStringLiteral("save"), bar);
    m_format = new QComboBox(bar);
    m_format->setObjectName(QStringLiteral("format"));
    // printLayout() reads the choices by position, here and in the orientation box: index 1 means
    // A5 and Landscape. Reordering the entries would change what is printed.
    m_format->addItems({QStringLiteral("A4"), QStringLiteral("A5")});
    m_orientation = new QComboBox(bar);
    m_orientation->setObjectName(QStringLiteral("orientation"));
    m_orientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    connect(printButton, &QPushButton::clicked, this, &PdfPreviewCommon::print);
    connect(shareButton, &QPushButton::clicked, this, &PdfPreviewCommon::share);
    connect(saveButton, &QPushButton::clicked, this, &PdfPreviewCommon::save);
    // A stretch before each control and one after the last spread them evenly over the bar.
    for (QWidget* w :
         {static_cast<QWidget*>(printButton), static_cast<QWidget*>(shareButton), static_cast<QWidget*>(saveButton),
          static_cast<QWidget*>(m_format), static_cast<QWidget*>(m_orientation)}) {
        row->addStretch(1);
        row->addWidget(w);
    }
    row->addStretch(1);
    return bar;
}

// Without a top bar there is no label to find, and just the stored name changes.
void PdfPreviewCommon::setDocumentName(const QString& name) {
    m_name = sanitizeFilename(name);
    if (auto* title = findChild<QLabel*>(QStringLiteral("title"))) title->setText(documentName());
}

// A fixed layout, when set, wins over both boxes. Otherwise the boxes decide, with A4 portrait
// where they do not exist. The choice affects printing and not the preview, whose pages keep the
// document's own proportions.
QPageLayout PdfPreviewCommon::printLayout() const {
    if (m_fixedLayout) return *m_fixedLayout;
    const bool a5 = m_format && m_format->currentIndex() == 1;
    const bool landscape = m_orientation && m_orientation->currentIndex() == 1;
    return QPageLayout(QPageSize(a5 ? QPageSize::A5 : QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void PdfPreviewCommon::print() {
    printing::printPdfWithDialog(this, m_pdf, documentName(), printLayout());
}

// The bytes go to a temporary file first, because sharing works on a path. An empty path ends the
// action without sharing.
void PdfPreviewCommon::share() {
    const QString name = sanitizeFilename(documentName()) + QStringLiteral(".pdf");
    const QString path = writePrivateTempFile(name, m_pdf);
    if (!path.isEmpty()) FileShare::current()->shareFile(path, m_title, documentName());
}

void PdfPreviewCommon::save() {
    FileShare::current()->saveAs(this, m_pdf, sanitizeFilename(documentName()) + QStringLiteral(".pdf"));
}

int PdfPreviewCommon::fitWidth() const {
    // The layout's widget is the scrolled body, and its parent is the scroll area's viewport. That
    // holds only after setWidget() has reparented the body, so this must not be called earlier in
    // the constructor.
    const QWidget* viewport = m_pages->parentWidget()->parentWidget();
    // Room for the page margins and a vertical scroll bar, so a page never needs a horizontal one.
    const int available = (viewport ? viewport->width() : width()) - 48;
    // A viewport of 800 gives 752. One of 1200 gives 900, the widest a page is drawn, and very
    // narrow ones stop at 200.
    return std::clamp(available, 200, 900);
}

void PdfPreviewCommon::rerender() {
    if (!m_document || m_document->pageCount() == 0) return;
    // Pages are drawn again at the new width; the document itself is never laid out again.
    for (QLabel* page : std::as_const(m_pageLabels)) {
        m_pages->removeWidget(page);
        // Deletion waits for the event loop and the label has already left the layout, so unless
        // hidden it would stay painted at its old place until then.
        page->hide();
        page->deleteLater();
    }
    m_pageLabels.clear();
    m_rendered = 0;
    // A renderNext() call still queued from the previous round carries the old number and returns
    // at once; otherwise two chains would add pages to the same column.
    ++m_generation;
    // In the constructor this width is provisional. The first resize event starts the timer, which
    // measures again and redraws if the real width differs.
    m_renderWidth = fitWidth();
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] { renderNext(generation); });
}

// Draws the page numbered m_rendered, counted from zero, and queues the next one. The checks come
// first because the call arrives through the event loop, when a newer round may have replaced this
// one.
void PdfPreviewCommon::renderNext(int generation) {
    if (generation != m_generation || !m_document || m_rendered >= m_document->pageCount()) return;
    if (auto* rendering = findChild<QWidget*>(QStringLiteral("renderingSpinner"))) rendering->hide();
    const QSizeF points = m_document->pagePointSize(m_rendered);
    // A page of 595 x 842 points at a width of 752 and a device ratio of 2 is drawn at 1504 x 2128
    // pixels. A page without a width is taken at scale 1, and the size is kept to at least one
    // pixel each way.
    const double scale = points.width() > 0 ? m_renderWidth / points.width() : 1.0;
    const double ratio = devicePixelRatioF();
    const QSize pixels = (points * scale * ratio).toSize().expandedTo(QSize(1, 1));
    QImage image = m_document->render(m_rendered, pixels);
    // Set before the pixmap is made, which takes the ratio over; the 1504 pixels then cover 752
    // logical units and look sharp on a dense screen.
    image.setDevicePixelRatio(ratio);
    auto* page = new QLabel(m_pages->parentWidget());
    page->setObjectName(QStringLiteral("page%1").arg(m_rendered + 1));
    page->setPixmap(QPixmap::fromImage(image));
    // Back in logical units, with 2 added for the border of one pixel on each side: 754 x 1066 in
    // the example above.
    page->setFixedSize((QSizeF(pixels) / ratio).toSize() + QSize(2, 2));
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(QStringLiteral("background: white; border: 1px solid #c8c8c8;"));
    m_pages->addWidget(page, 0, Qt::AlignHCenter);
    m_pageLabels.append(page);
    ++m_rendered;
    if (m_rendered < m_document->pageCount())
        QTimer::singleShot(0, this, [this, generation] { renderNext(generation); });
}

void PdfPreviewCommon::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The scroll area's viewport takes its new size after this event: measure when the timer fires.
    if (m_document && m_document->pageCount() > 0) m_resize->start();
}

// The builder owns the bytes and the name, as the page may be created after this function has
// returned. It passes copies to the page; a QByteArray shares its data, so this does not duplicate
// the document. Without a Navigator nothing opens.
void openPdfPreview(QByteArray pdf, QString name) {
    if (Navigator* nav = Navigator::instance())
        fire(nav->push(
            [pdf = std::move(pdf), name = std::move(name)] { return new PdfPreviewCommon(pdf, name, true); }));
}

}  // namespace kemora
