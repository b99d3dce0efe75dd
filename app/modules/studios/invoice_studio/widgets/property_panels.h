// The property panels of the first-generation designer (the invoice studio): one row table per node
// kind, for pages and for receipts, built by the same panel kit as the second generation. Receipt
// and text properties live in general-purpose node fields ("Font Type" in `yAlignment`, "Alignment"
// in `color`, ...), as stored templates and the first-generation engine have them.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/modules/studios/kit/helper/panel_kit.h"

#include <functional>

namespace kemora {
class InvoiceController;
}

namespace kemora::invoice_studio {

using NodeV1 = TemplateWidgetModel;

const studios_kit::panel::Panel<NodeV1>* pagePanelV1(const QString& type);
const studios_kit::panel::Panel<NodeV1>* receiptPanelV1(const QString& type);

// The selected node's editor: the receipt panel for receipt templates, else the page panel; an
// unknown kind, or no node, gives an empty pane. `onTitle` receives the node's title text.
QWidget* elementEditorV1(InvoiceController* c, NodeV1* node, std::function<void(const QString&)> onTitle,
                         QWidget* parent);
// The same with the kind of panel chosen by the caller (`receipt`) and the place it stands in
// (`scope`: its opened groups are kept apart from the properties pane's).
QWidget* editorV1(InvoiceController* c, NodeV1* node, bool receipt, std::function<void(const QString&)> onTitle,
                  const QString& scope, QWidget* parent);

}  // namespace kemora::invoice_studio
