// The studio's preview pane: the PDF of the last build, or the engine's laid-out pages on screen,
// where a click on a drawn node selects it (receipt templates: "Pdf Not Supports", or the strip).
#pragma once

#include "app/modules/studios/kit/widgets/studio_preview.h"

#include <QWidget>

class QStackedLayout;
class QVBoxLayout;

namespace kemora {
class InvoiceController;
}

namespace kemora::studios_kit {

class InvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceView(QWidget* parent = nullptr);
    studios_kit::StudioPreviewPane* pages() const { return m_pane; }

private:
    void showMode();
    void rebuildPdf();
    void rebuildPages();

    InvoiceController* m_c = nullptr;
    QStackedLayout* m_stack = nullptr;
    QWidget* m_pdfHolder = nullptr;
    QWidget* m_notSupported = nullptr;
    studios_kit::StudioPreviewPane* m_pane = nullptr;
};

}  // namespace kemora::studios_kit
