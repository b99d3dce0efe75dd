// The box and arrangement elements of the layout layer: decorated boxes, rows and columns with flex,
// stacks, rotation, opacity, images and label grids.
#pragma once

#include "app/platform/pdf/pdf_layout.h"

#include <QImage>

class QByteArray;

namespace kemora::pdf {

// How a box's width or height is chosen.
struct Dimension {
    enum Kind { Content, Fixed, Fill } kind = Content;
    double value = 0;
    static Dimension content() { return {Content, 0}; }
    static Dimension fixed(double v) { return {Fixed, v}; }
    // All the space offered; under an unbounded constraint it falls back to the content's size.
    static Dimension fill() { return {Fill, 0}; }
};

struct BorderSide {
    bool visible = false;
    double width = 1;  // 0 is the thinnest line the output can draw (a PDF hairline)
    // Black, set at compile time: a box has four sides and a long table builds boxes by the
    // thousand (`QColor(Qt::black)` is a call into Qt for each).
    QColor color = QColor(0, 0, 0);
};

struct Borders {
    BorderSide left, top, right, bottom;
    static Borders all(const BorderSide& s) { return {s, s, s, s}; }
    bool any() const { return left.visible || top.visible || right.visible || bottom.visible; }
};

// Draws the four sides of `r` that are visible, each inside the rectangle; a radius rounds the
// corners when all four sides are the same.
void paintBorders(QPainter& p, const QRectF& r, const Borders& b, double radius = 0);

// A decorated box around one child: margin, fill, borders, rounded corners, padding, size rules and
// the child's alignment. Borders are drawn over the padding area and take no room of their own.
class Box final : public Element {
public:
    Box() = default;
    explicit Box(ElementPtr child) : child(std::move(child)) {}

    ElementPtr child;
    EdgeInsets margin, padding;
    Dimension width, height;
    std::optional<QColor> fill;
    Borders borders;
    double radius = 0;
    // Without an alignment the child is laid out straight in the box (stretched to a box size that is
    // fixed or filling); with one it keeps its own size and is placed by it.
    std::optional<Alignment> alignment;
    // The child is drawn only inside the box (within its margin): a child larger than a box of fixed
    // size is cut at its edges instead of printing over its neighbours.
    bool clip = false;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    QPointF m_childOffset;
};

enum class MainAxisAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class CrossAxisAlignment { Start, End, Center, Stretch };
enum class Axis { Horizontal, Vertical };

// A child of a Flex that takes a share of the free space (loose fit: it may use less). A factor of 0
// lays the child out at its natural size, as any other child.
class Flexible final : public Element {
public:
    explicit Flexible(ElementPtr child, int flex = 1) : child(std::move(child)), flex(flex) {}
    ElementPtr child;
    int flex = 1;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;
};

// An element of several children, each painted at the offset its own layout gave it (`m_offsets`,
// one a child, in order).
class ChildrenAtOffsets : public Element {
public:
    std::vector<ElementPtr> children;

protected:
    void doPaint(PaintContext& ctx, QPointF at) const override;
    std::vector<QPointF> m_offsets;
};

// Row (horizontal) or column (vertical). It takes all the main-axis space offered (content size when
// unbounded); children are never clipped.
class Flex : public ChildrenAtOffsets {
public:
    explicit Flex(Axis axis) : axis(axis) {}
    Axis axis;
    MainAxisAlignment mainAxis = MainAxisAlignment::Start;
    CrossAxisAlignment crossAxis = CrossAxisAlignment::Center;
    bool mainAxisMax = true;  // false: as long as the children

    Flex& add(ElementPtr e) {
        children.push_back(std::move(e));
        return *this;
    }

protected:
    QSizeF doLayout(const Constraints& c) override;
};

class Row final : public Flex {
public:
    Row() : Flex(Axis::Horizontal) {}
};
class Column final : public Flex {
public:
    Column() : Flex(Axis::Vertical) {}
};

// A child of a Stack placed by insets from the stack's edges; an inset left unset leaves that edge
// free (the child keeps its own size along that axis).
class Positioned final : public Element {
public:
    explicit Positioned(ElementPtr child) : child(std::move(child)) {}
    ElementPtr child;
    std::optional<double> left, top, right, bottom;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;
    friend class Stack;
};

// Layers its children, later over earlier. Unpositioned children are placed by `alignment`; the stack
// is as large as its largest unpositioned child (loose fit) and nothing is clipped.
class Stack final : public ChildrenAtOffsets {
public:
    Alignment alignment = Alignment::topLeft();
    Stack& add(ElementPtr e) {
        children.push_back(std::move(e));
        return *this;
    }

protected:
    QSizeF doLayout(const Constraints& c) override;
};

// Turns its child by `degrees` (positive = counter-clockwise on the page) about its centre; its own
// size is the bounding box of the turned child.
class Rotated final : public Element {
public:
    Rotated(ElementPtr child, double degrees) : child(std::move(child)), degrees(degrees) {}
    ElementPtr child;
    double degrees = 0;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;
};

// Paints its subtree at an opacity in [0, 1] (each drawing of the subtree is blended on its own).
class Opacity final : public Element {
public:
    Opacity(ElementPtr child, double opacity) : child(std::move(child)), opacity(opacity) {}
    ElementPtr child;
    double opacity = 1;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;
};

// A decoded picture fitted inside its box keeping proportions ("contain"), centred. Width and height
// default to the picture's own size in points (one pixel = one point).
class Image final : public Element {
public:
    struct Result {
        std::unique_ptr<Image> element;
        QString error;  // empty when decoded
    };
    // Decodes the bytes; a picture that cannot be decoded comes back as an error, not an element.
    static Result fromBytes(const QByteArray& bytes, std::optional<double> width = {},
                            std::optional<double> height = {});
    explicit Image(QImage image, std::optional<double> width = {}, std::optional<double> height = {});
    const QImage& image() const { return m_image; }

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    QImage m_image;
    std::optional<double> m_w, m_h;
};

// Label grid: `columns` cells across, filled row by row from the top left. Cell width = (width −
// gaps) / columns; cell height = width × `heightPerWidth`, capped (when `capRowsToFit` and the height
// is bounded) so that every row fits: (height − gaps) / rows. Each child is laid out tight in its cell.
class Grid final : public Element {
public:
    int columns = 1;
    double heightPerWidth = 1;
    double columnGap = 0, rowGap = 0;
    bool capRowsToFit = false;
    std::vector<ElementPtr> children;
    QSizeF cellSize() const { return m_cell; }

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    QSizeF m_cell;
};

}  // namespace kemora::pdf
