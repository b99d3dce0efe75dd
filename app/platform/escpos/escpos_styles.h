// Text styles, receipt columns and the option words that receipt templates store for them.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace kemora::escpos {

enum class PaperSize { mm58, mm80 };
enum class PosAlign { left, center, right };
enum class PosFontType { fontA, fontB };

// The two template generations talk to the printer slightly differently: the first sends the
// alignment as the characters '0'..'2' and starts with no font chosen (so its first text sends
// ESC M 0); the second sends alignment bytes 0..2 and starts in font A.
enum class EscPosDialect { firstGeneration, secondGeneration };

// One text style. `fontType` empty means "leave the printer's font as it is".
struct PosStyles {
    bool bold = false;
    bool reverse = false;  // white on black
    bool underline = false;
    bool turn90 = false;  // characters rotated 90°
    PosAlign align = PosAlign::left;
    int height = 1;  // character height multiplier, 1..8
    int width = 1;   // character width multiplier, 1..8
    std::optional<PosFontType> fontType;

    bool operator==(const PosStyles&) const = default;
};

// A cell of a row: `width` twelfths of the line.
struct PosColumn {
    int width = 1;
    QString text;
    PosStyles styles;
};

// Dots across the paper: 384 for 58 mm, 576 for 80 mm.
int paperDots(PaperSize paper);
// Characters per line of a font at size 1 x 1: 32/42 on 58 mm, 48/64 on 80 mm (font A/B).
int charsPerLine(PaperSize paper, PosFontType font);

// Numbers read from a template node (`height`, `width`) are rounded to the nearest whole number,
// halves away from zero; values beyond the int range (or not a number) are pinned, never undefined.
int roundNodeNumber(double value);

// Option words of receipt templates. Matching is exact, capitals included; any other word (the
// empty text included) gives the value of the last row of each table.
int getPosTextSize(const QString& word);          // "Size1".."Size8" -> 1..8, else 1
int getQrSize(const QString& word);               // "Size1".."Size8" -> 1..8 dots, else 1
int getQrType(const QString& word);               // "QRCorrection L/M/Q/H" -> 48..51, else 51
int getPosBarcodeTextPos(const QString& word);    // "None" 0, "Above" 1, "Below" 2, "Both" 3, else 2
int getPosBarcodeFont(const QString& word);       // "FontA".."FontE" 0..4, "SpecialA" 97, "SpecialB" 98, else 0
PosAlign getPosAlign(const QString& word);        // "Right", "Center", else left
PosFontType getPosFontType(const QString& word);  // "FontB", else font A

}  // namespace kemora::escpos

// Test tables and queued values carry these.
Q_DECLARE_METATYPE(kemora::escpos::PaperSize)
Q_DECLARE_METATYPE(kemora::escpos::PosAlign)
Q_DECLARE_METATYPE(kemora::escpos::EscPosDialect)
