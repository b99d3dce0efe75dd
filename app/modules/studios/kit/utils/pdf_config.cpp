#include "app/modules/studios/kit/utils/pdf_config.h"

namespace kemora::studios_kit::PdfConfig {

namespace {
QStringList words(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* w : list) out << QString::fromUtf8(w);
    return out;
}
}  // namespace

const QList<PdfFontModel>& fontList() {
    static const QList<PdfFontModel> list{
        {QStringLiteral("1"), QStringLiteral("TitanOne Regular"), QStringLiteral("assets/fonts/TitanOne-Regular.ttf")},
        {QStringLiteral("2"), QStringLiteral("UbuntuMono"), QStringLiteral("assets/fonts/UbuntuMono-Regular.ttf")},
        {QStringLiteral("3"), QStringLiteral("Prata-Regular"), QStringLiteral("assets/fonts/Prata-Regular.ttf")},
        {QStringLiteral("4"), QStringLiteral("Arabic Iran Sans Web"),
         QStringLiteral("assets/fonts/IRANSansWeb(FaNum) Bold.ttf")},
        {QStringLiteral("5"), QStringLiteral("Malayalam Ambili Normal"),
         QStringLiteral("assets/fonts/ML-TTAmbili Normal.ttf")},
        {QStringLiteral("6"), QStringLiteral("Malayalam Ambili Bold"),
         QStringLiteral("assets/fonts/ML-TTAmbili Bold.ttf")},
        {QStringLiteral("7"), QStringLiteral("Malayalam Ambili Italic"),
         QStringLiteral("assets/fonts/ML-TTAmbili Italic.ttf")},
        {QStringLiteral("8"), QStringLiteral("Malayalam Ambili Bold Italic"),
         QStringLiteral("assets/fonts/ML-TTAmbili BoldItalic.ttf")},
        {QStringLiteral("9"), QStringLiteral("TTChandrika Bold"),
         QStringLiteral("assets/fonts/ML-TTChandrika Bold.ttf")},
    };
    return list;
}

const QList<PdfIconModel>& iconList() {
    static const QList<PdfIconModel> list{
        {QStringLiteral("0"), QStringLiteral("Whatsapp"), QStringLiteral("assets/icons/whatsapp rounded.png")},
        {QStringLiteral("1"), QStringLiteral("Facebook"), QStringLiteral("assets/icons/facebook rounded.png")},
        {QStringLiteral("2"), QStringLiteral("Instagram"), QStringLiteral("assets/icons/instagram rounded.png")},
        {QStringLiteral("3"), QStringLiteral("Twitter"), QStringLiteral("assets/icons/twitter rounded.png")},
        {QStringLiteral("4"), QStringLiteral("Phone"), QStringLiteral("assets/icons/phone-call.png")},
        {QStringLiteral("5"), QStringLiteral("Email"), QStringLiteral("assets/icons/email_icon.png")},
    };
    return list;
}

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
    QStringList out{QStringLiteral("Default")};
    for (const PdfFontModel& f : fontList()) out << f.name;
    return out;
}

}  // namespace kemora::studios_kit::PdfConfig
