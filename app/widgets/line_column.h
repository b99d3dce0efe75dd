// A column of line rows (a form's table of lines) stacked at their own heights and placed by the
// column itself: a row inserted places itself and moves the rows below it, and the column grows, so
// the rows above are neither laid out nor painted again (a box layout sets every row's geometry, and
// spreads its rounding over them, at each add). The rows keep the order they were given for the
// focus chain, as under a layout.
#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QWidget>

namespace kemora {

class LineColumn : public QWidget {
public:
    // `spacing` between rows; below 0, the style's vertical spacing.
    explicit LineColumn(QMargins margins, int spacing = -1);

    int count() const { return int(m_rows.size()); }
    QWidget* at(int i) const { return m_rows.value(i); }

    void insert(int index, QWidget* row);
    // The height `rows` add once inserted (their own heights and the gaps), measured as insert
    // measures them; they become the column's children, not yet shown.
    int heightFor(const QList<QWidget*>& rows);
    // Makes the column `room` taller at once, ahead of the rows that will take the room: a scroll
    // area round it can then scroll to where they will stand while nothing in view waits for a paint,
    // and it moves the pixels on screen instead of painting every row in view again (a pending paint
    // under the pixels forbids the move). The inserts that fill the room use it up.
    void reserve(int room);
    // Takes the rows from `index` on away (hidden at once, deleted by the loop: a row's own button
    // may be what asked) and moves what is below up.
    void removeFrom(int index, int count);
    // Empties the column; the old rows are hidden at once, or they would be painted over the new ones
    // until the loop deletes them.
    void clear();

    QSize sizeHint() const override { return m_placed; }
    QSize minimumSizeHint() const override { return m_placed; }

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int innerWidth() const;
    static int rowHeight(QWidget* row, int width);
    int rowWidth(QWidget* row) const;
    int spacing() const;
    // Sets the geometry of the rows from `from` down, each below the one before, and the column's
    // height to hold them.
    void place(int from);

    QMargins m_margins;
    int m_spacing;
    QList<QWidget*> m_rows;
    QList<int> m_heights;
    int m_width = 0;     // the widest row's least width, with the margins
    QSize m_placed;      // what the rows placed take
    int m_reserved = 0;  // the least height while reserved room waits for its rows; 0 without
};

}  // namespace kemora
