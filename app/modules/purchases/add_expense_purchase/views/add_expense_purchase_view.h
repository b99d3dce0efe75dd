// The expense purchase form's page ("/add-expense-purchase"): the permission gate and the switch
// between the keyboard layout (from 768 wide) and the touch layout below it.
#pragma once

#include "app/widgets/form_pieces.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace kemora {
class AddExpensePurchaseController;
}  // namespace kemora

namespace kemora::add_expense_purchase {

// The form's controller with its project split, payment dialog and page, their closing, the confirm
// sheet and the scanner: what the binding builds, and what a test opens.
AddExpensePurchaseController* newAddExpensePurchaseController();

class AddExpensePurchaseView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpensePurchaseView(QWidget* parent = nullptr);
};

class AddExpensePurchaseLargescreenView : public ArrowFocusForm {
    Q_OBJECT
public:
    explicit AddExpensePurchaseLargescreenView(QWidget* parent = nullptr);
    // The rows of the line table, the entry row included.
    int rowCount() const;

private:
    QWidget* buildHeader();
    QWidget* buildAdjustments();
    QWidget* buildRow(bool entry, int index);
    void rebuildRows();
    void finishLine(bool entry, int index);

    AddExpensePurchaseController* m_c;
    QVBoxLayout* m_rows = nullptr;
};

class AddExpensePurchaseMobileView : public QWidget {
    Q_OBJECT
public:
    explicit AddExpensePurchaseMobileView(QWidget* parent = nullptr);
    // The sheet that edits line `index`.
    static void openLineSheet(AddExpensePurchaseController* c, int index);

private:
    void rebuildTiles();
    AddExpensePurchaseController* m_c;
    QVBoxLayout* m_tiles = nullptr;
};

// The total bar of the large layout: items, tax and taxable value, the grand total and "Save".
class ExpensePurchaseTotalBar : public QWidget {
    Q_OBJECT
public:
    ExpensePurchaseTotalBar(AddExpensePurchaseController* c, QWidget* parent = nullptr);
    QString grandTotalText() const;

private:
    void redraw();
    AddExpensePurchaseController* m_c;
    QLabel* m_items;
    QLabel* m_tax;
    QLabel* m_taxable;
    QLabel* m_total;
};

}  // namespace kemora::add_expense_purchase
