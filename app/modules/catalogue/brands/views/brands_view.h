#pragma once

#include <QWidget>

namespace kemora {
class BrandsController;
}

namespace kemora::brands {

// The brand list behind the "Inventory Management" gate: one tile per brand with its edit button,
// refresh, and "New Brand" (a floating add button on small windows).
class BrandsView : public QWidget {
    Q_OBJECT
public:
    explicit BrandsView(QWidget* parent = nullptr);
};

// The add / rename dialog over the controller's state, titled "Add New Brand" or "Edit Brand".
void showBrandDialog(BrandsController* controller, const QString& title);

}  // namespace kemora::brands
