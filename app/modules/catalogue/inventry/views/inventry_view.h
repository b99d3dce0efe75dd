// The product list: the page behind the "View All Products" gate, a server-paged grid with its
// pager from 768 wide, product cards paged locally below that.
#pragma once

#include "app/widgets/swap_body.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace kemora {
class DataGrid;
class InventryController;
class RowTaps;
}  // namespace kemora

namespace kemora::inventry {

// Which of a product row's action buttons a point in its cell hits: 0 details, 1 edit, 2 delete.
int actionAt(int x, int cellWidth);

class InventryView : public QWidget {
    Q_OBJECT
public:
    explicit InventryView(QWidget* parent = nullptr);
};

class InventryLargescreenView : public QWidget {
    Q_OBJECT
public:
    explicit InventryLargescreenView(QWidget* parent = nullptr);
    DataGrid* grid() const;
    // The bar's buttons never hold the window wide: the switch picks the small view below 768.
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    InventryController* m_c;
    RowTaps* m_taps = nullptr;  // the action cell's taps, on the grid shown
};

class InventryMobileView : public QWidget {
    Q_OBJECT
public:
    explicit InventryMobileView(QWidget* parent = nullptr);

private:
    void showPage();
    InventryController* m_c;
    SwapBody m_swap;
};

// One product on small screens; a tap opens its details.
class InventryCard : public QWidget {
    Q_OBJECT
public:
    InventryCard(const QString& productId, QWidget* parent = nullptr);
    QString productId() const { return m_id; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_id;
    bool m_pressed = false;  // the press was the card's: a release alone (a dialog closed over it) opens nothing
};

// The filter panel: "Search" and "Category", then "Reset" and "Filter".
void openInventryFilter(InventryController* c);
// The product detail page of `id`.
void openProductDetail(const QString& id);

}  // namespace kemora::inventry
