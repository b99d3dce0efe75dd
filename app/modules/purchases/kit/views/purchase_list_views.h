// The screens the purchase and purchase-return lists share: the grid with its drawn cells, row menu
// and pager (large layout), the cards with the totals table and pager (small layout), the filter
// panel, and the row, card and sheet actions on one document.
#pragma once

#include "app/data/models/purchase_model.h"
#include "app/widgets/lazy_card_grid.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace kemora {
class CustomText;
class DataGrid;
class ListGrid;
class PaginationWidgetV2;
class PurchaseListController;
}  // namespace kemora

namespace kemora::purchases_kit {

// The grid's row menu, by list.
QStringList purchaseRowMenuLabels(const PurchaseListController* c);
// The card's sheet, by document kind.
QStringList purchaseSheetLabels(const PurchaseModel& p);
// Runs the action of that label on the document (rows, cards, sheets and the detail screen); the
// list's own action first, when it has one.
void runPurchaseAction(PurchaseListController* c, const PurchaseModel& p, const QString& label, bool fromCard = false);
void openPurchaseListFilter(PurchaseListController* c);
// The list's filter panel and PDF export, set on a list as it is built.
void wirePurchaseList(PurchaseListController* list);
// A list of the purchases, their returns or the expense purchases and returns, wired: what every
// place that registers one builds.
template <class List>
List* newPurchaseList() {
    auto* list = new List;
    wirePurchaseList(list);
    return list;
}

// The grid and its pager.
class PurchaseListTable : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseListTable(PurchaseListController* c, QWidget* parent = nullptr);
    DataGrid* grid() const;
    ListGrid* list() const { return m_list; }

private:
    PurchaseListController* m_c;
    ListGrid* m_list;
    QPointer<DataGrid> m_grid;
};

struct PurchaseListTexts {
    QString title;                 // "Purchases", "Purchase Returns"
    QString newButton;             // "New Purchase"; empty: none
    QString addTooltip;            // the small layout's add button
    bool refreshIconOnly = false;  // the large bar's refresh without its "Refresh" caption
};

class PurchaseListLargeView : public QWidget {
    Q_OBJECT
public:
    PurchaseListLargeView(PurchaseListController* c, PurchaseListTexts texts, QWidget* parent = nullptr);
};

// The cards (built as they come into view), the page's totals and the pager under them.
class PurchaseListMobileView : public QWidget {
    Q_OBJECT
public:
    PurchaseListMobileView(PurchaseListController* c, PurchaseListTexts texts, QWidget* parent = nullptr);
    kemora::LazyCardGrid* cards() const { return m_cards; }
    // How often the cards and totals were set (once per change of the list).
    int rebuildCount() const { return m_rebuilds; }

private:
    void scheduleRebuild();
    void rebuild();
    // The totals table's lines: label and the page's figure.
    QList<std::pair<QString, double>> totalLines() const;
    PurchaseListController* m_c;
    PurchaseListTexts m_texts;
    QVBoxLayout* m_body;
    kemora::LazyCardGrid* m_cards = nullptr;
    // The footer under the cards, set in place for each page once made.
    QHash<QString, kemora::CustomText*> m_totals;
    QPointer<kemora::PaginationWidgetV2> m_pager;
    bool m_rebuildPending = false;
    int m_rebuilds = 0;
};

// One document as a card of the small layout.
class PurchaseCardMobile : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 178;  // its natural height, so the lazy list keeps the look of a column of cards
    PurchaseCardMobile(PurchaseListController* c, const PurchaseModel& p, QWidget* parent = nullptr);
    // Shows another document, as a card made for it would (the list's next page keeps its cards).
    void bind(const PurchaseModel& p);
    const PurchaseModel& record() const { return m_record; }

private:
    PurchaseModel m_record;
    kemora::CustomText* m_date;
    kemora::CustomText* m_voucher;
    kemora::CustomText* m_supplier;
    kemora::CustomText* m_balance = nullptr;
    kemora::CustomText* m_word = nullptr;
    QLabel* m_cash;
    QLabel* m_mark;
    QHBoxLayout* m_labels;
    QHBoxLayout* m_payment;
    QList<kemora::CustomText*> m_badges;
    bool m_paid = false;
};

// The label texts of a card: the GST type in capitals, "RETURN", the location's name.
QStringList purchaseCardLabels(const PurchaseModel& p);

}  // namespace kemora::purchases_kit
