// The account ledger screen: the permission gate around the large view (profile and filter panels
// over the F1 or F2 table) and the small view (pages of entry cards with totals and two sheets).
#pragma once

#include <QWidget>

namespace kemora::ledger {

class LedgerView : public QWidget {
    Q_OBJECT
public:
    explicit LedgerView(QWidget* parent = nullptr);
};

QWidget* ledgerLargescreenView();
QWidget* ledgerMobileView();

}  // namespace kemora::ledger
