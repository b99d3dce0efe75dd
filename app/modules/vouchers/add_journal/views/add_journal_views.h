// The journal voucher form's screens: the page ("/add-journal": permission gate, layout by width),
// the large layout (head, a table of debit and credit lines with the entry row at its foot, the two
// side totals) and the small one (entry panel, line tiles in green and red, the grand total, the save
// sheet), and the small layout's line editor.
#pragma once

#include "app/modules/vouchers/kit/views/voucher_form_screens.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace kemora {
class AddJournalController;
}

namespace kemora::add_journal {

class AddJournalView : public QWidget {
    Q_OBJECT
public:
    explicit AddJournalView(QWidget* parent = nullptr);
};

class AddJournalLargeView : public vouchers_kit::VoucherLayoutView {
    Q_OBJECT
public:
    explicit AddJournalLargeView(AddJournalController* c, QWidget* parent = nullptr);

private:
    QWidget* buildHeader();
    void rebuildRows();
    AddJournalController* m_c;
    QVBoxLayout* m_rows = nullptr;
    int m_shownLines = -1;
};

class AddJournalSmallView : public vouchers_kit::VoucherLayoutView {
    Q_OBJECT
public:
    explicit AddJournalSmallView(AddJournalController* c, QWidget* parent = nullptr);

private:
    void rebuildTiles();
    AddJournalController* m_c;
    QVBoxLayout* m_tiles = nullptr;
    QLabel* m_total = nullptr;
};

void openJournalLineSheet(AddJournalController* c, int index);

}  // namespace kemora::add_journal
