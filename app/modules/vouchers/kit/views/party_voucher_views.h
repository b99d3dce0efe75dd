// The screens of the payment and the receipt voucher forms: the page (permission gate, layout by
// width), the large layout (header, a table of lines with the entry row at its foot, total, Save and
// Alt+Enter) and the small one (entry card, line tiles, the save sheet). Both forms' screens are these
// classes over their own controller.
#pragma once

#include "app/modules/vouchers/kit/views/voucher_form_screens.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace kemora {
class PartyVoucherController;
}

namespace kemora::vouchers_kit {

class PartyVoucherPage : public QWidget {
    Q_OBJECT
public:
    explicit PartyVoucherPage(PartyVoucherController* c, QWidget* parent = nullptr);
};

// The payment form's page ("/add-payment-voucher").
class AddPaymentVoucherView : public PartyVoucherPage {
    Q_OBJECT
public:
    explicit AddPaymentVoucherView(QWidget* parent = nullptr);
};

class PartyVoucherLargeView : public VoucherLayoutView {
    Q_OBJECT
public:
    explicit PartyVoucherLargeView(PartyVoucherController* c, QWidget* parent = nullptr);
    PartyVoucherController* controller() const { return m_c; }

private:
    QWidget* buildHeader();
    void rebuildRows();
    void redrawTotal();
    PartyVoucherController* m_c;
    QVBoxLayout* m_rows = nullptr;
    QLabel* m_total = nullptr;
    int m_shownLines = -1;
};

class PartyVoucherSmallView : public VoucherLayoutView {
    Q_OBJECT
public:
    explicit PartyVoucherSmallView(PartyVoucherController* c, QWidget* parent = nullptr);

private:
    void rebuildTiles();
    PartyVoucherController* m_c;
    QVBoxLayout* m_tiles = nullptr;
    QLabel* m_total = nullptr;
};

// The small layouts' line editor: the line's own account, narration and amount; "Update" finishes the
// line (the payment form also has "Cancel", which keeps what was typed).
void openPartyLineSheet(PartyVoucherController* c, int index);

}  // namespace kemora::vouchers_kit
