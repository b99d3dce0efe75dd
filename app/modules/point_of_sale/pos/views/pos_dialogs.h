// The dialogs that end a keyboard sale: "Bill To" (the customer's details, found by phone), "Quick
// Sale" (the sale's remaining details and the one-key payments) and "Payments Entry" (split payments).
// Each is a view of PosController and holds no state of its own.
#pragma once

#include <QWidget>

class QLabel;

namespace kemora {
class PosController;
}

namespace kemora::pos {

class CustomerDialog : public QWidget {
    Q_OBJECT
public:
    CustomerDialog(PosController* controller, bool small, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_first = nullptr;
};

class PosPaymentView : public QWidget {
    Q_OBJECT
public:
    explicit PosPaymentView(PosController* controller, QWidget* parent = nullptr);

private:
    void redrawSummary();
    PosController* m_c;
    QLabel* m_summary = nullptr;
};

class SalePaymentLinesView : public QWidget {
    Q_OBJECT
public:
    explicit SalePaymentLinesView(PosController* controller, QWidget* parent = nullptr);

private:
    void rebuild();
    PosController* m_c;
    QWidget* m_table = nullptr;
    QLabel* m_usable = nullptr;
    QLabel* m_used = nullptr;
    QLabel* m_change = nullptr;
};

// A field under its bold caption, the caption with the orange mark of a required field when
// `required`: the till's header and its dialogs lay their fields out so.
QVBoxLayout* posTitled(const QString& title, QWidget* field, bool required = false);

// Open the dialogs over the window, as the save steps ask.
void openCustomerDialog(PosController* controller);
void openPaymentView(PosController* controller);
void openPaymentLines(PosController* controller);

}  // namespace kemora::pos
