// The studio's tree pane: the template's nodes as coloured entries (kind only), selected by a tap,
// reordered among their siblings by the drag handle, copied and pasted from the right-button menu,
// with children added from the node library and parents removed after a question.
#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/widgets/widget_style.h"

#include <QSet>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace kemora {
class InvoiceController;
}

namespace kemora::invoice_studio {

// What a drag handle carries: "<parent id>\n<index in that parent's list>" (empty id: the top level).
inline constexpr char kNodeDragMime[] = "application/x-kemora-template-node";

// The tree's look of a node kind.
struct EntryKind {
    QString label;
    quint32 color = 0;
    enum Shape { leaf, listParent, singleParent, expand, none } shape = none;
    bool highlighted = false;
    IconKind icon = IconKind::none;
};
EntryKind entryKindOf(const QString& type);

class WindowAppBar : public QWidget {
    Q_OBJECT
public:
    // `onSave`: the "Save" button (the studio opens its settings dialog).
    explicit WindowAppBar(std::function<void()> onSave, QWidget* parent = nullptr);
    // The widget of the node's entry line (for tests and the walk), or nullptr.
    QWidget* entryOf(const QString& nodeId) const;

    // The add dialog of the top level (parentId empty) or of a node's children.
    static void openAddDialog(InvoiceController* c, const QString& parentId);
    // The property panel's "ADD NEW" of an "expand" node: "Add new item" with a lone "Add", which
    // appends a node of the library's current kind.
    static void openAddItemDialog(InvoiceController* c, const QString& parentId);

private:
    void rebuild();
    QWidget* nodeEntry(const TemplateWidgetModel& node, int index, const QString& listParent);

    InvoiceController* m_c = nullptr;
    QWidget* m_holder = nullptr;
    QVBoxLayout* m_list = nullptr;
    QSet<QString> m_open;  // the ids whose section is opened, kept across redraws
    bool m_pending = false;
};

}  // namespace kemora::invoice_studio
