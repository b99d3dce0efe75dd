// Barcodes and 2-D codes drawn as vectors (zint), stretched to their box.
#pragma once

#include "app/platform/pdf/pdf_layout.h"

#include <QSize>

namespace kemora::pdf {

class Text;

enum class Symbology { Code128, Code39, Gs1_128, DataMatrix, QrCode };

// The error-correction level of a QR code. With `encoderChoice` the encoder may raise the level
// while the symbol stays the same size; a named level is kept exactly.
enum class QrErrorCorrection { encoderChoice, low, medium, quartile, high };

class Barcode final : public Element {
public:
    struct Result {
        std::unique_ptr<Barcode> element;
        QString error;  // empty when encoded
    };
    // Encodes `data`; input the symbology cannot carry (Code 39 in lower case, GS1-128 without
    // "[AI]" brackets, …) comes back as an error, never as a broken symbol. GS1-128 data is written
    // with its application identifiers in square brackets: "[01]09501101530003".
    static Result create(Symbology symbology, const QString& data, double width, double height, bool showText = false,
                         QColor color = Qt::black, QrErrorCorrection qrLevel = QrErrorCorrection::encoderChoice);
    // GS1-128 of a text that carries no application identifiers (a bundle or job number): the FNC1
    // start and the text as it stands, so scanners report it under "]C1" unchanged. Printable ASCII
    // without square brackets only; the caption under the bars is the text itself.
    static Result createGs1Text(const QString& text, double width, double height, bool showText = false,
                                QColor color = Qt::black);
    ~Barcode() override;
    // The symbol's size in modules (columns, rows) for the 2-D codes; in bars and spaces for the others.
    QSize modules() const { return m_modules; }

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    Barcode() = default;
    static Result encode(Symbology symbology, int inputMode, const QByteArray& data, double width, double height,
                         bool showText, QColor color, QrErrorCorrection qrLevel);
    struct Caption {
        QPointF anchor;  // symbol units: x of the centre (or start / end), y of the baseline
        double size = 0;
        int halign = 0;  // 0 centre, 1 start, 2 end
        QString text;
    };
    double m_w = 0, m_h = 0;
    QSizeF m_symbol;  // the symbol's own size in its units
    QSize m_modules;
    std::vector<QRectF> m_bars;  // in symbol units
    std::vector<Caption> m_captions;
    std::vector<std::pair<std::unique_ptr<Text>, QPointF>> m_texts;  // laid-out captions
    QColor m_color;
};

}  // namespace kemora::pdf
