/*
 * Shows one page of a laid-out document and remembers where its elements were drawn. Painting
 * refills the hit map, and pointer lookups read that map rather than the tree, so their answers
 * date from the last paint.
 */
#include "app/platform/pdf/ui/pdf_preview_widget.h"

#include "app/platform/pdf/pdf_document.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kemora::pdf {

PdfPreviewWidget::PdfPreviewWidget(QWidget* parent) : QWidget(parent) {}
PdfPreviewWidget::~PdfPreviewWidget() = default;

void PdfPreviewWidget::setDocument(std::shared_ptr<DocumentTree> tree, int page) {
    m_tree = std::move(tree);
    m_page = page;
    // The old hits describe the previous tree and page; until the next paint a press finds
    // nothing.
    m_hits.clear();
    updateGeometry();
    update();
}

void PdfPreviewWidget::setScale(double scale) {
    // Zero, negative and NaN scales all become 1.
    m_scale = scale > 0 ? scale : 1;
    updateGeometry();
    update();
}

QSize PdfPreviewWidget::sizeHint() const {
    if (!m_tree || m_page >= m_tree->pageCount()) return {100, 100};
    const QSizeF s = m_tree->page(m_page).size * m_scale;
    // Rounds up so no partial pixel is cut off: 595.3 points at scale 1.5 is 892.95, hinted as
    // 893.
    return {int(std::ceil(s.width())), int(std::ceil(s.height()))};
}

const Element* PdfPreviewWidget::elementAt(QPoint pos, bool taggedOnly) const {
    // Tests the pixel's centre: (10, 20) is looked up as (10.5, 20.5).
    return m_hits.elementAt(QPointF(pos) + QPointF(0.5, 0.5), taggedOnly);
}

void PdfPreviewWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    m_hits.clear();
    if (!m_tree || m_page < 0 || m_page >= m_tree->pageCount()) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(m_scale, m_scale);
    p.fillRect(QRectF(QPointF(0, 0), m_tree->page(m_page).size), Qt::white);
    m_tree->paintPage(p, m_page, &m_hits);
}

void PdfPreviewWidget::mousePressEvent(QMouseEvent* event) {
    if (const Element* e = elementAt(event->position().toPoint(), true)) Q_EMIT elementPressed(e->tag);
    QWidget::mousePressEvent(event);
}

}  // namespace kemora::pdf
