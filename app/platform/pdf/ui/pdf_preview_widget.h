// Shows a laid-out document page on screen, exactly as it prints, and tells which element is under
// the pointer (the template designers' previews).
#pragma once

#include "app/platform/pdf/pdf_layout.h"

#include <QWidget>
#include <memory>

namespace kemora::pdf {

class DocumentTree;

class PdfPreviewWidget : public QWidget {
    Q_OBJECT
public:
    explicit PdfPreviewWidget(QWidget* parent = nullptr);
    ~PdfPreviewWidget() override;

    // The tree must be laid out (DocumentTree::layout()); the widget keeps it alive.
    void setDocument(std::shared_ptr<DocumentTree> tree, int page = 0);
    void setScale(double scale);  // widget pixels per point
    double scale() const { return m_scale; }

    // The deepest element painted under a widget position (tagged ones only when asked), from the
    // rectangles of the last paint.
    const Element* elementAt(QPoint pos, bool taggedOnly = false) const;
    // What the last paint drew where, in widget pixels (a designer marks the elements it points at).
    const HitMap& hits() const { return m_hits; }
    int page() const { return m_page; }
    const std::shared_ptr<DocumentTree>& document() const { return m_tree; }
    QSize sizeHint() const override;

Q_SIGNALS:
    // A press on an element that carries a tag.
    void elementPressed(const QString& tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<DocumentTree> m_tree;
    int m_page = 0;
    double m_scale = 1;
    HitMap m_hits;
};

}  // namespace kemora::pdf
