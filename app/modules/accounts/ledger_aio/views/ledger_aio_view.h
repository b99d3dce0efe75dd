// The all-in-one ledger screen: the period filter, pages of entry cards (documents with their lines,
// vouchers with the running balance) and the page controls; the large view from 768 wide.
#pragma once

#include <QWidget>

namespace kemora::ledger_aio {

class LedgerAioView : public QWidget {
    Q_OBJECT
public:
    explicit LedgerAioView(QWidget* parent = nullptr);
};

QWidget* ledgerAioLargeScreenView();
QWidget* ledgerAioMobileScreenView();

}  // namespace kemora::ledger_aio
