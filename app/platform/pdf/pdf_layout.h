// The element tree of the document layout layer: constraints, the measure pass and the paint pass.
//
// Every printed thing (PDF pages, label sheets, previews) is a tree of `Element`s. `layout()` measures
// an element under min/max constraints and places its children; `paint()` draws it onto any QPainter
// at a position. Lengths are PDF points (1/72 inch); the painter's unit is one point.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace kemora::pdf {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();
inline constexpr double kPointsPerMm = 72.0 / 25.4;
// The page sides PDF viewers accept: from 3 points to 200 inches.
inline constexpr double kMinPageSide = 3;
inline constexpr double kMaxPageSide = 14400;
// The least content width (and height, on a page of fixed height) that margins may leave: half an
// inch, a few characters of a 10-point face; a page smaller than that keeps its whole side.
inline constexpr double kMinContentSide = 36;

struct EdgeInsets {
    double left = 0, top = 0, right = 0, bottom = 0;
    static EdgeInsets all(double v) { return {v, v, v, v}; }
    static EdgeInsets symmetric(double horizontal, double vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
};

struct Constraints {
    double minWidth = 0, maxWidth = kUnbounded, minHeight = 0, maxHeight = kUnbounded;

    static Constraints tight(QSizeF s) { return {s.width(), s.width(), s.height(), s.height()}; }
    static Constraints loose(QSizeF s) { return {0, s.width(), 0, s.height()}; }
    bool hasBoundedWidth() const { return maxWidth < kUnbounded; }
    bool hasBoundedHeight() const { return maxHeight < kUnbounded; }
    Constraints loosened() const { return {0, maxWidth, 0, maxHeight}; }
    // Shrinks by the insets, never below zero.
    Constraints deflate(const EdgeInsets& e) const;
    double constrainWidth(double w) const;
    double constrainHeight(double h) const;
    QSizeF constrain(QSizeF s) const { return {constrainWidth(s.width()), constrainHeight(s.height())}; }
};

// Position of a child inside a parent: x from -1 (left) to 1 (right), y from -1 (bottom) to 1 (top),
// as on a printed page (y grows upwards).
struct Alignment {
    double x = 0, y = 0;
    static Alignment center() { return {0, 0}; }
    static Alignment topLeft() { return {-1, 1}; }
    static Alignment topCenter() { return {0, 1}; }
    static Alignment topRight() { return {1, 1}; }
    static Alignment centerLeft() { return {-1, 0}; }
    static Alignment centerRight() { return {1, 0}; }
    static Alignment bottomLeft() { return {-1, -1}; }
    static Alignment bottomCenter() { return {0, -1}; }
    static Alignment bottomRight() { return {1, -1}; }
    // Offset of a child of size `inner` inside `outer`.
    QPointF place(QSizeF outer, QSizeF inner) const;
};

class Element;

// One rectangle recorded while painting: what was drawn where, in the painter's device coordinates.
struct HitRecord {
    const Element* element = nullptr;
    QRectF rect;
};

// Answers "which element is under this point" from the rectangles recorded during painting.
class HitMap {
public:
    void clear() { m_records.clear(); }
    void add(const Element* e, const QRectF& r) { m_records.push_back({e, r}); }
    // The deepest (last painted) element whose rectangle holds the point; with `taggedOnly` the
    // deepest one that carries a tag.
    const Element* elementAt(QPointF devicePoint, bool taggedOnly = false) const;
    const std::vector<HitRecord>& records() const { return m_records; }

private:
    std::vector<HitRecord> m_records;
};

// The area painted on one page, in page coordinates: what lies past the page's edges is reported.
struct PaintExtent {
    QTransform deviceToPage;  // the inverse of the painter's transform at the page's origin; set before painting
    QRectF rect;              // union of every painted element's box
    // Paragraphs drawn past their own box while still on the page (over their neighbours, or clipped
    // by a box that clips), and the farthest any of them reaches past it, in points.
    int pastBoxes = 0;
    double pastBoxBy = 0;
    void add(const QPainter& painter, const QRectF& r);

private:
    // The painter's transform met last and its product with `deviceToPage`: most elements of a page
    // are painted under one transform, and a product for each of them was a tenth of what the
    // layer's own code cost a page.
    std::optional<QTransform> m_from;
    QTransform m_toPage;
};

struct PaintContext {
    QPainter* painter = nullptr;
    HitMap* hits = nullptr;         // records every painted element when set
    PaintExtent* extent = nullptr;  // collects the painted area when set
};

class Element {
public:
    virtual ~Element();
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Measures under the constraints and places the children; the result stays in size().
    QSizeF layout(const Constraints& c);
    // Draws the element with its top-left corner at `at` (painter coordinates).
    void paint(PaintContext& ctx, QPointF at) const;
    QSizeF size() const { return m_size; }

    // A name for hit-testing (the designers map it back to their template node).
    QString tag;

protected:
    virtual QSizeF doLayout(const Constraints& c) = 0;
    virtual void doPaint(PaintContext& ctx, QPointF at) const = 0;

private:
    QSizeF m_size;
};

using ElementPtr = std::unique_ptr<Element>;

// Draws nothing; a fixed size (0 × 0 by default). An empty box of the template engines.
class Spacer final : public Element {
public:
    explicit Spacer(double width = 0, double height = 0) : m_w(width), m_h(height) {}

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext&, QPointF) const override {}

private:
    double m_w, m_h;
};

template <class T, class... A>
std::unique_ptr<T> make(A&&... args) {
    return std::make_unique<T>(std::forward<A>(args)...);
}

}  // namespace kemora::pdf
