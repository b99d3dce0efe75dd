// Tables of the layout layer: flex-weighted columns, decorated rows, grid lines, splitting between rows.
#pragma once

#include "app/platform/pdf/pdf_elements.h"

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
    int columnCount() const;
    const std::vector<double>& columnWidths() const { return m_columnWidths; }
    const std::vector<double>& rowHeights() const { return m_rowHeights; }

    // Paints rows [first, last) with row `first` at `at`; the page flow uses it to split a table.
    void paintRows(PaintContext& ctx, QPointF at, int first, int last) const;

protected:
    QSizeF doLayout(const Constraints& c) override;
    void doPaint(PaintContext& ctx, QPointF at) const override;

private:
    std::vector<double> m_columnWidths, m_rowHeights;
};

}  // namespace kemora::pdf
