// The trial balance screen: the gate ("View Trial Balance" or "View All Reports") around the top bar
// (Filter, Excel, "Print PDF", "Expanded View") and the ruled table in a card; one layout for every
// window size.
#pragma once

#include <QWidget>

namespace kemora {
class TrialBalanceController;
}

namespace kemora::trial_balance {

class TrialBalanceView : public QWidget {
    Q_OBJECT
public:
    explicit TrialBalanceView(QWidget* parent = nullptr);
};

// The "Filter" side panel: the locations; "Filter" loads again, "Reset" changes nothing.
void openTrialBalanceFilter(TrialBalanceController* c);

}  // namespace kemora::trial_balance
