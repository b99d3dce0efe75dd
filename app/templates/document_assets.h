// The document fonts and icons a template may name, each with the asset file it is read from. The
// designers offer them by name; after sign-in the session loads their files (UserstateController's
// getInvoiceFonts and getInvoiceIcons) and every document is built with what was loaded.
#pragma once

#include <QList>
#include <QString>

namespace kemora::templates::document_assets {

struct PdfFontModel {
    QString id;
    QString name;       // what a template stores in "textFont"
    QString assetPath;  // the TrueType file among the program's assets
};

struct PdfIconModel {
    QString id;
    QString name;       // what an "icon" node stores in "value"
    QString assetPath;  // the PNG picture among the program's assets
};

const QList<PdfFontModel>& fontList();
const QList<PdfIconModel>& iconList();

// The resource an asset path is bundled under (":/" and the path).
QString resourceOf(const QString& assetPath);

}  // namespace kemora::templates::document_assets
