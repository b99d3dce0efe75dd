// The fixed option lists of both template designers: document fonts and icons, barcode kinds,
// alignments, directions, styles and the thermal-receipt choices. A template stores only an entry's
// text. Each list is built on first use and the same list is handed out for the whole run.
#pragma once

#include "app/templates/document_assets.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kemora::studios_kit {

using templates::document_assets::PdfFontModel;
using templates::document_assets::PdfIconModel;

namespace pdf_config {
const QList<PdfFontModel>& fontList();
const QList<PdfIconModel>& iconList();
const QStringList& barcodeTypes();
const QStringList& stackAlignmentList();
const QStringList& columnXAxisList();
const QStringList& columnYAxisList();
const QStringList& textDirectionList();
const QStringList& textAlignmentList();
const QStringList& fontStyleList();
const QStringList& posTextSizeList();
const QStringList& posTextFontList();
const QStringList& posTextAlignList();
const QStringList& posQrCodeType();
const QStringList& posBarcodeFontList();
const QStringList& posBarcodeAlignList();
// The page designer's "Font" choices: "Default" (the built-in font), then the font names.
QStringList pageFontChoices();
}  // namespace pdf_config

}  // namespace kemora::studios_kit
