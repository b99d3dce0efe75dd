/*
 * Lays out and paints a table in two passes that share the column widths and row heights. Layout
 * fixes the widths first, then measures every row at them; painting reads both back, so it must
 * follow a layout made with the same rows. Stored rows come first and rows built on demand follow,
 * under one running index. Painting can cover any range of rows, which lets a table be split
 * between pages.
 */
#include "app/platform/pdf/pdf_table.h"

#include "app/platform/pdf/pdf_text.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace kemora::pdf {

void Table::setRowSource(int count, std::function<TableRow(int)> build) {
    // The count is taken before the move, which may leave `build` empty. An empty builder or a
    // negative count gives 0 source rows, so `rowAt` is not led to call an empty function.
    m_sourceCount = build ? std::max(0, count) : 0;
    m_source = std::move(build);
}

int Table::rowCount() const {
    return int(rows.size()) + m_sourceCount;
}

// The result refers either into `rows` or to `scratch`; callers compare addresses to tell which.
// The next source row overwrites `scratch`, so a reference to it lasts for one step of a loop. The
// index is not checked.
const TableRow& Table::rowAt(int i, TableRow& scratch) const {
    if (i < int(rows.size())) return rows[i];
    scratch = m_source(i - int(rows.size()));
    return scratch;
}

// Without weights the widest row decides, which builds every source row once just to count its
// cells; setting `columnWeights` avoids that pass.
int Table::columnCount() const {
    if (!columnWeights.empty()) return int(columnWeights.size());
    size_t n = 0;
    TableRow scratch;
    for (int i = 0; i < rowCount(); ++i) n = std::max(n, rowAt(i, scratch).cells.size());
    return int(n);
}

void Table::layoutCells(const TableRow& r) const {
    for (size_t k = 0; k < m_columnWidths.size() && k < r.cells.size(); ++k) {
        const double w = m_columnWidths[k];
        r.cells[k]->layout({w, w, 0, kUnbounded});
    }
}

// Only the cells go: the row keeps its place, so indexes and measured heights stay valid for the
// rows after it. Source rows hold nothing here and are passed over.
void Table::releaseRows(int first, int last) {
    for (int i = std::max(0, first); i < last && i < int(rows.size()); ++i) rows[i].cells.clear();
}

QSizeF Table::doLayout(const Constraints& c) {
    const TextMeasures measures;  // the rows' cells share what they learn of their faces
    const int cols = columnCount();
    std::vector<double> weights = columnWeights;
    weights.resize(cols, 1.0);
    for (double& w : weights) w = std::max(0.0, w);
    m_columnWidths.assign(cols, 0);

    double width = 0;
    if (c.hasBoundedWidth()) {
        width = c.maxWidth;
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        // Weights 2, 1, 1 at a width of 400 give 200, 100 and 100. If all weights are 0, the
        // columns get no width instead of a division by zero.
        for (int k = 0; k < cols; ++k) m_columnWidths[k] = total > 0 ? width * weights[k] / total : 0;
    } else {
        // Nothing to share: each column is as wide as its widest cell.
        TableRow scratch;
        for (int i = 0; i < rowCount(); ++i) {
            const TableRow& r = rowAt(i, scratch);
            for (int k = 0; k < cols && k < int(r.cells.size()); ++k)
                m_columnWidths[k] = std::max(m_columnWidths[k], r.cells[k]->layout({}).width());
        }
        width = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);
    }

    m_rowHeights.assign(rowCount(), 0);
    double height = 0;
    TableRow scratch;
    for (int i = 0; i < rowCount(); ++i) {
        const TableRow& r = rowAt(i, scratch);
        // A row from the source is built and laid out again to be painted: here only its height counts.
        std::optional<MeasuringOnly> measuring;
        // The scope ends with each row. Stored rows must be laid out in full, because `paintRows`
        // does not lay them out again.
        if (&r == &scratch) measuring.emplace();
        double tallest = 0;
        for (int k = 0; k < cols && k < int(r.cells.size()); ++k) {
            const double w = m_columnWidths[k];
            tallest = std::max(tallest, r.cells[k]->layout({w, w, 0, kUnbounded}).height());
        }
        // A fixed height wins even over taller cells.
        m_rowHeights[i] = r.height ? *r.height : tallest;
        height += m_rowHeights[i];
    }
    return c.constrain({width, height});
}

void Table::doPaint(PaintContext& ctx, QPointF at) const {
    paintRows(ctx, at, 0, rowCount());
}

void Table::paintRows(PaintContext& ctx, QPointF at, int first, int last) const {
    const TextMeasures measures;  // rows from the source are laid out again here
    QPainter& p = *ctx.painter;
    const int cols = int(m_columnWidths.size());
    const double width = std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);
    first = std::clamp(first, 0, rowCount());
    // The lower bound is the clamped `first`, so a reversed range becomes empty: with 5 rows, 3 to
    // 1 turns into 3 to 3.
    last = std::clamp(last, first, rowCount());
    if (ctx.extent)
        ctx.extent->add(
            p,
            QRectF(at, QSizeF(width, std::accumulate(m_rowHeights.begin() + first, m_rowHeights.begin() + last, 0.0))));

    double y = at.y();
    TableRow scratch;
    for (int i = first; i < last; ++i) {
        const TableRow& r = rowAt(i, scratch);
        if (&r == &scratch) layoutCells(r);  // a row from the source: measured before, built anew
        const double h = m_rowHeights[i];
        const QRectF rowRect(at.x(), y, width, h);
        if (r.decoration.fill && r.decoration.fill->alpha() > 0) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(*r.decoration.fill);
            p.drawRect(rowRect);
            p.restore();
        }
        double x = at.x();
        // Runs over the columns, not the cells, so that a short row still gets borders around its
        // missing cells.
        for (int k = 0; k < cols; ++k) {
            const double w = m_columnWidths[k];
            if (k < int(r.cells.size())) {
                const Element& cell = *r.cells[k];
                // A cell taller than a fixed row sticks out equally above and below: 14 in a row
                // of 10 starts 2 higher.
                cell.paint(ctx, QPointF(x, y + (h - cell.size().height()) / 2));
            }
            if (r.decoration.aroundEachCell) paintBorders(p, QRectF(x, y, w, h), r.decoration.sides);
            x += w;
        }
        if (!r.decoration.aroundEachCell) paintBorders(p, rowRect, r.decoration.sides);
        y += h;
    }

    // The table's lines go over everything else, inner lines centred on the cell boundaries.
    const QRectF box(at.x(), at.y(), width, y - at.y());
    // One pen for all the lines of a kind: every change of the painter's state makes the PDF writer
    // emit the whole graphics state again.
    auto lines = [&](const BorderSide& s, const std::vector<QLineF>& all) {
        if (!s.visible || all.empty()) return;
        p.save();
        QPen pen(s.color, s.width);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        for (const QLineF& l : all) p.drawLine(l);
        p.restore();
    };
    std::vector<QLineF> between;
    double ly = at.y();
    // Stops before the last row, whose lower edge belongs to the outer border: rows 2 to 5
    // (exclusive) get lines below 2 and 3 only.
    for (int i = first; i + 1 < last; ++i) {
        ly += m_rowHeights[i];
        between.emplace_back(QPointF(box.left(), ly), QPointF(box.right(), ly));
    }
    lines(border.horizontalInside, between);
    between.clear();
    double lx = at.x();
    for (int k = 0; k + 1 < cols; ++k) {
        lx += m_columnWidths[k];
        between.emplace_back(QPointF(lx, box.top()), QPointF(lx, box.bottom()));
    }
    lines(border.verticalInside, between);
    // The box spans just the rows painted, so each part of a split table is closed by its own top
    // and bottom edges.
    paintBorders(p, box, Borders{border.left, border.top, border.right, border.bottom});
}

}  // namespace kemora::pdf
