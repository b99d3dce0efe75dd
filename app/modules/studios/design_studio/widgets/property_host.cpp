/*
 * Shows one child widget at a time and replaces it when the controller announces a refresh, a
 * load, a template change or a selection. The busy flags choose a skeleton; otherwise the
 * template's kind chooses which editor hook runs, with a plain caption pane when that hook is
 * empty. What was built is remembered as a kind and a node id, and the next rebuild checks both to
 * decide whether a field being typed in may stay.
 */
#include "app/modules/studios/design_studio/widgets/property_host.h"

#include "app/modules/studios/design_studio/controllers/design_studio_controller.h"
#include "app/modules/studios/design_studio/utils/widget_library.h"
#include "app/modules/studios/kit/widgets/studio_controls.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kemora::design_studio {

namespace {

// The element's caption in its kind colour: what the pane shows until the element's panel exists.
QWidget* captionPane(template_widget_model_v2::TemplateWidgetModelV2* node, const QString& name, QWidget* parent) {
    auto* pane = new QWidget(parent);
    pane->setObjectName(name);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    if (node) {
        const KindLook look = kindLook(node->type.value_or(QString()));
        auto* heading = new QLabel(look.label, pane);
        heading->setObjectName(QStringLiteral("elementHeading"));
        heading->setFont(appFont(15, 600));
        // Both %1 take the same colour; HexArgb writes it as #AARRGGBB, the alpha-first form that
        // Qt style sheets read.
        heading->setStyleSheet(QStringLiteral("color: %1; border-left: 3px solid %1; padding-left: 8px;")
                                   .arg(look.color.name(QColor::HexArgb)));
        column->addWidget(heading);
    }
    column->addStretch(1);
    return pane;
}

}  // namespace

AppDesign::AppDesign(DesignStudioController* c, QWidget* parent)
    : QWidget(parent), m_c(c), m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("appDesign"));
    m_column->setContentsMargins(10, 0, 10, 0);
    c->isRefreshing.subscribe(this, [this] { rebuild(); });
    c->isLoading.subscribe(this, [this] { rebuild(); });
    c->templateTick.subscribe(this, [this] { rebuild(); });
    c->selectedWidgetId.subscribe(this, [this] { rebuild(); });
    rebuild();
}

void AppDesign::rebuild() {
    const bool busy = m_c->isRefreshing.value() || m_c->isLoading.value();
    // While a field of the panel is typed in, the panel stays as it is: the field shows what it
    // wrote, and a new panel would take the field (its focus, caret and the keys still coming) away.
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The kind test lets the skeleton be replaced once loading ends, and the id test lets another
    // selection through even while the old field has focus.
    if (!busy && m_editor && typing && m_editor->isAncestorOf(typing) && m_kind != QLatin1String("skeleton") &&
        m_nodeId == m_c->selectedWidgetId.value())
        return;
    // Deferred, because a rebuild may be running inside a signal of a widget in the old editor.
    if (m_editor) m_editor->deleteLater();
    if (m_c->isRefreshing.value() || m_c->isLoading.value()) {
        m_kind = QStringLiteral("skeleton");
        m_editor = studios_kit::SkeltonContainer(this);
    } else {
        const bool receipt = m_c->isReceipt();
        m_kind = receipt ? QStringLiteral("receipt") : QStringLiteral("page");
        // The editor can keep the callback beyond this call, so it holds a guarded pointer and not
        // the raw member.
        QPointer<DesignStudioController> c(m_c);
        TitleChanged onTitle = [c](const std::optional<QString>& title) {
            if (c) c->titleHandler(title);
        };
        const ElementEditor& editor = receipt ? receiptEditor : pageEditor;
        template_widget_model_v2::TemplateWidgetModelV2* node = m_c->selectedNode();
        // With nothing selected the id is empty, and an editor is still built, with a null node.
        m_nodeId = node ? node->id.value_or(QString()) : QString();
        m_editor =
            editor ? editor(m_c, node, std::move(onTitle), this)
                   : captionPane(node,
                                 receipt ? QStringLiteral("receiptElementEditor") : QStringLiteral("pageElementEditor"),
                                 this);
    }
    m_column->addWidget(m_editor);
}

}  // namespace kemora::design_studio
