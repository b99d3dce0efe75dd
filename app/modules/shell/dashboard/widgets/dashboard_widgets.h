// The blocks the dashboard pages are built from (the titled panel and the legend row are
// house-wide: app/widgets/dashboard_panel): the summary card, the top-customer, top-product and recent-sale rows, the
// quick-access buttons and the "View all" link. Each is drawn from the values it is given; the pages rebuild them on
// change.
#pragma once

#include "app/modules/shell/dashboard/controllers/dashboard_controller.h"
#include "app/widgets/dashboard_panel.h"

#include <QAbstractButton>
#include <QFrame>
#include <functional>

namespace kemora::dashboard {

// Figures: two decimals, no grouping, no symbol.
QString dashboardFigure(double value);

// The glyphs of the dashboard's cards and buttons (our own line drawings).
enum class DashGlyph {
    sales,
    purchases,
    cashIn,
    cashOut,
    balance,
    bankIn,
    bankOut,
    payable,
    receivable,
    profit,
    cart,
    bag,
    payment,
    receipt,
    scan,
    tables,
    projects,
    repair,
    people,
    refresh,
    money
};
QPixmap dashGlyph(DashGlyph glyph, const QColor& color, int size);

class DashBoardCardV2 : public QFrame {
    Q_OBJECT
public:
    DashBoardCardV2(const QColor& color, const QString& title, const QString& value, DashGlyph icon,
                    const QString& currencySymbol, QWidget* parent = nullptr);
};

class TopCustomerWidget : public QWidget {
    Q_OBJECT
public:
    TopCustomerWidget(const TopCustomer& customer, const QColor& color, QWidget* parent = nullptr);
};

class TopProductsWidgets : public QWidget {
    Q_OBJECT
public:
    TopProductsWidgets(const TopProduct& product, const QColor& color, QWidget* parent = nullptr);
};

class RecentListTile : public QFrame {
    Q_OBJECT
public:
    RecentListTile(const QString& name, const QString& date, const QString& amount, QWidget* parent = nullptr);
};

class QuickAccessButton : public QAbstractButton {
    Q_OBJECT
public:
    QuickAccessButton(const QString& caption, DashGlyph icon, std::function<void()> action, bool small,
                      QWidget* parent = nullptr);
    int circleDiameter() const { return m_small ? 42 : 38; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DashGlyph m_icon;
    bool m_small;
};

// Two rows of five quick-access buttons; each opens its top-level page by name.
class DashboardQuickAccessOptionsWidget : public QFrame {
    Q_OBJECT
public:
    explicit DashboardQuickAccessOptionsWidget(bool small, QWidget* parent = nullptr);
    // Caption → route, in order (the voucher pages get "not an edit, no voucher, no callback").
    static QList<QPair<QString, QString>> destinations();
};

class ViewAllButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ViewAllButton(std::function<void()> onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kemora::dashboard
