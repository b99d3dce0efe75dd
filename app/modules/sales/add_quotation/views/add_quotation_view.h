// The quotation form at "/add-quotation": the large form from 768 pixels wide, below that the
// shared note that the form needs a desktop window.
#pragma once

#include <QWidget>

class QGridLayout;
class QLabel;

namespace kemora {
class AddQuotationController;
}

namespace kemora::add_quotation {

class AddQuotationView : public QWidget {
    Q_OBJECT
public:
    explicit AddQuotationView(QWidget* parent = nullptr);
};

class AddQuotationLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddQuotationLargeScreenView(AddQuotationController* controller, QWidget* parent = nullptr);

private:
    QWidget* informationSection();
    QWidget* productSection();
    void rebuildGrid();
    void showTotals();
    AddQuotationController* m_c;
    QWidget* m_grid = nullptr;
    QLabel* m_totals = nullptr;
};

}  // namespace kemora::add_quotation
