/*
 * Measures and paints the visual elements a page is composed of, in two passes. Layout runs first:
 * limits go down from parent to child, and sizes come back up through Element::layout, which
 * stores them. Containers also store where each child goes, or the cell size in a grid's case.
 * Painting then walks the same tree with a top-left point and only reads what layout stored, so an
 * element must be laid out before it is painted. On the way, Element::paint reports each element's
 * rectangle to the optional hit map and the optional extent that the PDF writer uses to detect
 * overflow.
 */
#include "app/platform/pdf/pdf_elements.h"

#include "app/platform/picture_reading.h"

#include <QByteArray>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kemora::pdf {

// ---- geometry ----

Constraints Constraints::deflate(const EdgeInsets& e) const {
    // Insets larger than the space give zero rather than a negative limit: a maximum of 100 less
    // 120 of insets is 0. An unbounded maximum stays unbounded, as infinity less a finite inset is
    // still infinity.
    auto shrink = [](double v, double by) { return std::max(0.0, v - by); };
    return {shrink(minWidth, e.horizontal()), shrink(maxWidth, e.horizontal()), shrink(minHeight, e.vertical()),
            shrink(maxHeight, e.vertical())};
}

double Constraints::constrainWidth(double w) const {
    // std::clamp is undefined when its upper bound is below its lower one, so the bound is raised
    // first; with conflicting limits the minimum wins.
    return std::clamp(w, minWidth, std::max(minWidth, maxWidth));
}
double Constraints::constrainHeight(double h) const {
    return std::clamp(h, minHeight, std::max(minHeight, maxHeight));
}

QPointF Alignment::place(QSizeF outer, QSizeF inner) const {
    // x runs from -1 (left) to 1 (right), while y runs from 1 (top) to -1 (bottom), opposite to
    // the painter's axis. An inner 40 x 10 in an outer 100 x 50 lands at (30, 20) for x = y = 0
    // and at (0, 0) for x = -1, y = 1. An inner size larger than the outer one gives negative
    // offsets when centred.
    const double dx = outer.width() - inner.width();
    const double dy = outer.height() - inner.height();
    return {dx * (x + 1) / 2, dy * (1 - y) / 2};
}

const Element* HitMap::elementAt(QPointF p, bool taggedOnly) const {
    // Element::paint records a parent before its children, so walking backwards meets the
    // innermost and topmost element first. With taggedOnly, untagged elements are passed over and
    // the hit falls through to a tagged one beneath or around them.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        if (taggedOnly && it->element->tag.isEmpty()) continue;
        if (it->rect.contains(p)) return it->element;
    }
    return nullptr;
}

// ---- element ----

Element::~Element() = default;

QSizeF Element::layout(const Constraints& c) {
    // The latest call decides the stored size. Grid relies on this when it measures its children
    // once for width and then lays them out again at the cell size.
    m_size = doLayout(c);
    return m_size;
}

void PaintExtent::add(const QPainter& painter, const QRectF& r) {
    if (r.isEmpty()) return;
    const QTransform& t = painter.transform();
    // The combined transform is recomputed only when the painter's own transform changes, for
    // example inside a Rotated. The cache does not watch deviceToPage, so that must be set before
    // the first rectangle is added.
    if (!m_from || *m_from != t) {
        m_from = t;
        m_toPage = t * deviceToPage;
    }
    // mapRect gives the upright bounding box, so a rotated element counts with the full area its
    // corners reach.
    rect |= m_toPage.mapRect(r);
}

void Element::paint(PaintContext& ctx, QPointF at) const {
    // Hits are kept in device coordinates, while the extent converts to page coordinates. Both are
    // taken before doPaint, so they describe the space the element got in layout, not the marks it
    // draws.
    if (ctx.hits) ctx.hits->add(this, ctx.painter->transform().mapRect(QRectF(at, m_size)));
    if (ctx.extent) ctx.extent->add(*ctx.painter, QRectF(at, m_size));
    doPaint(ctx, at);
}

QSizeF Spacer::doLayout(const Constraints& c) {
    return c.constrain({m_w, m_h});
}

// ---- borders ----

void paintBorders(QPainter& p, const QRectF& r, const Borders& b, double radius) {
    if (!b.any()) return;
    p.save();
    p.setBrush(Qt::NoBrush);
    auto same = [](const BorderSide& x, const BorderSide& y) {
        return x.visible == y.visible && x.width == y.width && x.color == y.color;
    };
    // A radius only takes effect when all four sides are identical, since the outline is then
    // drawn as a single stroke. With differing sides the radius is ignored and straight lines are
    // drawn.
    if (radius > 0 && same(b.left, b.top) && same(b.top, b.right) && same(b.right, b.bottom)) {
        QPen pen(b.left.color, b.left.width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const double h = b.left.width / 2;
        p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius, radius);
        p.restore();
        return;
    }
    // Each side is a line centred half its width inside the rectangle, so a box's border never spills
    // over its neighbours; width 0 stays the output's hairline.
    auto side = [&](const BorderSide& s, QPointF a, QPointF z) {
        if (!s.visible) return;
        QPen pen(s.color, s.width);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawLine(a, z);
    };
    const double l = r.left() + b.left.width / 2, t = r.top() + b.top.width / 2;
    const double rt = r.right() - b.right.width / 2, bt = r.bottom() - b.bottom.width / 2;
    // Square caps lengthen a line by half its width at both ends, so the ends are pulled in by as
    // much. A left side 2 wide on a box from 0 to 100 runs from 1 to 99 and covers 0 to 100
    // exactly.
    side(b.left, {l, r.top() + b.left.width / 2}, {l, r.bottom() - b.left.width / 2});
    side(b.top, {r.left() + b.top.width / 2, t}, {r.right() - b.top.width / 2, t});
    side(b.right, {rt, r.top() + b.right.width / 2}, {rt, r.bottom() - b.right.width / 2});
    side(b.bottom, {r.left() + b.bottom.width / 2, bt}, {r.right() - b.bottom.width / 2, bt});
    p.restore();
}

// ---- box ----

namespace {
// An empty result means the content decides the size. Fixed values still obey the limits: 300
// under a maximum of 200 becomes 200.
std::optional<double> resolveDimension(const Dimension& d, double min, double max) {
    switch (d.kind) {
        case Dimension::Fixed:
            return std::clamp(d.value, min, std::max(min, max));
        case Dimension::Fill:
            if (max < kUnbounded) return max;
            return std::nullopt;  // nothing to fill: follow the content
        case Dimension::Content:
            break;
    }
    return std::nullopt;
}
}  // namespace

QSizeF Box::doLayout(const Constraints& c) {
    // The margin lies outside width and height, the padding inside them. With 200 available,
    // margins of 10 and paddings of 5 on each side, a Fill box is 180 wide, offers its child 170
    // and reports 200 to its parent.
    const Constraints outer = c.deflate(margin);
    const auto bw = resolveDimension(width, outer.minWidth, outer.maxWidth);
    const auto bh = resolveDimension(height, outer.minHeight, outer.maxHeight);
    const double padH = padding.horizontal(), padV = padding.vertical();
    const double availW = std::max(0.0, (bw ? *bw : outer.maxWidth) - padH);
    const double availH = std::max(0.0, (bh ? *bh : outer.maxHeight) - padV);

    QSizeF childSize;
    if (child) {
        Constraints cc{0, availW, 0, availH};
        // Without an alignment, a child in a box of resolved size gets equal minimum and maximum
        // and so fills the content area. With one, the minimums stay at zero, so the child keeps
        // its own size and is placed in the remaining room.
        if (!alignment) {
            cc.minWidth = bw ? availW : std::max(0.0, outer.minWidth - padH);
            cc.minHeight = bh ? availH : std::max(0.0, outer.minHeight - padV);
        }
        childSize = child->layout(cc);
    }
    const double w = bw ? *bw : outer.constrainWidth(childSize.width() + padH);
    const double h = bh ? *bh : outer.constrainHeight(childSize.height() + padV);
    // The offset is measured from the outer corner, margin included, because that is the point
    // doPaint receives.
    m_childOffset = QPointF(margin.left + padding.left, margin.top + padding.top);
    if (alignment)
        m_childOffset += alignment->place(QSizeF(std::max(0.0, w - padH), std::max(0.0, h - padV)), childSize);
    return {w + margin.horizontal(), h + margin.vertical()};
}

void Box::doPaint(PaintContext& ctx, QPointF at) const {
    QPainter& p = *ctx.painter;
    const QRectF r(at.x() + margin.left, at.y() + margin.top, size().width() - margin.horizontal(),
                   size().height() - margin.vertical());
    if (fill && fill->alpha() > 0) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(*fill);
        if (radius > 0)
            p.drawRoundedRect(r, radius, radius);
        else
            p.drawRect(r);
        p.restore();
    }
    if (child && clip) {
        p.save();
        // Intersecting keeps the clip of any enclosing box in force; replacing it would let the
        // child show outside that box. The clip ends before the borders are painted, which go on
        // top of the child.
        p.setClipRect(r, Qt::IntersectClip);
        child->paint(ctx, at + m_childOffset);
        p.restore();
    } else if (child) {
        child->paint(ctx, at + m_childOffset);
    }
    paintBorders(p, r, borders, radius);
}

// ---- flex ----

QSizeF Flexible::doLayout(const Constraints& c) {
    return child ? child->layout(c) : c.constrain({0, 0});
}

void Flexible::doPaint(PaintContext& ctx, QPointF at) const {
    if (child) child->paint(ctx, at);
}

namespace {
double mainOf(QSizeF s, Axis a) {
    return a == Axis::Horizontal ? s.width() : s.height();
}
double crossOf(QSizeF s, Axis a) {
    return a == Axis::Horizontal ? s.height() : s.width();
}
// Constraints takes width limits before height limits, so for a vertical axis the cross pair has
// to come first.
Constraints axisConstraints(Axis a, double minMain, double maxMain, double minCross, double maxCross) {
    if (a == Axis::Horizontal) return {minMain, maxMain, minCross, maxCross};
    return {minCross, maxCross, minMain, maxMain};
}
}  // namespace

// Children without flex are measured first, and the others share what is left in proportion to
// their flex. With 300 available, a fixed child of 100 and flexes of 1 and 3, the shares are 50
// and 150.
QSizeF Flex::doLayout(const Constraints& c) {
    const bool horizontal = axis == Axis::Horizontal;
    const double maxMain = horizontal ? c.maxWidth : c.maxHeight;
    const double minMain = horizontal ? c.minWidth : c.minHeight;
    const double maxCross = horizontal ? c.maxHeight : c.maxWidth;
    const double minCross = horizontal ? c.minHeight : c.minWidth;
    // Stretching needs a finite cross limit, because that limit becomes the children's minimum; an
    // infinite one would ask for infinite children.
    const bool stretch = crossAxis == CrossAxisAlignment::Stretch && maxCross < kUnbounded;
    const double childMinCross = stretch ? maxCross : 0;

    auto flexOf = [](const ElementPtr& e) {
        auto* f = dynamic_cast<Flexible*>(e.get());
        return f ? std::max(0, f->flex) : 0;
    };

    double allocated = 0, crossMax = 0;
    int totalFlex = 0;
    for (auto& ch : children) {
        const int f = flexOf(ch);
        if (f > 0) {
            totalFlex += f;
            continue;
        }
        // The main axis is unbounded here, so these children take their natural length even when
        // together they exceed the available space. The flexible ones then get a share of zero.
        const QSizeF s = ch->layout(axisConstraints(axis, 0, kUnbounded, childMinCross, maxCross));
        allocated += mainOf(s, axis);
        crossMax = std::max(crossMax, crossOf(s, axis));
    }
    if (totalFlex > 0) {
        const double free = maxMain < kUnbounded ? std::max(0.0, maxMain - allocated) : kUnbounded;
        for (auto& ch : children) {
            const int f = flexOf(ch);
            if (f <= 0) continue;
            // The free space is fixed before this loop, so a share does not depend on the order of
            // the children. The minimum is zero: a child may use less than its share, and the rest
            // becomes leftover for the alignment below. On an unbounded main axis flexible
            // children follow their content.
            const double share = free < kUnbounded ? free * f / totalFlex : kUnbounded;
            const QSizeF s = ch->layout(axisConstraints(axis, 0, share, childMinCross, maxCross));
            allocated += mainOf(s, axis);
            crossMax = std::max(crossMax, crossOf(s, axis));
        }
    }

    const double mainSize =
        (mainAxisMax && maxMain < kUnbounded) ? maxMain : std::clamp(allocated, minMain, std::max(minMain, maxMain));
    const double crossSize = stretch ? maxCross : std::clamp(crossMax, minCross, std::max(minCross, maxCross));

    const int n = int(children.size());
    // Overflowing children leave nothing to distribute, so they are simply set one after another
    // from the start. For three children and a leftover of 60, SpaceBetween puts 30 between them,
    // SpaceAround 20 with 10 at the ends, and SpaceEvenly 15 everywhere.
    const double leftover = std::max(0.0, mainSize - allocated);
    double lead = 0, between = 0;
    switch (mainAxis) {
        case MainAxisAlignment::Start:
            break;
        case MainAxisAlignment::End:
            lead = leftover;
            break;
        case MainAxisAlignment::Center:
            lead = leftover / 2;
            break;
        case MainAxisAlignment::SpaceBetween:
            between = n > 1 ? leftover / (n - 1) : 0;
            break;
        case MainAxisAlignment::SpaceAround:
            between = n > 0 ? leftover / n : 0;
            lead = between / 2;
            break;
        case MainAxisAlignment::SpaceEvenly:
            between = leftover / (n + 1);
            lead = between;
            break;
    }

    m_offsets.assign(children.size(), {});
    double pos = lead;
    for (int i = 0; i < n; ++i) {
        const QSizeF s = children[i]->size();
        double cross = 0;
        switch (crossAxis) {
            case CrossAxisAlignment::Start:
            // Stretched children already fill the cross size; where stretching was dropped for
            // want of a limit, they sit at the start.
            case CrossAxisAlignment::Stretch:
                cross = 0;
                break;
            case CrossAxisAlignment::End:
                cross = crossSize - crossOf(s, axis);
                break;
            case CrossAxisAlignment::Center:
                cross = (crossSize - crossOf(s, axis)) / 2;
                break;
        }
        m_offsets[i] = horizontal ? QPointF(pos, cross) : QPointF(cross, pos);
        pos += mainOf(s, axis) + between;
    }
    return horizontal ? QSizeF(mainSize, crossSize) : QSizeF(crossSize, mainSize);
}

void ChildrenAtOffsets::doPaint(PaintContext& ctx, QPointF at) const {
    // m_offsets holds one entry per child from the last layout, so children must not be added
    // between layout and painting. Later children paint over earlier ones.
    for (size_t i = 0; i < children.size(); ++i) children[i]->paint(ctx, at + m_offsets[i]);
}

// ---- stack ----

QSizeF Positioned::doLayout(const Constraints& c) {
    return child ? child->layout(c) : c.constrain({0, 0});
}

void Positioned::doPaint(PaintContext& ctx, QPointF at) const {
    if (child) child->paint(ctx, at);
}

QSizeF Stack::doLayout(const Constraints& c) {
    const Constraints loose = c.loosened();
    bool anyPlain = false;
    QSizeF size;
    for (auto& ch : children) {
        // Positioned children do not influence the stack's size; they are laid out afterwards,
        // since their edges refer to the final size.
        if (dynamic_cast<Positioned*>(ch.get())) continue;
        const QSizeF s = ch->layout(loose);
        size = size.expandedTo(s);
        anyPlain = true;
    }
    // With nothing but Positioned children, the stack takes all the bounded space it is offered,
    // and zero along an unbounded axis.
    if (!anyPlain) size = QSizeF(c.hasBoundedWidth() ? c.maxWidth : 0, c.hasBoundedHeight() ? c.maxHeight : 0);
    size = c.constrain(size);

    m_offsets.assign(children.size(), {});
    for (size_t i = 0; i < children.size(); ++i) {
        auto* pos = dynamic_cast<Positioned*>(children[i].get());
        if (!pos) {
            m_offsets[i] = alignment.place(size, children[i]->size());
            continue;
        }
        Constraints cc{0, kUnbounded, 0, kUnbounded};
        // Two opposite edges fix the size: left 20 and right 30 in a stack 200 wide force a width
        // of 150. With one edge or none, that axis is unbounded and the child takes its natural
        // size.
        if (pos->left && pos->right) {
            const double w = std::max(0.0, size.width() - *pos->left - *pos->right);
            cc.minWidth = cc.maxWidth = w;
        }
        if (pos->top && pos->bottom) {
            const double h = std::max(0.0, size.height() - *pos->top - *pos->bottom);
            cc.minHeight = cc.maxHeight = h;
        }
        const QSizeF s = pos->layout(cc);
        const QPointF aligned = alignment.place(size, s);
        // The left edge takes precedence, then the right, then the stack's alignment. A child 40
        // wide with only right 30 in a stack of 200 starts at 130.
        const double x = pos->left ? *pos->left : pos->right ? size.width() - *pos->right - s.width() : aligned.x();
        const double y = pos->top ? *pos->top : pos->bottom ? size.height() - *pos->bottom - s.height() : aligned.y();
        m_offsets[i] = QPointF(x, y);
    }
    return size;
}

// ---- rotation and opacity ----

QSizeF Rotated::doLayout(const Constraints& c) {
    if (!child) return c.constrain({0, 0});
    const double rad = degrees * M_PI / 180.0;
    const double cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
    // A quarter turn swaps the axes the child may use.
    const Constraints loose = c.loosened();
    const Constraints cc = sn > cs ? Constraints{0, loose.maxHeight, 0, loose.maxWidth} : loose;
    const QSizeF s = child->layout(cc);
    // This is the upright box around the turned child: 100 x 20 becomes 20 x 100 at 90 degrees and
    // about 85 x 85 at 45.
    return {s.width() * cs + s.height() * sn, s.width() * sn + s.height() * cs};
}

void Rotated::doPaint(PaintContext& ctx, QPointF at) const {
    if (!child) return;
    QPainter& p = *ctx.painter;
    p.save();
    // The origin moves to the centre of the bounding box and the child is painted centred on it,
    // so the turned child fills exactly the box that layout reported.
    p.translate(at.x() + size().width() / 2, at.y() + size().height() / 2);
    p.rotate(-degrees);  // the painter's y axis points down: counter-clockwise on the page is negative
    const QSizeF s = child->size();
    child->paint(ctx, QPointF(-s.width() / 2, -s.height() / 2));
    p.restore();
}

QSizeF Opacity::doLayout(const Constraints& c) {
    return child ? child->layout(c) : c.constrain({0, 0});
}

void Opacity::doPaint(PaintContext& ctx, QPointF at) const {
    if (!child) return;
    QPainter& p = *ctx.painter;
    p.save();
    // Multiplying makes nested opacities compound: 0.5 inside 0.5 paints at 0.25. The painter
    // applies it to each drawing operation separately, so overlapping children show through one
    // another.
    p.setOpacity(p.opacity() * std::clamp(opacity, 0.0, 1.0));
    child->paint(ctx, at);
    p.restore();
}

// ---- image ----

Image::Result Image::fromBytes(const QByteArray& bytes, std::optional<double> width, std::optional<double> height) {
    PictureRead read = readPicture(bytes);
    // An unreadable picture yields a null element together with the reader's error, so callers
    // must check before adding it to a tree.
    if (!read.ok()) return {nullptr, read.error};
    return {std::make_unique<Image>(std::move(read.image), width, height), {}};
}

Image::Image(QImage image, std::optional<double> width, std::optional<double> height)
    : m_image(std::move(image)), m_w(width), m_h(height) {
    // Own the pixels outright so that a finished tree can be painted on another thread.
    m_image.detach();
}

QSizeF Image::doLayout(const Constraints& c) {
    // A missing dimension falls back to the pixel count taken as points; it is not derived from
    // the other one's proportions.
    return c.constrain({m_w.value_or(m_image.width()), m_h.value_or(m_image.height())});
}

void Image::doPaint(PaintContext& ctx, QPointF at) const {
    if (m_image.isNull() || m_image.width() <= 0 || m_image.height() <= 0) return;
    const QSizeF box = size();
    // The smaller ratio keeps the proportions and fits the whole picture in the box. A 200 x 100
    // picture in a 50 x 100 box is drawn at 50 x 25, 37.5 below the top. The check above keeps
    // these divisions from dividing by zero.
    const double scale = std::min(box.width() / m_image.width(), box.height() / m_image.height());
    const QSizeF drawn(m_image.width() * scale, m_image.height() * scale);
    const QRectF target(at + Alignment::center().place(box, drawn), drawn);
    ctx.painter->save();
    ctx.painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The PDF writer stores pictures as JPEG unless told otherwise: logos are flat colours and
    // sharp edges, which JPEG smears, so they are kept lossless (Flate).
    ctx.painter->setRenderHint(QPainter::LosslessImageRendering);
    ctx.painter->drawImage(target, m_image);
    ctx.painter->restore();
}

// ---- grid ----

QSizeF Grid::doLayout(const Constraints& c) {
    const int cols = std::max(1, columns);
    const int n = int(children.size());
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns make 3 rows.
    const int rows = (n + cols - 1) / cols;
    double cellW;
    if (c.hasBoundedWidth()) {
        // The gaps come off before dividing: 320 wide with 3 columns and gaps of 10 gives cells of
        // 100.
        cellW = std::max(0.0, (c.maxWidth - columnGap * (cols - 1)) / cols);
    } else {
        cellW = 0;
        // With no width to divide, the widest child sets the width of every cell.
        for (auto& ch : children) cellW = std::max(cellW, ch->layout({}).width());
    }
    double cellH = cellW * heightPerWidth;
    // Only the height shrinks to fit; the width stays, so cells may lose their heightPerWidth
    // proportion. Three rows of 100 with gaps of 5 under a limit of 190 become 60 each.
    if (capRowsToFit && c.hasBoundedHeight() && rows > 0)
        cellH = std::min(cellH, std::max(0.0, (c.maxHeight - rowGap * (rows - 1)) / rows));
    m_cell = QSizeF(cellW, cellH);
    for (auto& ch : children) ch->layout(Constraints::tight(m_cell));
    const double w = c.hasBoundedWidth() ? c.maxWidth : cols * cellW + columnGap * (cols - 1);
    // An empty grid has no height; without the check the gap term would be negative.
    const double h = rows > 0 ? rows * cellH + rowGap * (rows - 1) : 0;
    return c.constrain({w, h});
}

void Grid::doPaint(PaintContext& ctx, QPointF at) const {
    // The same lower bound as in doLayout, so that cells are painted in the rows they were
    // measured for. Children fill each row from left to right before the next begins.
    const int cols = std::max(1, columns);
    for (size_t i = 0; i < children.size(); ++i) {
        const int r = int(i) / cols, col = int(i) % cols;
        children[i]->paint(ctx, at + QPointF(col * (m_cell.width() + columnGap), r * (m_cell.height() + rowGap)));
    }
}

}  // namespace kemora::pdf
