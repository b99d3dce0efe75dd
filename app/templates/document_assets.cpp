/*
 * Holds the fixed tables of document fonts and icons, and turns their asset paths into resource
 * paths. Each table is built on the first call and returned by reference afterwards, so callers
 * may keep the reference but cannot change the entries.
 */
#include "app/templates/document_assets.h"

namespace kemora::templates::document_assets {

const QList<PdfFontModel>& fontList() {
    // The order counts: the session loads these in list order and stops at the first file it
    // cannot read, so an unreadable third entry would also cost the fourth to ninth.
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
    // Ids start at "0" here but at "1" in the font list, so an id is not a list position common to
    // both tables.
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

QString resourceOf(const QString& assetPath) {
    // "assets/icons/phone-call.png" becomes ":/assets/icons/phone-call.png". The path is joined as
    // it is, spaces and brackets included.
    return QStringLiteral(":/") + assetPath;
}

}  // namespace kemora::templates::document_assets
