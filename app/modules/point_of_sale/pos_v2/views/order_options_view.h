// The order side of the touch point of sale: the order options panel with its "Table", "Customer"
// and "Staff" tabs, the table panel, the staff panel, and the payment screen's order tab (order
// type, the options panel, the four order actions). They read and drive the screen's controller;
// the options panel keeps only its selected tab.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

// One expanding tile per table group; a tap on a table puts it in or out of the order.
class TableView : public QWidget {
    Q_OBJECT
public:
    explicit TableView(PosV2Controller* controller, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    int columnsForWidth() const;
    PosV2Controller* m_c;
    QVBoxLayout* m_groups = nullptr;
    int m_columns = 0;
    qsizetype m_groupCount = -1;
};

// The service staff member of the order.
class StaffView : public QWidget {
    Q_OBJECT
public:
    explicit StaffView(PosV2Controller* controller, QWidget* parent = nullptr);
};

// Three tabs over one scrolling page; it opens on "Table". `customerView` builds the "Customer" page
// (a layout passes its own; none gives the phone, name and e-mail panel).
class OrderOptionsView : public QWidget {
    Q_OBJECT
public:
    OrderOptionsView(PosV2Controller* controller, std::function<QWidget*()> customerView = {},
                     QWidget* parent = nullptr);
    int selectedTab() const { return m_selected; }
    void selectTab(int index);

private:
    PosV2Controller* m_c;
    std::function<QWidget*()> m_customerView;
    QList<QPushButton*> m_tabs;
    QVBoxLayout* m_page = nullptr;
    int m_selected = -1;
};

// The payment screen's order tab: order type, the order options, "Save" ["Update"], "KOT",
// "Save & Bill" ["Update & Bill"], "KOT & Bill".
class OrderMode : public QWidget {
    Q_OBJECT
public:
    explicit OrderMode(PosV2Controller* controller, QWidget* parent = nullptr);
};

// The "Order Type" buttons: the chosen one filled with the primary colour.
QWidget* orderTypeButtons(PosV2Controller* controller);

// The order's four saves, "orderSave", "orderKot", "orderBill" and "orderKotBill": "Save" ["Update"],
// "KOT", "Save & <bill>" ["Update & <bill>"] and "KOT & <bill>", each running the order's save with
// its KOT and bill; at least 44 high. The caller lays them out.
QList<QPushButton*> orderSaveButtons(PosV2Controller* controller, const QString& bill);

}  // namespace kemora::pos_v2
