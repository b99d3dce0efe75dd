// The pages of a PDF drawn by QtPdf. A plugin of its own so that QtPdf (and the image codecs it
// brings) is mapped only when a document is first shown or printed, never at start-up.
#include "app/platform/plugins/pdf_pages_plugin.h"

#include <QBuffer>
#include <QObject>
#include <QPdfDocument>

namespace kemora::plugins {

namespace {

class QtPdfPages final : public PdfPages {
public:
    explicit QtPdfPages(const QByteArray& pdf) : m_bytes(pdf), m_buffer(&m_bytes) {
        m_buffer.open(QIODevice::ReadOnly);
        m_document.load(&m_buffer);  // the whole document is in memory: loaded before this returns
    }
    bool isReady() const { return m_document.status() == QPdfDocument::Status::Ready; }

    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage render(int page, QSize pixels) override { return m_document.render(page, pixels); }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument m_document;
};

}  // namespace

class QtPdfPagesPlugin final : public QObject, public PdfPagesPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KEMORA_PDF_PAGES_PLUGIN_IID)
    Q_INTERFACES(kemora::plugins::PdfPagesPlugin)
public:
    std::unique_ptr<PdfPages> open(const QByteArray& pdf) override {
        auto pages = std::make_unique<QtPdfPages>(pdf);
        if (!pages->isReady()) return nullptr;
        return pages;
    }
};

}  // namespace kemora::plugins

#include "pdf_pages_plugin.moc"
