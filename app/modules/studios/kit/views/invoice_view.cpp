/*
 * Stacks three views of the controller's template and shows one of them at a time. The controller
 * holds the state: its changes call showMode, which picks the view, or rebuildPdf and
 * rebuildPages, which refill their view even while another one is in front. A press on a drawn
 * node goes back to the controller, and a change of its selectedId marks the node in the pane.
 */
#include "app/modules/studios/kit/views/invoice_view.h"

#include "app/modules/studios/kit/bindings/invoice_editor_binding.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/platform/pdf/pdf_document.h"
#include "app/platform/registry.h"
#include "app/widgets/pdf_preview_common.h"
#include "app/widgets/retire_widget.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kemora::studios_kit {

InvoiceView::InvoiceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("invoicePreviewPane"));
    Registry& r = Registry::instance();
    InvoiceEditorBinding::dependencies();
    m_c = r.find<InvoiceController>();
    // The order of the addWidget calls below fixes the indexes showMode uses: 0 the PDF, 1 the
    // notice, 2 the drawn pages.
    m_stack = new QStackedLayout(this);

    m_pdfHolder = new QWidget(this);
    auto* pdfLayout = new QVBoxLayout(m_pdfHolder);
    pdfLayout->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_pdfHolder);

    auto* notSupported = new QLabel(QStringLiteral("Pdf Not Supports"), this);
    notSupported->setAlignment(Qt::AlignCenter);
    m_notSupported = notSupported;
    m_stack->addWidget(m_notSupported);

    m_pane = new studios_kit::StudioPreviewPane(this);
    m_pane->setObjectName(QStringLiteral("studioEditPreview"));
    m_stack->addWidget(m_pane);

    // Without a controller the pane stays empty; the rebuild methods rely on this return, as they
    // use m_c directly.
    if (!m_c) return;
    m_c->isPdfView.subscribe(this, [this] { showMode(); });
    m_c->templ.subscribe(this, [this] { showMode(); });
    m_c->pdfBytes.subscribe(this, [this] { rebuildPdf(); });
    m_c->previewPages.subscribe(this, [this] { rebuildPages(); });
    m_c->posBytes.subscribe(this, [this] { rebuildPages(); });
    m_c->selectedId.subscribe(this, [this] { m_pane->setSelectedTag(m_c->selectedId.value()); });
    // The connection ends with this view, not with the controller; the QPointer turns null when
    // the controller goes first, and a press then does nothing.
    QPointer<InvoiceController> c(m_c);
    connect(m_pane, &studios_kit::StudioPreviewPane::nodePressed, this, [c](const QString& tag) {
        if (c) c->selectNode(tag);
    });
    // The subscriptions serve later changes; these calls draw what the controller already holds.
    rebuildPdf();
    rebuildPages();
    showMode();
}

void InvoiceView::showMode() {
    if (!m_c) return;
    // The drawn pages serve both template kinds; only the PDF mode tells them apart, with the
    // notice for a receipt.
    if (!m_c->isPdfView.value())
        m_stack->setCurrentIndex(2);
    else
        m_stack->setCurrentIndex(m_c->isReceipt() ? 1 : 0);
}

void InvoiceView::rebuildPdf() {
    QLayout* layout = m_pdfHolder->layout();
    // The old preview goes before the check, so bytes that are no PDF leave an empty pane and not
    // the last build.
    retirePaneContent(layout);
    // Before the first build that made a PDF (no sample, or one of another kind) the pane stays empty.
    if (!m_c->pdfBytes.value().startsWith("%PDF")) return;
    auto* preview = new PdfPreviewCommon(m_c->pdfBytes.value(), QString(), false, m_pdfHolder);
    preview->setObjectName(QStringLiteral("studioPdfPreview"));
    layout->addWidget(preview);
}

void InvoiceView::rebuildPages() {
    if (m_c->isReceipt()) {
        // An unset format becomes an empty text and so gets 576, like anything else but "Roll58".
        const QString format = m_c->templ.value().pageFormat.value_or(QString());
        // The printable dots of the paper the receipt engine writes for: 58 mm or 80 mm.
        m_pane->setReceipt(m_c->posBytes.value(), format == QLatin1String("Roll58") ? 384 : 576, format);
        return;
    }
    m_pane->setDocument(m_c->previewPages.value());
    m_pane->setSelectedTag(m_c->selectedId.value());
}

}  // namespace kemora::studios_kit
