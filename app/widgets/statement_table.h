// The ruled table of the account statements (trial balance, balance sheet): columns in fixed
// proportions, one line of text a cell padded by 8, thin lines between all rows and columns, rows
// shaded as the statement asks. Painted in one widget, so a statement of hundreds of accounts is
// one widget, not hundreds.
#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace kemora {

struct StatementTableRow {
    QStringList cells;
    std::optional<QColor> fill;
    double size = 13;
    int weight = 400;
    bool roundedBottom = false;         // the total row closes the table with rounded corners
    QList<std::optional<QColor>> inks;  // a cell's own text colour; none: the theme's ink
    bool link = false;                  // the first cell is drawn as a link and can be tapped
};

class StatementTable : public QWidget {
    Q_OBJECT
public:
    StatementTable(QList<int> weights, QList<Qt::Alignment> alignments, QWidget* parent = nullptr);

    void setRows(QList<StatementTableRow> rows);
    const QList<StatementTableRow>& rows() const { return m_rows; }
    // The texts of row `index`, for tests and accessibility.
    QStringList rowTexts(qsizetype index) const { return m_rows.value(index).cells; }
    int rowHeight(qsizetype index) const;
    // The area of cell (row, column) in the widget.
    QRect cellRect(qsizetype row, int column) const;

Q_SIGNALS:
    // A tap on the first cell of a link row.
    void linkTapped(qsizetype row);

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<int> columnEdges() const;

    QList<int> m_weights;
    QList<Qt::Alignment> m_alignments;
    QList<StatementTableRow> m_rows;
};

}  // namespace kemora
