// The designer's element tree: one row per node of the template, nested as the nodes are, in the
// kind's caption and colour; a click selects, the secondary button opens "Copy" / "Paste", a row's
// handle drags it within its own list; container kinds carry "Remove" and "ADD NEW". Under the tree
// the "Save" (settings) and "Preview" buttons.
#pragma once

#include "app/data/models/template_widget_model_v2.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QLabel;
class QMimeData;
class QScrollArea;
class QVBoxLayout;

namespace kemora {
class DesignStudioController;
}

namespace kemora::design_studio {

using template_widget_model_v2::TemplateWidgetModelV2;

// The handle of a row: which list it reorders (the parent's id, "" for the root) and which entry.
// The row of a one-child container's child carries the container's place, so it moves the container.
class TreeDragHandle : public QLabel {
    Q_OBJECT
public:
    TreeDragHandle(QString listParent, int index, QWidget* parent = nullptr);
    QString listParent() const { return m_listParent; }
    int index() const { return m_index; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_listParent;
    int m_index;
    QPoint m_pressAt;
};

// One list of rows (the root list or a section's children) that takes drops of its own rows.
class TreeList : public QWidget {
    Q_OBJECT
public:
    TreeList(DesignStudioController* c, QString parentId, QWidget* parent = nullptr);
    void addRow(QWidget* row);
    // The gap a drop at `y` (this widget's coordinates) falls into: 0 before the first row, n after
    // the last of n.
    int gapAt(int y) const;
    QString parentId() const { return m_parentId; }
    // What a drop of `mime` at `y` does: a row of this list moves to the gap (after the drop has
    // been left); false, and nothing moves, for anything else.
    bool dropRow(const QMimeData* mime, int y);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool accepts(const QMimeData* mime) const;

    DesignStudioController* m_c;
    QString m_parentId;
    QVBoxLayout* m_column;
    QList<QWidget*> m_rows;
};

// A row's header bar; paints the selected or plain look.
class TreeHeader : public QFrame {
    Q_OBJECT
public:
    TreeHeader(DesignStudioController* c, const TemplateWidgetModelV2& node, QString listParent, int index,
               QWidget* parent = nullptr);
    QString nodeId() const { return m_id; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QLabel* label() const { return m_label; }
    QWidget* labelArea() const { return m_area; }
    QWidget* stripe() const { return m_stripe; }
    TreeDragHandle* handle() const { return m_handle; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    DesignStudioController* m_c;
    QString m_id;
    QColor m_kindColor;
    bool m_selected = false;
    QWidget* m_stripe;
    QWidget* m_area;
    QLabel* m_label;
    TreeDragHandle* m_handle;
};

class WidgetTree : public QWidget {
    Q_OBJECT
public:
    explicit WidgetTree(DesignStudioController* c, QWidget* parent = nullptr);
    // The header of the node with `id`; null when it has no row.
    TreeHeader* headerOf(const QString& id) const { return m_headers.value(id); }
    int rowCount() const { return int(m_headers.size()); }
    TreeList* rootList() const { return m_root; }
    // Opens or closes the "Childrens" section of a row; the state outlives rebuilds.
    void setSectionOpen(const QString& id, bool open);
    bool isSectionOpen(const QString& id) const { return m_open.contains(id); }

private:
    void rebuild();
    void recolour();
    QWidget* rowOf(const TemplateWidgetModelV2& node, const QString& listParent, int index, QWidget* parent);
    QWidget* sectionButtons(const TemplateWidgetModelV2& node, bool offerAdd, QWidget* parent);

    DesignStudioController* m_c;
    QScrollArea* m_scroll;
    QPointer<QWidget> m_content;
    TreeList* m_root = nullptr;
    QHash<QString, TreeHeader*> m_headers;
    QSet<QString> m_open;
};

}  // namespace kemora::design_studio
