// The line editor (MRP, sale price, quantity, discount, note) and the bill discount dialog of the
// touch point of sale. Both edit the controller's texts directly and hold nothing of their own.
#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace kemora {
class PosV2Controller;
}

namespace kemora::pos_v2 {

class PriceEditDialogue : public QWidget {
    Q_OBJECT
public:
    PriceEditDialogue(PosV2Controller* controller, int index, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshSummary();
    PosV2Controller* m_c;
    int m_index;
    QList<QLineEdit*> m_fields;
    QLabel* m_before = nullptr;
    QLabel* m_discount = nullptr;
    QLabel* m_after = nullptr;
};

class DiscountDialogue : public QWidget {
    Q_OBJECT
public:
    explicit DiscountDialogue(PosV2Controller* controller, QWidget* parent = nullptr);

private:
    void refreshSummary();
    PosV2Controller* m_c;
    QLabel* m_summary = nullptr;
};

// Opens the line editor of line `index`; however it closes, the line is recomputed.
QCoro::Task<> openPriceEditor(PosV2Controller* controller, int index);
QCoro::Task<> openDiscountDialogue(PosV2Controller* controller);

// The save-order dialog: order type and the four order actions.
class SaveOrderDialogueView : public QWidget {
    Q_OBJECT
public:
    explicit SaveOrderDialogueView(PosV2Controller* controller, QWidget* parent = nullptr);
};
QCoro::Task<> openSaveOrderDialogue(PosV2Controller* controller);

}  // namespace kemora::pos_v2
