/*
 * Turns literal words into string lists that are built at the first call, and passes on the fonts
 * and icons of document_assets. A macro writes one accessor per word list, each with a static list
 * of its own, so the reference a caller gets stays valid. An entry's spelling is also what
 * templates hold, so a changed word no longer matches the ones already stored.
 */
#include "app/modules/studios/kit/utils/pdf_config.h"

namespace kemora::studios_kit::pdf_config {

namespace {
QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* w : list) out << QString::fromUtf8(w);
    return out;
}
}  // namespace

const QList<PdfFontModel>& fontList() {
    return templates::document_assets::fontList();
}

const QList<PdfIconModel>& iconList() {
    return templates::document_assets::iconList();
}

// Variadic, so that the commas between the words reach words() as one braced list. The entries
// keep the order written here.
#define KEMORA_WORD_LIST(name, ...)                           \
    const QStringList& name() {                               \
        static const QStringList list = words({__VA_ARGS__}); \
        return list;                                          \
    }

KEMORA_WORD_LIST(barcodeTypes, "Code39", "Code128", "GS128", "DataMatrix")
KEMORA_WORD_LIST(stackAlignmentList, "Center", "TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter",
                 "BottomRight", "CenterLeft", "CenterRight", "Custom")
KEMORA_WORD_LIST(columnXAxisList, "Start", "End", "Center", "Stretch")
KEMORA_WORD_LIST(columnYAxisList, "Start", "End", "Center", "SpaceBetween", "SpaceAround", "SpaceEvenly")
KEMORA_WORD_LIST(textDirectionList, "LTR", "RTL")
KEMORA_WORD_LIST(textAlignmentList, "Default", "Left", "Center", "Right", "Justify")
KEMORA_WORD_LIST(fontStyleList, "Normal", "Italic")
KEMORA_WORD_LIST(posTextSizeList, "Size1", "Size2", "Size3", "Size4", "Size5", "Size6", "Size7", "Size8")
KEMORA_WORD_LIST(posTextFontList, "FontA", "FontB")
KEMORA_WORD_LIST(posTextAlignList, "Left", "Center", "Right")
KEMORA_WORD_LIST(posQrCodeType, "QRCorrection H", "QRCorrection L", "QRCorrection M", "QRCorrection Q")
KEMORA_WORD_LIST(posBarcodeFontList, "FontA", "FontB", "FontC", "FontD", "FontE", "SpecialA", "SpecialB")
KEMORA_WORD_LIST(posBarcodeAlignList, "Below", "Above", "Both", "None")

#undef KEMORA_WORD_LIST

QStringList pageFontChoices() {
    // "Default" takes index 0, so the font at index i of fontList stands at i + 1 here. This list
    // is put together anew on each call.
    QStringList out{QStringLiteral("Default")};
    for (const PdfFontModel& f : fontList()) out << f.name;
    return out;
}

}  // namespace kemora::studios_kit::pdf_config
