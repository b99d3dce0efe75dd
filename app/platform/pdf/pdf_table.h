// Tables of the layout layer: flex-weighted columns, decorated rows, grid lines, splitting between rows.
#pragma once

#include "app/platform/pdf/pdf_elements.h"

#include <functional>

namespace kemora::pdf {

// A row's own decoration: a background and side lines, drawn around the whole row or around each of
// its cells.
struct RowDecoration {
    std::optional<QColor> fill;
    Borders sides;
    bool aroundEachCell = false;
};

struct TableRow {
    std::vector<ElementPtr> cells;  // fewer cells than columns leave the last columns empty
    RowDecoration decoration;
    std::optional<double> height;  // a fixed height (an empty filler row); else the tallest cell

    TableRow& add(ElementPtr e) {
        // A row's cells in one allocation rather than four as the vector grows: a long table builds
        // its rows twice (measured, then painted).
        if (cells.empty()) cells.reserve(8);
        cells.push_back(std::move(e));
        return *this;
    }
};

// The table's own lines: the four outer edges and the lines between rows and between columns.
struct TableBorder {
    BorderSide left, top, right, bottom, horizontalInside, verticalInside;
    static TableBorder all(QColor color = Qt::black, double width = 1) {
        const BorderSide s{true, width, color};
        return {s, s, s, s, s, s};
    }
    static TableBorder none() { return {}; }
};

// Columns share the width offered in proportion to their weights; each cell is laid out at its
// column's width, rows are as tall as their tallest cell and cells are centred vertically.
class Table final : public Element {
public:
    std::vector<double> columnWeights;
    std::vector<TableRow> rows;
    TableBorder border;

    TableRow& addRow() { return rows.emplace_back(); }
    // Rows built on demand, after `rows`: row `index` (from 0) is built when the table is measured and
    // again when it is painted, then dropped, so that a long report does not hold all its rows at once.
    // The builder may run on a worker thread: it must own its data.
    void setRowSource(int count, std::function<TableRow(int index)> build);
    int rowCount() const;
    int columnCount() const;
    const std::vector<double>& columnWidths() const { return m_columnWidths; }
    const std::vector<double>& rowHeights() const { return m_rowHeights; }

    // Paints rows [first, last) with row `first` at `at`; the page flow uses it to split a table.
    void paintRows(PaintContext& ctx, QPointF at, int first, int last) const;
    // Drops the cells of rows [first, last) once they are printed for good (a document being written).
    void releaseRows(int first, int last);

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    // Row `i` of the whole table: a stored row, or one built from the source into `scratch`.
    const TableRow& rowAt(int i, TableRow& scratch) const;
    void layoutCells(const TableRow& r) const;

    std::vector<double> m_columnWidths, m_rowHeights;
    int m_sourceCount = 0;
    std::function<TableRow(int)> m_source;
};

}  // namespace kemora::pdf
