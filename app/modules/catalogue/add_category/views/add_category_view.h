// The category form's page, behind the "Inventory Management" gate: Name, the read-only Category
// Code, Description, "Is Child" with its parent choice, "Digital Menu", then "Cancel" and "Save".
#pragma once

#include "app/widgets/swap_body.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

class QShortcut;

namespace kemora {
class AddCategoryController;
class CustomText;
}  // namespace kemora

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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showBody();
    AddCategoryController* m_c;
    SwapBody m_swap;
    CustomText* m_title = nullptr;
    // The small layout (under 768): one input per line, the title "Add New Category" in both modes,
    // "Cancel" and "Save" in a bar at the foot.
    bool m_small = false;
    QWidget* m_footBar = nullptr;
    QList<QShortcut*> m_steps;  // Up and Down through the controls: the large layout only
};

}  // namespace kemora::add_category
