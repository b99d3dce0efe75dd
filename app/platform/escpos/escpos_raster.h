// Pictures for the printer: the logo band of a receipt and the 1-bit rows of GS v 0.
#pragma once

#include <QByteArray>

class QImage;

namespace kemora::escpos {

constexpr int kLogoBandWidth = 380;
constexpr int kLogoBandHeight = 130;

// The receipt logo band: 380 x 130 dots of white with the logo scaled to 130 dots high (aspect
// ratio kept; a logo that would then be wider than the band is scaled to the band's width
// instead) and centred; transparent parts show the white ground. Grey, 8 bits a dot.
// A null logo gives a null image.
QImage makeLogoBand(const QImage& logo);

// The image at one bit a dot, row after row, 8 dots a byte with the leftmost dot in the highest
// bit, each row padded with white dots to a whole byte. A dot is set (printed) where its grey level,
// over a white ground, is below 128.
QByteArray rasterBits(const QImage& image);

// Printers act on DLE EOT, DLE ENQ and DLE DC4 (10 04, 10 05, 10 14) wherever they occur, even in
// picture data: a row holding 10 14 01 00 05 would open the cash drawer. Every 0x10 byte followed
// by 04, 05 or 14 loses its one dark dot (becomes 00), which breaks the sequence and makes no new one.
void breakRealTimeSequences(QByteArray& bits);

}  // namespace kemora::escpos
