// The property host of the designer: the placeholder while the pane is refreshed or the template
// loads, else the element editor of the selected node, the receipt editor for "InvoicePos" and
// "KotPos" templates and the page editor for every other type. The editors plug in through the
// two hooks; until they do, a pane with the element's caption stands in.
#pragma once

#include "app/data/models/template_widget_model_v2.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace kemora {
class DesignStudioController;
}

namespace kemora::design_studio {

using TitleChanged = std::function<void(const std::optional<QString>&)>;
// Builds the editor of `node` (null: nothing selected); edits write the node, `onTitle` its title.
using ElementEditor =
    std::function<QWidget*(DesignStudioController* c, template_widget_model_v2::TemplateWidgetModelV2* node,
                           TitleChanged onTitle, QWidget* parent)>;

class AppDesign : public QWidget {
    Q_OBJECT
public:
    static inline ElementEditor pageEditor;
    static inline ElementEditor receiptEditor;

    explicit AppDesign(DesignStudioController* c, QWidget* parent = nullptr);
    // What is shown: "skeleton", "receipt" or "page".
    QString shownKind() const { return m_kind; }
    QWidget* editor() const { return m_editor; }

private:
    void rebuild();

    DesignStudioController* m_c;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_editor;
    QString m_kind;
    QString m_nodeId;  // whose panel m_editor is
};

}  // namespace kemora::design_studio
