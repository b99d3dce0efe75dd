// The property panels of the second-generation designer: one row table per node kind, for pages
// and for receipts, built by the panel kit and plugged into `AppDesign`'s two hooks.
#pragma once

#include "app/data/models/template_widget_model_v2.h"
#include "app/modules/studios/design_studio/widgets/property_host.h"
#include "app/modules/studios/kit/helper/panel_kit.h"

#include <QCoro/QCoroTask>
#include <optional>

namespace kemora {
class DesignStudioController;
}

namespace kemora::design_studio {

using NodeV2 = template_widget_model_v2::TemplateWidgetModelV2;

// A chosen custom field: its id, title and ref.
struct CustomFieldPick {
    QString id;
    QString title;
    QString ref;
};

// The row table of a node kind ("text", "table", ...); null for a kind without a panel.
const studios_kit::panel::Panel<NodeV2>* pagePanel(const QString& type);
const studios_kit::panel::Panel<NodeV2>* receiptPanel(const QString& type);

// The editors `AppDesign` shows. An unknown kind, or no node, gives an empty pane.
QWidget* pageElementEditor(DesignStudioController* c, NodeV2* node, TitleChanged onTitle, QWidget* parent);
QWidget* receiptElementEditor(DesignStudioController* c, NodeV2* node, TitleChanged onTitle, QWidget* parent);
// Puts both editors into the host's hooks.
void installPanels();

// The custom-field chooser the panels open; nothing when closed without a choice (the module's view
// provides it).
inline std::function<QCoro::Task<std::optional<CustomFieldPick>>()> pickCustomField;

// The page table's head list for a template type: "KOT" 3, "Voucher" 5, others 20.
const QList<TemplateValueModel>& pageHeadValues(const QString& templateType);
// The receipt table's: "InvoicePos" the product lines, others the kitchen ticket's.
const QList<TemplateValueModel>& receiptHeadValues(const QString& templateType);

}  // namespace kemora::design_studio
