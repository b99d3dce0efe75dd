// The receivables screen: the payables' layouts with a refresh and a filter panel on large windows.
#pragma once

#include <QWidget>

namespace kemora {
class TotalReceivableController;
}

namespace kemora::total_receivable {

class TotalReceivableView : public QWidget {
    Q_OBJECT
public:
    explicit TotalReceivableView(QWidget* parent = nullptr);
};

// The "Filter" side panel: account, account group, period, categories (bills) and locations
// (accounts); "Filter" loads, "Reset" drops the account group only.
void openReceivableFilter(TotalReceivableController* c);

}  // namespace kemora::total_receivable
