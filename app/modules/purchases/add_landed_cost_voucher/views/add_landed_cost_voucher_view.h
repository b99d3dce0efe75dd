// The landed cost voucher form's page ("/add-landed-cost-voucher"): from 768 wide one scrolling page
// of four cards (the header, the purchases, their items, the charges) with Cancel and Save; below
// it the notice that the form needs a wider window.
#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

namespace kemora {
class AddLandedCostVoucherController;
}  // namespace kemora

namespace kemora::add_landed_cost_voucher {

// The form's controller with its closing after a save: what the binding builds, and what a test opens.
AddLandedCostVoucherController* newAddLandedCostVoucherController();

class AddLandedCostVoucherView : public QWidget {
    Q_OBJECT
public:
    explicit AddLandedCostVoucherView(QWidget* parent = nullptr);
};

class AddLandedCostVoucherLargeView : public QWidget {
    Q_OBJECT
public:
    explicit AddLandedCostVoucherLargeView(QWidget* parent = nullptr);

private:
    QWidget* headerCard();
    QWidget* purchasesCard();
    QWidget* itemsCard();
    QWidget* chargesCard();
    // The three tables and their totals, drawn again when the voucher changes.
    void redraw();

    AddLandedCostVoucherController* m_c;
    QGridLayout* m_purchases = nullptr;
    QGridLayout* m_items = nullptr;
    QGridLayout* m_charges = nullptr;
    QLabel* m_purchaseTotal = nullptr;
    QLabel* m_itemTotal = nullptr;
    QLabel* m_chargeTotal = nullptr;
};

class AddLandedCostVoucherSmallView : public QWidget {
    Q_OBJECT
public:
    explicit AddLandedCostVoucherSmallView(QWidget* parent = nullptr);
};

// The figures as the form writes them: exactly two places; and short (5, 2.5, 2.57).
QString twoDecimals(double value);
QString shortDecimals(double value);

}  // namespace kemora::add_landed_cost_voucher
