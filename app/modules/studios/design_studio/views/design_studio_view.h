// The designer screen: the element tree, the preview ("PDF" pages written as they print, "Edit" the
// laid-out pages where a click selects a node; receipts as their paper strip) and the property pane,
// side by side in resizable panes; the "PDF" / "Edit" toggle in the bar. The settings side dialog
// ("Design Settings") saves or deletes the template.
#pragma once

#include "app/modules/studios/kit/widgets/studio_panes.h"
#include "app/modules/studios/kit/widgets/studio_preview.h"
#include "app/widgets/pdf_preview_common.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace kemora {
class DesignStudioController;
}

namespace kemora::design_studio {

class WidgetTree;
class AppDesign;

// The middle pane.
class InvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceView(DesignStudioController* c, QWidget* parent = nullptr);
    studios_kit::StudioPreviewPane* pane() const { return m_pane; }
    PdfPreviewCommon* pdf() const { return m_pdf; }

private:
    void rebuild();

    DesignStudioController* m_c;
    studios_kit::StudioPreviewPane* m_pane;
    QPointer<PdfPreviewCommon> m_pdf;
    QWidget* m_loading;
    QByteArray m_shownPdf;
};

class DesignStudioView : public QWidget {
    Q_OBJECT
public:
    explicit DesignStudioView(QWidget* parent = nullptr);
    studios_kit::StudioPanes* panes() const { return m_panes; }
    WidgetTree* tree() const { return m_tree; }
    InvoiceView* preview() const { return m_preview; }
    AppDesign* properties() const { return m_properties; }

private:
    studios_kit::StudioPanes* m_panes = nullptr;
    WidgetTree* m_tree = nullptr;
    InvoiceView* m_preview = nullptr;
    AppDesign* m_properties = nullptr;
};

// The content of "Design Settings".
class SaveDialogueView : public QWidget {
    Q_OBJECT
public:
    explicit SaveDialogueView(DesignStudioController* c, QWidget* parent = nullptr);
};

// Opens "Design Settings" over the designer.
void openDesignSettings(DesignStudioController* c);

}  // namespace kemora::design_studio
