// The pages of a finished PDF as pictures (the preview's pages, the pages of a system print): a plugin
// beside the program (kemora_pdf, QtPdf), loaded the first time a document is shown or printed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QtPlugin>
#include <memory>

namespace kemora::plugins {

// One opened document. It is used on the thread that opened it; documents opened on different
// threads may render at the same time.
class PdfPages {
public:
    virtual ~PdfPages() = default;
    virtual int pageCount() const = 0;
    // The page's size in points (1/72 inch); empty for a page that does not exist.
    virtual QSizeF pagePointSize(int page) const = 0;
    // The page (from 0) drawn into an image of `pixels`.
    virtual QImage render(int page, QSize pixels) = 0;
};

class PdfPagesPlugin {
public:
    virtual ~PdfPagesPlugin() = default;
    // The document of `pdf` (the bytes are copied); nullptr when they are not a readable PDF.
    virtual std::unique_ptr<PdfPages> open(const QByteArray& pdf) = 0;
};

// The plugin, loaded on the first call; nullptr where the installation has none.
PdfPagesPlugin* pdfPages();

}  // namespace kemora::plugins

#define KEMORA_PDF_PAGES_PLUGIN_IID "com.kemora.PdfPagesPlugin/1"
Q_DECLARE_INTERFACE(kemora::plugins::PdfPagesPlugin, KEMORA_PDF_PAGES_PLUGIN_IID)
