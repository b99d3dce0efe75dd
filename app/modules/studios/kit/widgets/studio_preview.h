// The designers' preview pane (both template generations): the pages the engine laid out, one under
// another, where the pointer marks the innermost node under it and a click selects it; or a receipt
// as the strip of paper the printer would give for the engine's ESC/POS bytes.
#pragma once

#include "app/platform/pdf/ui/pdf_preview_widget.h"

#include <QByteArray>
#include <QScrollArea>
#include <QTimer>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace kemora::studios_kit {

// The strip's width on screen: 400 for "Roll80", else 350.
int receiptStripWidth(const QString& pageFormat);

// One laid-out page with the marks of the designer: the node under the pointer (refreshed at most
// every 100 ms) and the selected node, both by the tag the engine gave the node's elements.
class StudioPage : public pdf::PdfPreviewWidget {
    Q_OBJECT
public:
    explicit StudioPage(QWidget* parent = nullptr);
    void setSelectedTag(const QString& tag);
    QString hoveredTag() const;
    // The element under the pointer, while it belongs to the document shown.
    const pdf::Element* hovered() const { return m_hoveredIn == document().get() ? m_hovered : nullptr; }
    // The rectangles (widget pixels) painted last for elements carrying `tag`.
    QList<QRectF> rectsOf(const QString& tag) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refreshHover();

    QString m_selected;
    const pdf::Element* m_hovered = nullptr;
    const pdf::DocumentTree* m_hoveredIn = nullptr;  // the tree m_hovered belongs to
    QPoint m_pointer{-1, -1};
    QTimer m_hoverTimer;
};

// Paints receipt bytes as the paper would come out: text at its dot positions in the printer's
// monospaced cells, bold, underline, sizes, justification, Code 128, QR codes and rasters.
class ReceiptStrip : public QWidget {
    Q_OBJECT
public:
    explicit ReceiptStrip(QWidget* parent = nullptr);
    // `dots` is the paper's printable width (384 on 58 mm, 576 on 80 mm); `width` the strip's.
    void setReceipt(const QByteArray& escpos, int dots, int width);
    // The printed lines' texts, top to bottom (what the strip shows as text).
    QStringList lines() const;
    QSize sizeHint() const override;
    struct Item;  // one drawn piece, in dots

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const std::vector<Item>> m_items;
    QStringList m_lines;
    int m_dots = 576;
    int m_width = 400;
    double m_heightDots = 0;
};

// The pane: pages, a strip, or a centred message; it scrolls.
class StudioPreviewPane : public QScrollArea {
    Q_OBJECT
public:
    explicit StudioPreviewPane(QWidget* parent = nullptr);

    // Every page of a laid-out tree, scaled to the pane's width (at most 1.5 pixels a point).
    void setDocument(std::shared_ptr<pdf::DocumentTree> tree);
    // A receipt job on a strip of receiptStripWidth(pageFormat), paper of `dots`.
    void setReceipt(const QByteArray& escpos, int dots, const QString& pageFormat);
    void setMessage(const QString& text);
    void setSelectedTag(const QString& tag);

    int pageCount() const { return int(m_pages.size()); }
    StudioPage* page(int index) const { return m_pages.value(index); }
    ReceiptStrip* strip() const { return m_strip; }
    QLabel* message() const { return m_message; }

Q_SIGNALS:
    // A click on a node of a page: its tag (the node's id).
    void nodePressed(const QString& tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearContent();
    void rescale();

    QWidget* m_body;
    QVBoxLayout* m_column;
    QList<StudioPage*> m_pages;
    ReceiptStrip* m_strip = nullptr;
    QLabel* m_message = nullptr;
    std::shared_ptr<pdf::DocumentTree> m_tree;
    QString m_selected;
};

}  // namespace kemora::studios_kit
