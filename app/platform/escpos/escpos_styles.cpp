/*
 * Gives the paper measures and turns the words and numbers stored in receipt templates into values
 * for printing. Each word lookup compares exact text and ends in a fixed fallback, so an unknown
 * word still yields a usable value. The only data kept between calls is a constant table of size
 * words.
 */
#include "app/platform/escpos/escpos_styles.h"

#include <climits>
#include <cmath>

namespace kemora::escpos {

int paperDots(PaperSize paper) {
    return paper == PaperSize::mm58 ? 384 : 576;
}

int charsPerLine(PaperSize paper, PosFontType font) {
    // The counts agree with characters 12 dots wide in font A and 9 in font B, rounded down: 384 /
    // 9 = 42.67 gives 42.
    if (paper == PaperSize::mm58) return font == PosFontType::fontB ? 42 : 32;
    return font == PosFontType::fontB ? 64 : 48;
}

int roundNodeNumber(double value) {
    // NaN has to go first: it fails both comparisons below and would reach the int cast, which is
    // undefined for it. Infinities are caught by those comparisons.
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);  // halves away from zero
    if (rounded >= double(INT_MAX)) return INT_MAX;
    if (rounded <= double(INT_MIN)) return INT_MIN;
    return int(rounded);
}

namespace {
// "Size1".."Size8" -> 1..8; anything else 1.
int sizeWord(const QString& word) {
    static const QString names[] = {QStringLiteral("Size1"), QStringLiteral("Size2"), QStringLiteral("Size3"),
                                    QStringLiteral("Size4"), QStringLiteral("Size5"), QStringLiteral("Size6"),
                                    QStringLiteral("Size7"), QStringLiteral("Size8")};
    // Position i holds the word for size i + 1, so the order of the table matters.
    for (int i = 0; i < 8; ++i)
        if (word == names[i]) return i + 1;
    return 1;
}
}  // namespace

int getPosTextSize(const QString& word) {
    return sizeWord(word);
}

int getQrSize(const QString& word) {
    return sizeWord(word);
}

int getQrType(const QString& word) {
    if (word == QLatin1String("QRCorrection L")) return 48;
    if (word == QLatin1String("QRCorrection M")) return 49;
    if (word == QLatin1String("QRCorrection Q")) return 50;
    return 51;  // "QRCorrection H" and every other word
}

int getPosBarcodeTextPos(const QString& word) {
    if (word == QLatin1String("None")) return 0;
    if (word == QLatin1String("Above")) return 1;
    if (word == QLatin1String("Both")) return 3;
    return 2;  // "Below" and every other word
}

int getPosBarcodeFont(const QString& word) {
    if (word == QLatin1String("FontB")) return 1;
    if (word == QLatin1String("FontC")) return 2;
    if (word == QLatin1String("FontD")) return 3;
    if (word == QLatin1String("FontE")) return 4;
    if (word == QLatin1String("SpecialA")) return 97;
    if (word == QLatin1String("SpecialB")) return 98;
    return 0;  // "FontA" and every other word
}

// "Left" has no test of its own and takes the fallback, as does "center" in small letters.
PosAlign getPosAlign(const QString& word) {
    if (word == QLatin1String("Right")) return PosAlign::right;
    if (word == QLatin1String("Center")) return PosAlign::center;
    return PosAlign::left;
}

PosFontType getPosFontType(const QString& word) {
    return word == QLatin1String("FontB") ? PosFontType::fontB : PosFontType::fontA;
}

}  // namespace kemora::escpos
