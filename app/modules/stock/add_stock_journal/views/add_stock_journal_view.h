// The stock journal form at "/add-stock-journal": the permission gate of the current mode, then the
// keyboard layout from 768 wide and the switch-to-desktop notice below.
#pragma once

#include "app/modules/stock/kit/widgets/stock_form_parts.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace kemora {
class AddStockJournalController;
enum class JournalLineText : int;
}  // namespace kemora

namespace kemora::add_stock_journal {

class AddStockJournalView : public QWidget {
    Q_OBJECT
public:
    explicit AddStockJournalView(QWidget* parent = nullptr);
};

// "Total Consumed: 12.00 (3.00)   Total Generated: 40.00 (5.00)" as the totals row shows it.
QString journalTotalsText(const AddStockJournalController* c);

class AddStockJournalLargeScreenView : public stock_kit::LinesFormPage {
    Q_OBJECT
public:
    explicit AddStockJournalLargeScreenView(AddStockJournalController* controller, QWidget* parent = nullptr);
    // How many times the lines table was built (a line's figures change it not).
    int linesBuilt() const { return m_built; }

private:
    void rebuildLines();
    QLineEdit* figureCell(int row, int column, bool entry, int index, JournalLineText text, const QString& focusKey,
                          const QString& hint, bool editable);
    void focusLater(bool entry, int index);
    AddStockJournalController* m_c;
    QWidget* m_lines = nullptr;
    QGridLayout* m_grid = nullptr;
    QLabel* m_totals = nullptr;
    int m_built = 0;
};

}  // namespace kemora::add_stock_journal
