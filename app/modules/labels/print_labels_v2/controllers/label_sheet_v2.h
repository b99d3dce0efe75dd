// The second label screen's own A4 sheet: a grid of labels, each with the business's name, a Code 128
// of the SKU (the sub-SKU of a variable product), the code as text with the letter price code, the
// price lines, the names and the variations. Built on the layout layer, off the window's thread.
#pragma once

#include "app/data/models/barcode_item_model.h"
#include "app/modules/labels/kit/controllers/label_lines_controller.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace kemora::print_labels_v2 {

// The sheet's settings as typed (each build reads them again); an empty text takes its default.
struct SheetSettings {
    QString fontSize = QStringLiteral("7");
    QString maxLines = QStringLiteral("1");
    QString labelHeight = QStringLiteral("25");
    QString labelWidth = QStringLiteral("38");
    QString barcodeHeight = QStringLiteral("15");
    QString itemPerPage = QStringLiteral("65");
    QString itemPerRow = QStringLiteral("5");
    QString horizontalPadding = QStringLiteral("5");
    QString verticalPadding = QStringLiteral("10");
    bool showMrp = true;
    bool showPriceTitle = true;
    bool showSalePrice = true;
};

// What the sheet reads of the session.
struct SheetSession {
    QString businessName;
    QString currency = QStringLiteral("INR");  // the location currency's short name
    bool arabic = false;
    QString priceCodeWord;  // letters standing for the digits 0, 1, 2, …
};

// At most this many labels in one build; more are left out with a warning.
inline constexpr qint64 kMaxSheetLabels = 10000;

// The settings read as numbers, or the reason they cannot be.
struct SheetLayout {
    double textSize = 15, barcodeHeight = 15, fillerWidth = 38, fillerHeight = 25;
    double horizontalMargin = 5, verticalMargin = 10;  // millimetres
    int maxLines = 1, perPage = 65, perRow = 5;
    QString error;
};
SheetLayout readSheetLayout(const SheetSettings& settings);

// The letters of `digits` in the price-code word (its first character stands for 0); nothing, with
// `error` set, when a character is not a digit or the word has no letter for it.
std::optional<QString> getPurchaseCode(const QString& word, const QString& digits, QString* error = nullptr);
// The digits of a price: rounded to a whole number, halves away from zero.
QString priceDigits(double price);

struct SheetResult : LabelDocument {
    QString warning;  // labels left out above kMaxSheetLabels
    int pageCount = 0;
    qint64 labelCount = 0;
};

// The sheet of the lines with the settings; the page format a caller asks for is not used (A4).
QCoro::Task<SheetResult> generatePdf(QList<BarcodeItemModel> lines, SheetSettings settings, SheetSession session);

// The bundled label fonts, registered with the layout layer (on the window's thread).
const QString& labelFontName();
const QString& arabicFontName();
bool ensureLabelFonts();

}  // namespace kemora::print_labels_v2
