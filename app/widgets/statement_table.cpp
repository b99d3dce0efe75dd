/*
 * Paints a statement's rows, cells and rules in one widget from the rows last given to setRows.
 * Painting, size hints and hit testing all take their geometry from rowHeight and columnEdges, so
 * a tap lands on the cell that was drawn. Heights and edges are worked out anew on each call, from
 * the row's font and the widget's width.
 */
#include "app/widgets/statement_table.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/widget_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <numeric>

namespace kemora {

StatementTable::StatementTable(QList<int> weights, QList<Qt::Alignment> alignments, QWidget* parent)
    : QWidget(parent), m_weights(std::move(weights)), m_alignments(std::move(alignments)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatementTable::setRows(QList<StatementTableRow> rows) {
    m_rows = std::move(rows);
    // The vertical policy is fixed, so the layout must ask for the size hint again when the rows
    // change.
    updateGeometry();
    update();
}

int StatementTable::rowHeight(qsizetype index) const {
    const StatementTableRow& row = m_rows.at(index);
    // One line of text with 8 above and 8 below; `index` must be a valid row.
    return QFontMetrics(appFont(row.size, row.weight)).height() + 16;
}

QSize StatementTable::sizeHint() const {
    // The extra pixel holds the bottom rule: two rows of 32 give 65, and the last line is drawn at
    // y = 64.
    int h = 1;
    for (qsizetype i = 0; i < m_rows.size(); ++i) h += rowHeight(i);
    return {400, h};
}

QSize StatementTable::minimumSizeHint() const {
    return {200, sizeHint().height()};
}

QList<int> StatementTable::columnEdges() const {
    // At least 1, so that missing or zero weights don't divide by zero.
    const int total = std::max(1, std::accumulate(m_weights.cbegin(), m_weights.cend(), 0));
    // One less than the widget, so the right-hand rule still falls inside it.
    const int width = this->width() - 1;
    QList<int> edges{0};
    for (int w : m_weights) edges << edges.last() + width * w / total;
    // Integer division loses pixels, and the last column takes them: weights 1, 1, 1 over 100 give
    // edges 0, 33, 66, 99, and 99 becomes 100.
    edges.last() = width;
    return edges;
}

QRect StatementTable::cellRect(qsizetype row, int column) const {
    const QList<int> edges = columnEdges();
    // An index outside the table gives an empty rectangle, which contains no point.
    if (row < 0 || row >= m_rows.size() || column < 0 || column + 1 >= edges.size()) return {};
    int y = 0;
    for (qsizetype i = 0; i < row; ++i) y += rowHeight(i);
    return QRect(edges[column], y, edges[column + 1] - edges[column], rowHeight(row));
}

void StatementTable::mouseReleaseEvent(QMouseEvent* event) {
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).link && cellRect(i, 0).contains(event->position().toPoint())) {
            Q_EMIT linkTapped(i);
            return;
        }
    QWidget::mouseReleaseEvent(event);
}

void StatementTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    const QColor line = light ? withOpacity(inkColor(), 0.1) : withOpacity(QColor(Qt::white), 0.5);
    const int width = this->width() - 1;
    const QList<int> edges = columnEdges();
    int y = 0;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const StatementTableRow& row = m_rows.at(i);
        const int h = rowHeight(i);
        const QRect band(0, y, width, h);
        if (row.fill) {
            if (row.roundedBottom) {
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);  // the two shapes overlap: fill their union
                path.addRoundedRect(QRectF(band), 10, 10);
                // Squares off the upper half, so only the bottom corners stay round.
                path.addRect(QRectF(band.x(), band.y(), band.width(), h / 2.0));
                p.fillPath(path, *row.fill);
            } else {
                p.fillRect(band, *row.fill);
            }
        }
        // A row with fewer cells than columns leaves the rest blank; surplus cells aren't drawn.
        for (qsizetype c = 0; c + 1 < edges.size() && c < row.cells.size(); ++c) {
            QFont font = appFont(row.size, row.weight);
            font.setUnderline(row.link && c == 0);
            p.setFont(font);
            // The link colour goes before the cell's own ink, and a short `inks` list falls back
            // to the theme's.
            p.setPen(row.link && c == 0 ? ThemeHelper::primaryColor() : row.inks.value(c).value_or(inkColor()));
            const QRect cell = QRect(edges[c], y, edges[c + 1] - edges[c], h).adjusted(8, 0, -8, 0);
            const Qt::Alignment align = m_alignments.value(c, Qt::AlignLeft) | Qt::AlignVCenter;
            p.drawText(cell, int(align), p.fontMetrics().elidedText(row.cells.at(c), Qt::ElideRight, cell.width()));
        }
        y += h;
    }
    // The rules: along the top and bottom, between the rows and between the columns.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drawn after the rows, so that no fill covers a rule.
    p.setPen(QPen(line, 1));
    int at = 0;
    p.drawLine(0, 0, width, 0);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        at += rowHeight(i);
        p.drawLine(0, at, width, at);
    }
    for (int x : edges) p.drawLine(x, 0, x, at);
}

}  // namespace kemora
