// The balance sheet screen: the gate ("View Balance Sheet" or "View All Reports") around the large
// layout (the Liabilities and Assets tables side by side) or, below 768, the small one (the two
// tables in sections, both closed at first).
#pragma once

#include <QWidget>

namespace kemora {
class BalanceSheetController;
}

namespace kemora::balance_sheet {

class BalanceSheetView : public QWidget {
    Q_OBJECT
public:
    explicit BalanceSheetView(QWidget* parent = nullptr);
};

// The rows one side's table shows: the header, the side's groups (and accounts), the total.
QList<QStringList> balanceSheetTableTexts(const BalanceSheetController* c, bool liabilities);

}  // namespace kemora::balance_sheet
