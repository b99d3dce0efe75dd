// The cards of the restaurant orders screen: an order card (`OrderDetailsCard`, and
// `OrderDetailsCardSmall` on small windows) with its four actions, a kitchen ticket card
// (`KotDetailsCard`, `KotDetailsCardSmall`) with "Cancel" and "Food is ready", and the
// "Orders" / "Kot" tab (`TabBarButton`). Cards hold no state: they are rebuilt from the controller's
// lists. Each card has one height, so that the screen's grid builds only the cards in view; a long
// item list scrolls inside its card.
#pragma once

#include "app/data/models/order_model.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace kemora {
class OrdersController;
}

namespace kemora::orders {

// ---- texts the cards show ------------------------------------------------------------------------

// "Dine In - T1, T2" for a dine-in order with tables, else the type alone ("" without one).
QString orderTypeLine(const OrderModel& order);
// "hh:mm a" of the order's date; "N/A" without one.
QString orderTimeText(const OrderModel& order);
// A quantity's plain decimal text with at least one decimal: 3 → "3.0", 1.5 → "1.5".
QString quantityText(double quantity);
// Whether the order carries its sale as an object with an "_id" (a plain id text is no invoice).
bool orderHasInvoice(const OrderModel& order);
// The action bar is shown only when "isCanceled" is present and false.
bool orderShowsActions(const OrderModel& order);
// The action captions of an order card, in order.
QStringList orderActionTitles(const OrderModel& order);
// The name of a user, "N/A" without one.
QString userNameOrNa(const Box<UserModel>& user);
// The "_id" of a user, "" without one.
QString userIdOf(const Box<UserModel>& user);

enum class KotStatus { cancelled, completed, pending };
// Cancelled before completed before pending.
KotStatus kotStatus(const KotModel& kot);
// "<kotNo>/<orderNo>", each "N/A" when missing.
QString kotNumberLine(const KotModel& kot);
// The first header cell: the tables (when the ticket's order has a table list), then the order type in capitals.
QStringList kotPlaceLines(const KotModel& kot);

// ---- widgets --------------------------------------------------------------------------------------

class OrderDetailsCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLargeHeight = 410;
    static constexpr int kSmallHeight = 440;
    // `small`: the small layout (the chips on their own line, smaller texts, square look).
    OrderDetailsCard(const OrderModel& order, OrdersController* controller, bool small = false,
                     QWidget* parent = nullptr);

    // What the four actions do (the buttons call these).
    void printKot();
    void complete();
    void openInvoice();
    void printInvoice();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OrderModel m_order;
    OrdersController* m_controller;
    bool m_small;
};

class OrderDetailsCardSmall : public OrderDetailsCard {
    Q_OBJECT
public:
    OrderDetailsCardSmall(const OrderModel& order, OrdersController* controller, QWidget* parent = nullptr)
        : OrderDetailsCard(order, controller, true, parent) {}
};

class KotDetailsCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 340;
    static constexpr int kCompactHeight = 290;
    static constexpr int kSmallHeight = 350;
    static int heightFor(bool compact, bool small);
    // `compact`: the one-column flag of the ticket page; `small`: the small card's look.
    KotDetailsCard(const KotModel& kot, bool compact, bool small = false, QWidget* parent = nullptr);

    void cancel();
    void foodIsReady();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KotModel m_kot;
    bool m_small;
};

class KotDetailsCardSmall : public KotDetailsCard {
    Q_OBJECT
public:
    KotDetailsCardSmall(const KotModel& kot, bool compact, QWidget* parent = nullptr)
        : KotDetailsCard(kot, compact, true, parent) {}
};

// One tab of the "Orders" / "Kot" switch: 120 wide, a bottom border 3 thick in `color`; selected
// when `color` is the theme's primary colour (tinted background, title in that colour).
class TabBarButton : public QAbstractButton {
    Q_OBJECT
public:
    TabBarButton(const QString& title, const QColor& color, QWidget* parent = nullptr);
    bool isSelectedTab() const;
    void setColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

}  // namespace kemora::orders
