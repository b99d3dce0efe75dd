#include "app/modules/studios/invoice_studio/widgets/properties_pane.h"

#include "app/modules/studios/invoice_studio/widgets/property_panels.h"
#include "app/modules/studios/invoice_studio/widgets/tree_pane.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/platform/registry.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::invoice_studio {

AppDesign::AppDesign(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("propertiesPane"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<InvoiceController>();
    m_c = r.find<InvoiceController>();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignTop);
    if (!m_c) return;
    m_c->isRefreshing.subscribe(this, [this] { rebuild(); });
    m_c->selectedId.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void AppDesign::rebuild() {
    // While a field of the panel is typed in, the panel stays as it is: the field shows what it
    // wrote, and a new panel would take the field (its focus, caret and the keys still coming) away.
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!m_c->isRefreshing.value() && m_panel && typing && m_panel->isAncestorOf(typing) &&
        m_nodeId == m_c->selectedId.value())
        return;
    m_panel = nullptr;
    m_nodeId.clear();
    retirePaneContent(m_layout);
    m_placeholder = m_c->isRefreshing.value();
    if (m_placeholder) {
        m_layout->addWidget(studios_kit::SkeltonContainer(this));
        return;
    }
    TemplateWidgetModel* node = m_c->selectedNode();
    if (!node) return;
    const QString id = node->id.value_or(QString());
    QPointer<InvoiceController> c(m_c);
    // The title reaches the template's own node and every view of it redraws.
    auto onTitle = [c, id](const QString& text) {
        if (!c) return;
        if (TemplateWidgetModel* n = c->findNode(id)) n->title = text;
        c->templ.refresh();
        c->selectedId.refresh();
    };
    m_panel = elementEditorV1(m_c, node, onTitle, this);
    m_nodeId = id;
    m_layout->addWidget(m_panel);
}

}  // namespace kemora::invoice_studio
