// The stock journals list at "/stock-journal" (behind "View All Stock Journals" or "View All Own
// Stock Journals"): the grid and its pager from 768 wide, the switch-to-desktop notice below; and the
// delivery challan preview of one journal.
#pragma once

#include <QWidget>

namespace kemora {
class StockJournalsController;
}

namespace kemora::stock_journal {

class StockJournalsView : public QWidget {
    Q_OBJECT
public:
    explicit StockJournalsView(QWidget* parent = nullptr);
};

// "Delivery Challan Preview": a check box per copy, the invoice template, the preview of the copy
// ticked last, "Cancel", "Open PDF" and "Print".
class PrintChallanView : public QWidget {
    Q_OBJECT
public:
    PrintChallanView(StockJournalsController* controller, QString journalId, QWidget* parent = nullptr);

private:
    void showPreview();
    StockJournalsController* m_c;
    QString m_id;
    QWidget* m_preview;
};

// The list's controller with its challan dialog, the window-size test and the PDF's saving: what the
// binding builds.
StockJournalsController* newStockJournalsController();

}  // namespace kemora::stock_journal
