// The drafts list: two card columns on large and medium windows, one column of small cards below
// 768, the pager under the cards, and a search panel.
#pragma once

#include "app/data/models/sale_model.h"
#include "app/widgets/lazy_card_grid.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class DraftSalesController;
}

namespace kemora::draft_sales {

// The large card's menu and the small card's sheet, in order.
QStringList draftMenuLabels(bool mobile);

class DraftSalesView : public QWidget {
    Q_OBJECT
public:
    // `topLevel`: a page of its own above the shell, with a back control.
    explicit DraftSalesView(bool topLevel = false, QWidget* parent = nullptr);
};

// Both layouts: `mobile` picks the small cards, bar and loading card.
class DraftSalesScreen : public QWidget {
    Q_OBJECT
public:
    DraftSalesScreen(bool mobile, bool topLevel, QWidget* parent = nullptr);
    kemora::LazyCardGrid* cards() const { return m_cards; }

private:
    void showBody();
    DraftSalesController* m_c;
    bool m_mobile;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;
    QPointer<kemora::LazyCardGrid> m_cards;
};

void openDraftFilter(DraftSalesController* c);

}  // namespace kemora::draft_sales
