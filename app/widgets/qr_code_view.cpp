#include "app/widgets/qr_code_view.h"

#include "app/platform/pdf/pdf_codes.h"

#include <QPainter>
#include <cmath>

namespace kemora {

QrCodeView::QrCodeView(const QString& text, int quietZone, QWidget* parent)
    : QWidget(parent), m_text(text), m_quietZone(qMax(0, quietZone)) {
    setObjectName(QStringLiteral("qrCode"));
    setAccessibleName(QStringLiteral("QR code"));
    // Level L, the smallest version that holds the text: the largest modules, the easiest scan.
    pdf::Barcode::Result code =
        pdf::Barcode::create(pdf::Symbology::QrCode, text, 100, 100, false, Qt::black, pdf::QrErrorCorrection::low);
    if (code.element && code.element->modules().width() > 0) {
        m_code = std::move(code.element);
        m_modules = m_code->modules().width();
    }
}

QrCodeView::~QrCodeView() = default;

void QrCodeView::paintEvent(QPaintEvent*) {
    if (!m_code) return;
    const int room = qMin(width(), height()) - 2 * m_quietZone;
    if (room <= 0) return;
    // Whole pixels per module keep every module the same size; a box too small for one pixel a
    // module still gets the symbol, scaled.
    const int perModule = room / m_modules;
    const double side = perModule > 0 ? double(perModule * m_modules) : double(room);
    m_code->layout(pdf::Constraints::tight({side, side}));
    QPainter p(this);
    pdf::PaintContext ctx{&p};
    m_code->paint(ctx, QPointF(std::floor((width() - side) / 2), std::floor((height() - side) / 2)));
}

}  // namespace kemora
