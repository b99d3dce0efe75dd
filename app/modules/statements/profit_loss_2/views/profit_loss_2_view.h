// The profit and loss screen: the gate ("View All Reports" or "View Profit Loss") around the large
// layout (the sections in two columns, the profit summary below) or, below 768, the small one (the
// sections closed at first, the two profit boxes below).
#pragma once

#include <QWidget>

namespace kemora {
class ProfitLoss2Controller;
}

namespace kemora::profit_loss_2 {

class ProfitLoss2View : public QWidget {
    Q_OBJECT
public:
    explicit ProfitLoss2View(QWidget* parent = nullptr);
};

// The "Filter" side panel: the period, the locations; "Filter" loads, Reset empties the period and loads.
void openProfitLossFilter(ProfitLoss2Controller* c);

}  // namespace kemora::profit_loss_2
