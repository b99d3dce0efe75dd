/*
 * Assembles the designer's page from three panes and wires them to two controllers taken from the
 * registry. The tab toggle writes both the page's tab index and the editor's PDF flag, the tree
 * pane's callback opens the settings dialog, and the print button starts a test print. The
 * bindings have to be registered before the look-ups, and the leave guard asks the editor
 * controller about unsaved changes.
 */
#include "app/modules/studios/invoice_studio/views/invoice_studio_view.h"

#include "app/modules/studios/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/studios/invoice_studio/widgets/design_settings_view.h"
#include "app/modules/studios/invoice_studio/widgets/properties_pane.h"
#include "app/modules/studios/invoice_studio/widgets/tree_pane.h"
#include "app/modules/studios/kit/bindings/invoice_editor_binding.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/views/invoice_view.h"
#include "app/modules/studios/kit/widgets/studio_panes.h"
#include "app/platform/registry.h"
#include "app/widgets/buttons.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::invoice_studio {

InvoiceStudioView::InvoiceStudioView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("invoiceStudioView"));
    Registry& r = Registry::instance();
    // The route's binding makes the same two calls; repeating them lets the view be built without
    // the route.
    r.lazyPutIfMissing<InvoiceStudioController>();
    InvoiceEditorBinding::dependencies();
    InvoiceStudioController* studio = r.find<InvoiceStudioController>();
    InvoiceController* c = r.find<InvoiceController>();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageScaffold s = makePageScaffold(QStringLiteral("Design Studio"), this, true);
    outer->addWidget(s.page);

    // Guarded copies for the lambdas below, which can run after a controller has been destroyed;
    // each tests its pointer first.
    QPointer<InvoiceStudioController> st(studio);
    QPointer<InvoiceController> ctl(c);
    if (studio) {
        s.actions->addWidget(studios_kit::studioTabToggle(
            studio->tabIndex,
            [st, ctl](int index) {
                if (st) st->tabIndex.set(index);
                // Index 0 is the PDF tab and sets the flag true; index 1 is the edit tab and sets
                // it false.
                if (ctl) ctl->isPdfView.set(index == 0);
            },
            s.page));
    }

    auto* tree = new WindowAppBar([ctl] {
        if (ctl) openDesignSettings(ctl);
    });

    auto* middle = new QWidget;
    auto* grid = new QGridLayout(middle);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new studios_kit::InvoiceView(middle), 0, 0);
    auto* printButton = new QPushButton(makeIcon(IconKind::print, Qt::white, 18), QStringLiteral("Test Print"), middle);
    printButton->setObjectName(QStringLiteral("studioTestPrint"));
    printButton->setCursor(Qt::PointingHandCursor);
    printButton->setStyleSheet(
        QStringLiteral("QPushButton{background:#1565C0;color:white;border:none;border-radius:18px;padding:8px 14px;}"));
    connect(printButton, &QPushButton::clicked, this, [ctl] {
        if (!ctl) return;
        // Started and not awaited: the click handler returns without the print's outcome.
        auto task = ctl->testPrint();
        Q_UNUSED(task);
    });
    // Shares cell 0,0 with the preview; as the later sibling it is painted on top, and the
    // alignment keeps it at its own size in the corner.
    grid->addWidget(printButton, 0, 0, Qt::AlignLeft | Qt::AlignBottom);

    const ScrollingColumn pane = scrollingColumnToFill({.bodyUnderScroll = true});
    auto* right = pane.scroll;
    auto* props = pane.body;
    auto* pv = pane.column;
    pv->setContentsMargins(10, 10, 10, 10);
    auto* heading = new QLabel(QStringLiteral("Properties"), props);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() + 2);
    heading->setFont(hf);
    pv->addWidget(heading);
    pv->addWidget(new AppDesign(props));
    pv->addStretch();
    right->setWidget(props);
    s.body->addWidget(new studios_kit::StudioPanes(tree, middle, right, s.page), 1);
    // Passed as a lambda and not a value, so the answer reflects the state at the time of asking;
    // a destroyed controller counts as no changes.
    askBeforeLeaving(this, [ctl] { return ctl && ctl->hasUnsavedChanges(); });
}

}  // namespace kemora::invoice_studio
