// A QR code drawn on screen from the same zint vectors as the printed ones: the modules are painted
// as rectangles at a whole number of pixels each, centred, so the symbol stays sharp at any size.
#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

namespace kemora {

namespace pdf {
class Barcode;
}

class QrCodeView : public QWidget {
    Q_OBJECT
public:
    // `quietZone` is the margin kept clear around the symbol, in pixels.
    explicit QrCodeView(const QString& text, int quietZone = 8, QWidget* parent = nullptr);
    ~QrCodeView() override;

    QString text() const { return m_text; }
    // False when the text cannot be carried by any QR symbol (too long): nothing is drawn then.
    bool isEncoded() const { return m_code != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_quietZone;
    int m_modules = 0;  // modules along a side of the symbol
    std::unique_ptr<pdf::Barcode> m_code;
};

}  // namespace kemora
