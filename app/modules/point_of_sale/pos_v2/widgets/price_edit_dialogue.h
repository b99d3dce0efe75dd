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

// The line editor. `Form::sheet` is the small window's bottom sheet: as wide as the window, the
// quantity titled "Qty", MRP focused first, the summary following the sale price as it is typed,
// no arrow-key steps.
class PriceEditDialogue : public QWidget {
    Q_OBJECT
public:
    enum class Form { dialog, sheet };
    PriceEditDialogue(PosV2Controller* controller, int index, QWidget* parent = nullptr, Form form = Form::dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshSummary();
    PosV2Controller* m_c;
    int m_index;
    Form m_form;
    QLineEdit* m_first = nullptr;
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

// Opens the line editor of line `index`: the bottom sheet in a small window, else the dialog;
// however it closes, the line is recomputed.
QCoro::Task<> openPriceEditor(PosV2Controller* controller, int index);
// The line editor as a bottom sheet that a click outside does not close (Escape still leaves it).
QCoro::Task<> priceEditingBottomSheet(PosV2Controller* controller, int index);
QCoro::Task<> openDiscountDialogue(PosV2Controller* controller);

// The save-order dialog: order type and the four order actions.
class SaveOrderDialogueView : public QWidget {
    Q_OBJECT
public:
    explicit SaveOrderDialogueView(PosV2Controller* controller, QWidget* parent = nullptr);
};
QCoro::Task<> openSaveOrderDialogue(PosV2Controller* controller);

}  // namespace kemora::pos_v2
