// The bottom bar of the large purchase-side forms: items, tax and taxable value at the left, the
// grand total and "Save" at the right. Each form gives its own figures and its own save action.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace kemora {
class RxBase;
}  // namespace kemora

namespace kemora::purchases_kit {

struct BottomTotalFigures {
    // The lines, their amounts and the header figures: the bar redraws when any of these changes.
    QList<const RxBase*> redrawOn;
    std::function<int()> items;
    std::function<double()> tax;
    std::function<double()> grandTotal;
    // The "Taxable Value" the form sends (unset: the grand total less the tax).
    std::function<double()> taxable;
    // Places after the point: the grand total's, and the tax's and taxable value's.
    std::function<int()> totalDecimals;
    std::function<int()> taxDecimals;
};

class PurchaseBottomTotalArea : public QWidget {
    Q_OBJECT
public:
    PurchaseBottomTotalArea(BottomTotalFigures figures, std::function<void()> onSave, QWidget* parent = nullptr);

    QString grandTotalText() const;
    QString taxText() const;
    QString taxableText() const;
    QPushButton* saveButton() const { return m_save; }

private:
    void redraw();
    BottomTotalFigures m_f;
    QLabel* m_items;
    QLabel* m_tax;
    QLabel* m_taxable;
    QLabel* m_total;
    QPushButton* m_save;
};

}  // namespace kemora::purchases_kit
