// The category page, pushed above the current page (it has no route name): behind the "Inventory
// Management" gate, a locally paged grid with Edit and Delete from 768 wide, tiles with Edit below.
#pragma once

#include "app/widgets/swap_body.h"

#include <QList>

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class DataGrid;
class InventryController;
class RowTaps;
}  // namespace kemora

namespace kemora::inventry {

class CategoryView : public QWidget {
    Q_OBJECT
public:
    explicit CategoryView(QWidget* parent = nullptr);
};

class CategoryLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit CategoryLargeScreenView(QWidget* parent = nullptr);
    DataGrid* grid() const;
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    InventryController* m_c;
    RowTaps* m_taps = nullptr;  // the action cell's taps, on the grid shown
};

class CategoryMobileScreenView : public QWidget {
    Q_OBJECT
public:
    explicit CategoryMobileScreenView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showList();
    // Icon buttons in a small window, labelled ones when the page is narrow inside a wider window.
    void showBarFor();
    InventryController* m_c;
    SwapBody m_swap;
    QList<QWidget*> m_iconButtons;
    QList<QWidget*> m_textButtons;
};

// The category form: a new category, or the one of `categoryId`; the list reloads when it closes
// when `reload` is set.
void openCategoryForm(InventryController* c, const QString& categoryId, bool reload = true);
// Pushes the category page above the current page.
void openCategoryPage();

}  // namespace kemora::inventry
