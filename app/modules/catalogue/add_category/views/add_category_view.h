// The category form's page, behind the "Inventory Management" gate: Name, the read-only Category
// Code, Description, "Is Child" with its parent choice, "Digital Menu", then "Cancel" and "Save".
#pragma once

#include "app/widgets/swap_body.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class AddCategoryController;
}

namespace kemora::add_category {

class AddCategoryView : public QWidget {
    Q_OBJECT
public:
    explicit AddCategoryView(QWidget* parent = nullptr);
};

class AddCategoryFormView : public QWidget {
    Q_OBJECT
public:
    explicit AddCategoryFormView(QWidget* parent = nullptr);

private:
    void showBody();
    AddCategoryController* m_c;
    SwapBody m_swap;
};

}  // namespace kemora::add_category
