/*
 * Shows an invoice in one of three stacked panes: the PDF preview, a "not supported" notice, or
 * the clickable pages. The view keeps no document of its own; it subscribes to the controller's
 * values and rebuilds the pane concerned when one changes. A press on a page element goes back to
 * the controller as a selected node.
 */
#include "app/modules/invoice/views/invoice_view.h"

#include "app/modules/invoice/controllers/invoice_controller.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/ui/pdf_preview_widget.h"
#include "app/platform/registry.h"
#include "app/widgets/pdf_preview_common.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::invoice {

InvoiceView::InvoiceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("invoicePreviewPane"));
    Registry& r = Registry::instance();
    // Registers the controller only when nobody has, so the view shares an existing one.
    if (!r.isRegistered<InvoiceController>()) r.lazyPut<InvoiceController>();
    m_c = r.find<InvoiceController>();
    // showMode picks panes by index, so the order of adding matters: 0 is the PDF, 1 the notice, 2
    // the scrolling pages.
    m_stack = new QStackedLayout(this);

    m_pdfHolder = new QWidget(this);
    auto* pdfLayout = new QVBoxLayout(m_pdfHolder);
    pdfLayout->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_pdfHolder);

    auto* notSupported = new QLabel(QStringLiteral("Pdf Not Supports"), this);
    notSupported->setAlignment(Qt::AlignCenter);
    m_notSupported = notSupported;
    m_stack->addWidget(m_notSupported);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("previewPagesScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_pagesHolder = new QWidget(scroll);
    m_pages = new QVBoxLayout(m_pagesHolder);
    m_pages->setContentsMargins(15, 15, 15, 15);
    m_pages->setSpacing(15);
    m_pages->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setWidget(m_pagesHolder);
    m_stack->addWidget(scroll);

    if (!m_c) return;
    m_c->isPdfView.subscribe(this, [this] { showMode(); });
    m_c->templ.subscribe(this, [this] { showMode(); });
    m_c->pdfBytes.subscribe(this, [this] { rebuildPdf(); });
    m_c->previewPages.subscribe(this, [this] { rebuildPages(); });
    // The subscriptions above cover later changes; these calls fill the panes from the values
    // already held.
    rebuildPdf();
    rebuildPages();
    showMode();
}

void InvoiceView::showMode() {
    if (!m_c) return;
    // The pages pane wins whenever PDF view is off. With it on, a receipt template gets the notice
    // and other templates get the preview.
    if (!m_c->isPdfView.value()) m_stack->setCurrentIndex(2);
    else m_stack->setCurrentIndex(m_c->isReceipt() ? 1 : 0);
}

void InvoiceView::rebuildPdf() {
    QLayout* layout = m_pdfHolder->layout();
    // takeAt hands over the layout item but leaves its widget alive, so both have to be disposed
    // of. The loop ends when takeAt returns null.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    auto* preview = new PdfPreviewCommon(m_c->pdfBytes.value(), QString(), false, m_pdfHolder);
    preview->setObjectName(QStringLiteral("studioPdfPreview"));
    layout->addWidget(preview);
}

QList<QWidget*> InvoiceView::pageWidgets() const {
    QList<QWidget*> out;
    // Reading the layout rather than the holder's children leaves out old pages that still await
    // deletion.
    for (int i = 0; i < m_pages->count(); ++i)
        if (QWidget* w = m_pages->itemAt(i)->widget()) out.append(w);
    return out;
}

void InvoiceView::rebuildPages() {
    while (QLayoutItem* item = m_pages->takeAt(0)) {
        // Deletion waits for the event loop, so a page is not destroyed inside its own
        // elementPressed signal if the selection leads to a rebuild.
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    const std::shared_ptr<pdf::DocumentTree> tree = m_c->previewPages.value();
    // Without a document the pane simply stays empty, as the old pages are already gone.
    if (!tree) return;
    // Each page's handler keeps this guarded pointer, so a press after the controller is gone does
    // nothing.
    QPointer<InvoiceController> c(m_c);
    for (int i = 0; i < tree->pageCount(); ++i) {
        auto* page = new pdf::PdfPreviewWidget(m_pagesHolder);
        page->setObjectName(QStringLiteral("previewPage%1").arg(i));
        page->setDocument(tree, i);
        connect(page, &pdf::PdfPreviewWidget::elementPressed, this, [c](const QString& tag) {
            if (c) c->selectNode(tag);
        });
        m_pages->addWidget(page, 0, Qt::AlignHCenter);
    }
}

}  // namespace kemora::invoice
