// The cart's screens: the lines with their steppers and totals ("/cart"), the camera scan screen
// pushed from it, and the payment page the cart's completion opens.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace kemora {
class TileSync;
}

namespace kemora {
class BarcodeScanSource;
class CartController;
}  // namespace kemora

namespace kemora::cart {

class CartView : public QWidget {
    Q_OBJECT
public:
    explicit CartView(QWidget* parent = nullptr);
    // Line cards built since the view was made (an added line builds its own card only).
    int cardsBuilt() const;

private:
    void showLines();
    void showTotals();

    CartController* m_c;
    QVBoxLayout* m_lines = nullptr;
    std::shared_ptr<TileSync> m_cards;
    QLabel* m_subTotal = nullptr;
    QLabel* m_discount = nullptr;
    QLabel* m_total = nullptr;
};

class ScanProductCartView : public QWidget {
    Q_OBJECT
public:
    explicit ScanProductCartView(QWidget* parent = nullptr);
    ~ScanProductCartView() override;
    BarcodeScanSource* scanner() const { return m_scanner.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();

    QPointer<CartController> m_c;
    std::unique_ptr<BarcodeScanSource> m_scanner;
    QWidget* m_area = nullptr;
    QWidget* m_camera = nullptr;
    QWidget* m_overlay = nullptr;
    QWidget* m_panel = nullptr;
    QWidget* m_loading = nullptr;
};

// Fixed sample content: nothing on it comes from the cart.
class QrCodePageView : public QWidget {
    Q_OBJECT
public:
    explicit QrCodePageView(QWidget* parent = nullptr);
};

// The "Bill To" dialog: the customer form of the cart, found by phone or typed in.
class CustomerDialog : public QWidget {
    Q_OBJECT
public:
    CustomerDialog(CartController* c, bool small, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<CartController> m_c;
};

// The bill discount as an amount or a percentage, with its effect on the total while typing.
class DiscountDialogue : public QWidget {
    Q_OBJECT
public:
    explicit DiscountDialogue(CartController* c, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<CartController> m_c;
};

// Opens the cart's dialogs as the screen sizes ask.
void showCustomerDialog(CartController* c);
void showDiscountDialogue(CartController* c);

// The session's cart with its customer dialog, payment page, the scan screen's close and the shared
// question: what sign-in, the cart's binding and its page build.
CartController* newCartController();
void wireCart(CartController* c);

}  // namespace kemora::cart
