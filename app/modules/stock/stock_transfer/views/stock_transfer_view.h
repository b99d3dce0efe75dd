// The stock transfers at "/stock-transfer" (behind "View All Stock Transfers"): the grid paged on the
// client from 768 wide, the cards below; and the transfer form, a page of its own.
#pragma once

#include "app/modules/stock/kit/widgets/stock_form_parts.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace kemora {
class AddStockTransferController;
enum class TransferLineText : int;
class StockTransferController;
}  // namespace kemora

namespace kemora::stock_transfer {

class StockTransferView : public QWidget {
    Q_OBJECT
public:
    explicit StockTransferView(QWidget* parent = nullptr);
};

// The lines of one transfer's card: voucher number, places, date, quantity and amount.
QStringList transferCardLines(const QString& voucherNo, const QString& from, const QString& to, const QString& date,
                              double qty, const QString& currency, double amount);

// "Add Stock Transfer" or "Edit Stock Transfer": opened with [true, the transfer] to edit.
class AddStockTransferView : public stock_kit::LinesFormPage {
    Q_OBJECT
public:
    explicit AddStockTransferView(QVariant arguments = {}, QWidget* parent = nullptr);
    ~AddStockTransferView() override;
    AddStockTransferController* controller() const { return m_c; }

private:
    void buildForm(QWidget* page);
    void rebuildLines();
    QLineEdit* cell(int row, int column, bool entry, int index, TransferLineText line, const QString& focusKey,
                    const QString& hint, bool editable);
    QPointer<AddStockTransferController> m_c;
    QWidget* m_lines = nullptr;
    QGridLayout* m_grid = nullptr;
};

// The controllers with their dialogs: the list opening the form, the form its batch picker and
// its closing. What the binding and the form's page build.
StockTransferController* newStockTransferController();
AddStockTransferController* newAddStockTransferController();

}  // namespace kemora::stock_transfer
