// Inside a DataGrid: the title row with its filter editors, the footer strip and the cell painter.
#pragma once

#include "app/platform/grid/grid_types.h"
#include "app/widgets/data_grid/grid_style.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QSet>
#include <QStaticText>
#include <QStyledItemDelegate>

class QTableView;

class QLineEdit;

namespace kemora {

class DataGrid;

// Column titles with the sort arrow, and under them (when on) one filter editor per column.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(const GridStyle* style, QWidget* parent = nullptr);
    void setFilterRowVisible(bool on);
    void setSortShown(int logical, SortDirection direction);
    void setFilterText(int logical, const QString& text);
    void setFilterType(int logical, GridFilterType type);
    // Columns that take no filter: the filter row leaves their place empty.
    void setUnfilterable(QSet<int> logicals);
    // Columns whose title cannot be dragged to another place (the row-menu columns).
    void setFixedSections(QSet<int> logicals) { m_fixed = std::move(logicals); }
    GridFilterType filterType(int logical) const { return m_types.value(logical, GridFilterType::contains); }
    QLineEdit* filterEditor(int logical);
    bool hasFilterEditor(int logical) const { return m_editors.contains(logical); }
    // The filter row's sheet on the titles' viewport, cheapest before the header has its model (at
    // the first box otherwise); true when it was not there yet.
    bool prepareFilterSheet();
    QSize sizeHint() const override;
    void reset() override;
    void updateEditors();
    // At most `count` filter boxes made a turn (0: all at once), each later few in the turn after
    // the row has painted the last ones; the row keeps its height meanwhile. A box asked for by
    // filterEditor() is made at once all the same.
    void setEditorsPerTurn(int count);
    // Boxes of the shown filter row not made yet.
    bool editorsPending() const { return m_editorsPending; }

Q_SIGNALS:
    void editorsMade();  // the last of the pending boxes made
    void filterEdited(int logical, kemora::GridFilterType type, const QString& text);
    void titleClicked(int logical);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    const GridStyle* m_style;
    bool m_filterRow = false;
    int m_sortColumn = -1;
    SortDirection m_sortDirection = SortDirection::none;
    QHash<int, QLineEdit*> m_editors;
    // The titles the header shows (text and alignment of each section), as at the last reset.
    QList<std::pair<QString, int>> titles() const;
    QList<std::pair<QString, int>> m_titles;
    void nextEditors();
    int m_editorsPerTurn = 0;
    int m_editorBudget = 0;  // boxes that may still be made in this turn
    bool m_editorsPending = false;
    bool m_nextQueued = false;
    QIcon m_filterIcon;  // the filter sign of every box, in m_filterIconColor
    QColor m_filterIconColor;
    QSet<int> m_unfilterable;
    QSet<int> m_fixed;
    QHash<int, GridFilterType> m_types;
    QPoint m_pressAt;
    bool m_pressInTitle = false;
};

// The footer row of one pane: each column's text or sum under its section.
class GridFooterStrip : public QWidget {
    Q_OBJECT
public:
    GridFooterStrip(const DataGrid* grid, QHeaderView* header, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DataGrid* m_grid;
    QHeaderView* m_header;
};

// Cells: padding, alignment, the column's own painter, tinted rows and the row check box.
//
// A cell's text is elided to its width and laid out once (QStaticText), then drawn from that: the
// eliding and shaping were most of a repaint of the grid. The texts of the cells in view can be laid
// out ahead, a slice at a time (prepareShownCells), so that the paint after a new page only draws.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(const DataGrid* grid, QTableView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    static QRect checkRect(const QRect& cell, int padding);
    // The view's property that is true while the click now ending toggled a row's tick box: the view
    // emits `clicked` for it all the same, and the grid takes it for no tap on the row.
    static constexpr const char* kTickClick = "kemoraTickClick";

    // Lays out the texts of the cells the view shows at its present size and scroll, until
    // `deadline`; true once every one is.
    bool prepareShownCells(const QDeadlineTimer& deadline) const;
    // Lays out ahead the texts of the rows to come (`rows`, shown in this order from the top) in the
    // cells this view will show with its columns `widths` wide (by column), until `deadline`; true
    // once every one is. `fresh` starts them over.
    bool prepareCellsOf(const QList<GridRow>& rows, const QList<int>& widths, bool fresh,
                        const QDeadlineTimer& deadline) const;
    // A new list is shown: the texts laid out so far go (those of the rows before it are of no more
    // use), and the ones laid out ahead for it take their place when `prepared` (the rows shown are
    // those prepareCellsOf went through) and the cell font is still theirs.
    void renewCellTexts(bool prepared) const;

private:
    struct CellText {
        QStaticText laidOut;
        qreal advance = 0;  // the elided text's width, for its alignment
        qreal height = 0;   // its line's height
    };
    // The text of a cell `width` wide, elided and laid out in the cell font as the view's painter holds it.
    const CellText& cellText(const QString& text, int width) const;
    CellText layOut(const QString& text, int width) const;
    const QFont& textFont() const;
    // The cell's own rectangle for its text (padding, the check box), as paint() places it.
    QRect textRect(const QRect& cell, int column) const;
    // Whether a text is drawn from a laid-out copy: one line, in a left-to-right view.
    bool drawsLaidOut(const QString& text) const;

    const DataGrid* m_grid;
    QTableView* m_view;
    mutable QHash<std::pair<QString, int>, CellText> m_texts;
    // Laid out ahead for the rows to come: the texts, the font they were laid out in, how far the
    // walk over the cells in view has gone, and whether it is through.
    mutable QHash<std::pair<QString, int>, CellText> m_nextTexts;
    mutable QFont m_nextFont;
    mutable qsizetype m_nextAt = 0;
    mutable bool m_nextDone = false;
    mutable QFont m_textFont;  // the cell font as resolved on the view's viewport
    mutable bool m_textFontKnown = false;
};

}  // namespace kemora
