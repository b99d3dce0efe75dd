// The restaurant orders screen ("/orders"): the "Orders" and "Kot" tabs over the order page and the
// kitchen ticket page, large (from 1366), medium (the large layout with two-column pages) and small
// (under 768). Every view reads and calls the registered OrdersController and keeps no state.
#pragma once

#include "app/widgets/lazy_card_grid.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace kemora {
class OrdersController;
}

namespace kemora::orders {

class TabBarButton;

class OrdersView : public QWidget {
    Q_OBJECT
public:
    explicit OrdersView(QWidget* parent = nullptr);
};

// The pages under the two main tabs for one screen size, each behind its permission gate:
// "View Orders" for the order page, "View Kot" for the ticket page (with a back arrow on the small
// screen's ticket gate only).
enum class OrdersScreenSize { large, medium, small };
QList<QWidget*> ordersScreenPages(OrdersScreenSize size);

// Large and medium windows: tabs, "POS" and "Refresh" in one bar, the page of the selected tab.
class OrderLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit OrderLargeScreenView(bool medium, QWidget* parent = nullptr);
    // "POS" and "Refresh" (with its caption).
    QWidget* topButtons();

private:
    OrdersController* m_c;
};

class OrdersSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit OrdersSmallScreenView(QWidget* parent = nullptr);

private:
    OrdersController* m_c;
};

// The order page: large layout (segmented tabs, 3 columns) from 768, else the small one.
class OrderPageView : public QWidget {
    Q_OBJECT
public:
    OrderPageView(bool oneColumn, bool twoColumn, QWidget* parent = nullptr);
};

// A page of orders or tickets shown as cards in a lazy grid, which each layout builds with the card
// it shows.
class OrdersCardPage : public QWidget {
    Q_OBJECT
public:
    kemora::LazyCardGrid* cards() const { return m_cards; }

protected:
    explicit OrdersCardPage(QWidget* parent);
    OrdersController* m_c;
    kemora::LazyCardGrid* m_cards = nullptr;
};

class OrderPageLargeView : public OrdersCardPage {
    Q_OBJECT
public:
    OrderPageLargeView(bool oneColumn, bool twoColumn, QWidget* parent = nullptr);

private:
    void showCards();
};

class OrderPageSmallView : public OrdersCardPage {
    Q_OBJECT
public:
    OrderPageSmallView(bool oneColumn, bool twoColumn, QWidget* parent = nullptr);

private:
    void showCards();
};

// The ticket page: large layout (with the search) from 768, else the small one.
class KotView : public QWidget {
    Q_OBJECT
public:
    KotView(bool oneColumn, bool twoColumn, QWidget* parent = nullptr);
};

class KotLargeScreenView : public OrdersCardPage {
    Q_OBJECT
public:
    KotLargeScreenView(bool oneColumn, bool twoColumn, QWidget* parent = nullptr);

private:
    void showCards();
    bool m_oneColumn;
};

class KotSmallScreenView : public OrdersCardPage {
    Q_OBJECT
public:
    KotSmallScreenView(bool oneColumn, bool twoColumn, QWidget* parent = nullptr);

private:
    void showCards();
    bool m_oneColumn;
};

// The registered orders controller (registered when missing).
OrdersController* ordersController();

}  // namespace kemora::orders
