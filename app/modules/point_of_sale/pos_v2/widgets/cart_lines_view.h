// The cart of the touch point of sale on wide windows, drawn as an item view: a model of the cart's
// lines and a delegate that paints a line (number, name and purchase cost when shown, minus,
// quantity and plus, unit price, line total and remove). Adding a line to a long cart lays out and
// paints that line only; the rows above keep their measured heights and are moved, not drawn.
// The taps go to the same controller calls the line tiles made.
#pragma once

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QHash>
#include <QStyledItemDelegate>
#include <functional>
#include <utility>

class QLineEdit;

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

// One row per line of the controller's cart, following the cart's row notices (an added line is one
// inserted row, an edited line one changed row).
class V2CartLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::DisplayRole,
        QuantityRole = Qt::UserRole + 1,
        UnitPriceRole,
        SubTotalRole,
        PurchaseCostRole,  // the currency symbol and the cost; empty while the purchase cost is hidden
        PriceTextRole,     // the currency symbol and the unit price
    };
    explicit V2CartLinesModel(PosV2Controller* controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    PosV2Controller* m_c;
    int m_rows = 0;
};

// The parts of a drawn line a tap can fall on.
enum class V2CartLinePart { none, line, minus, plus, remove, quantity };

// Paints a line as the tile drew it and tells which part a point falls on. A line's height (its name
// wrapped in its column) is measured once per text and width.
class V2CartLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using TapHandler = std::function<void(int row, V2CartLinePart part)>;
    V2CartLineDelegate(TapHandler onTap, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where `part` of the line drawn in `rect` lies.
    QRect partRect(const QRect& rect, const QFont& font, const QModelIndex& index, V2CartLinePart part) const;
    V2CartLinePart partAt(const QRect& rect, const QFont& font, const QModelIndex& index, const QPoint& point) const;
    // Lines measured since the delegate was made.
    int linesMeasured() const { return m_measured; }
    // The width the lines are laid out in (the view's viewport).
    void setLineWidth(int width);
    int lineWidth() const { return m_width; }
    // Large windows: the leading mark, the larger price and wider gaps between the cards.
    void setLarge(bool large);
    bool large() const { return m_large; }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    struct Parts;
    Parts layout(const QRect& rect, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int nameHeight(const QFont& font, const QString& name, int width) const;
    int nameWidth(int lineWidth) const;
    int lowerRowHeight(const QFont& font, bool cost) const;

    TapHandler m_onTap;
    int m_width = 0;
    bool m_large = false;
    mutable QHash<std::pair<QString, int>, int> m_heights;  // name height by name and column width, in m_heightsFont
    mutable QFont m_heightsFont;
    mutable int m_measured = 0;
    QPersistentModelIndex m_pressedIndex;
    V2CartLinePart m_pressedPart = V2CartLinePart::none;
};

// The lines one under another, as wide as the view, scrolled by the pixel. The view keeps each line's
// height and top: a line added at the end is measured and painted alone, and the rows above it are
// not placed again; a changed line is measured again and painted with the lines it moves.
class V2CartLinesView : public QAbstractItemView {
    Q_OBJECT
public:
    explicit V2CartLinesView(PosV2Controller* controller, QWidget* parent = nullptr);

    V2CartLinesModel* lines() const { return m_model; }
    V2CartLineDelegate* lineDelegate() const { return m_delegate; }
    // Where `part` of line `row` is drawn, in the viewport's coordinates (empty when there is none).
    QRect partRect(int row, V2CartLinePart part) const;
    // The quantity field of line `row`, opened for typing (a tap on the quantity opens it).
    void editQuantity(int row);
    QLineEdit* quantityField() const { return m_quantity; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles = {}) override;

private:
    int measure(int row) const;
    void closeQuantity();
    // The tops from line `from` on, after heights changed there; the lines from there are painted.
    void placeFrom(int from);
    int contentHeight() const { return m_tops.isEmpty() ? 0 : m_tops.last() + m_heights.last(); }

    PosV2Controller* m_c = nullptr;
    V2CartLinesModel* m_model;
    V2CartLineDelegate* m_delegate;
    QLineEdit* m_quantity = nullptr;
    int m_editedRow = -1;
    QList<int> m_heights;
    QList<int> m_tops;
};

}  // namespace kemora::pos_v2
