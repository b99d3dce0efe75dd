// The drawing of one table: its chairs around the top and the chair labels inside it, coloured by the
// table's running orders. On the floor the icon bar below is the table's only tap target; in the
// point of sale's picker there is no bar, the whole box taps and a selected table's top is tinted.
#pragma once

#include "app/data/models/order_model.h"

#include <QSize>
#include <QWidget>
#include <functional>

class QColor;

namespace kemora {
class TablesController;
}

namespace kemora::point_of_sale_kit {

// The layout of a table by its chairs: 2, 3 and 4 sit round a 135 x 135 top in a 150 x 150 box with
// a 150-wide icon bar; 6 round a 305 x 135 top in a 320 x 150 box with a 310-wide bar. Any other
// count (or none) has an empty box: the table is neither drawn nor tappable.
struct TableGeometry {
    QSize box;
    QSize top;
    int barWidth = 0;
    bool drawn() const { return !box.isEmpty(); }
};
TableGeometry tableGeometry(std::optional<qint64> chairs);

// Chair `chair` (from 1) is taken while it is not above `runningCount`: the primary colour; a free
// bar is the primary at 20 % (0xFF989898 in the dark theme), a free label the primary at 20 %.
QColor chairColour(int chair, int runningCount, bool bar, bool dark);

class TableDrawing : public QWidget {
public:
    enum class Mode { floor, picker };
    // `onTap`: the icon bar's tap on the floor, the box's in the picker.
    TableDrawing(TableModel table, std::function<void()> onTap, QWidget* parent = nullptr);
    TableDrawing(TableModel table, Mode mode, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    const TableModel& table() const { return m_table; }
    // The same table with fresh orders (or a new name): drawn again only when what it shows changed.
    void setTable(TableModel table);
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    int runningCount() const { return int(m_table.orders.size()); }
    // Where things are drawn, in the widget's coordinates.
    QRect topRect() const;
    QRect iconBarRect() const;  // empty in the picker
    QRect boxRect() const;      // chairs and top: the picker's tap target
    Mode mode() const { return m_mode; }
    bool isSelected() const { return m_selected; }
    QRect chairRect(int chair) const;  // empty for a chair the layout has not

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint labelCentre(int chair) const;
    TableModel m_table;
    TableGeometry m_geometry;
    Mode m_mode = Mode::floor;
    bool m_selected = false;
    std::function<void()> m_onTap;
};

// One table of `floor`. A tap on the icon bar of a busy table shows its orders (the floor's dialog,
// with `isSmall`/`isMedium` for its inset); on a free one it opens the point of sale on a new order
// for the table.
QWidget* getTableWidget(const TableModel& table, bool isSmall, bool isMedium, TablesController* floor,
                        QWidget* parent = nullptr);

// The same table in the point of sale's picker: a tap anywhere on it hands back the very table drawn,
// whatever its orders; the caller says whether the order being built holds it. An unsupported chair
// count draws nothing and cannot be picked.
QWidget* getTableWidgetPOSView(const TableModel& table, std::function<void(const TableModel&)> onTableTap,
                               bool isSelected, QWidget* parent = nullptr);

}  // namespace kemora::point_of_sale_kit
