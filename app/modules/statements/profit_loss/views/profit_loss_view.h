// The first profit and loss page: the gate ("View All Reports") around the title "Profit and Loss"
// over an empty body, on every window size.
#pragma once

#include <QWidget>

namespace kemora::profit_loss {

class ProfitLossView : public QWidget {
    Q_OBJECT
public:
    explicit ProfitLossView(QWidget* parent = nullptr);
};

}  // namespace kemora::profit_loss
