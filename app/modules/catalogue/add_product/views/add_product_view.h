// The product form's page behind the "Inventory Management" / "Add New Product" gate: the top bar
// ("Add New Product" or "Edit Product", "Add Category"), then the large layout from 768 wide (the
// images panel in a right-hand column from 1366, below the cards under it) or the small layout.
#pragma once

#include <QWidget>

namespace kemora {
class AddProductController;
}

namespace kemora::add_product {

class AddProductView : public QWidget {
    Q_OBJECT
public:
    explicit AddProductView(QWidget* parent = nullptr);
};

// The form's controller with its questions on the shared confirmation, the scanner and the
// opening-stock panel: what the binding, and the form when nobody registered one, build.
AddProductController* newAddProductController();

// The form under the gate; finds the controller its route or its opener registered.
class AddProductFormPage : public QWidget {
    Q_OBJECT
public:
    explicit AddProductFormPage(QWidget* parent = nullptr);
};

class AddProductLargeScreenView : public QWidget {
    Q_OBJECT
public:
    AddProductLargeScreenView(AddProductController* c, bool rightColumn, QWidget* parent = nullptr);
    // The arrow keys' intents: from the control that last had the focus to the one before or after.
    void moveFocus(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_overlay = nullptr;
};

class AddProductMobileView : public QWidget {
    Q_OBJECT
public:
    explicit AddProductMobileView(AddProductController* c, QWidget* parent = nullptr);
};

}  // namespace kemora::add_product
