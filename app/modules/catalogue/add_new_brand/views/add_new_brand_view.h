#pragma once

#include <QWidget>

namespace kemora::add_new_brand {

// "Add New Brand": a Name and a Description, "Cancel" and "Save"; Save adds the brand and closes
// the page.
class AddNewBrandView : public QWidget {
    Q_OBJECT
public:
    explicit AddNewBrandView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_new_brand
