// The trial balance screen: the gate ("View Trial Balance" or "View All Reports") around the top bar
// (Filter, Excel, "Print PDF", "Expanded View") and the ruled table in a card; one layout for every
// window size.
#pragma once

#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QWidget>
#include <functional>

namespace kemora {
class TrialBalanceController;
}

namespace kemora::trial_balance {

class TrialBalanceView : public QWidget {
    Q_OBJECT
public:
    explicit TrialBalanceView(QWidget* parent = nullptr);
};

// The trial balance's panel: "Filter" loads again, "Reset" changes nothing.
void openTrialBalanceFilter(TrialBalanceController* c);

}  // namespace kemora::trial_balance
