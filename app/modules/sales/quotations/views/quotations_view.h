// The quotations list: two card columns from 768 pixels wide, one column of small cards below, the
// pager under the cards and the filter panel (search and customer).
#pragma once

#include "app/data/models/quotation_model.h"
#include "app/widgets/lazy_card_grid.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class QuotationsController;
}

namespace kemora::quotations {

struct QuotationCardActions;

class QuotationsView : public QWidget {
    Q_OBJECT
public:
    // `topLevel`: a page of its own above the shell, with a back control.
    explicit QuotationsView(bool topLevel = false, QWidget* parent = nullptr);
};

class QuotationsLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit QuotationsLargeScreenView(bool topLevel = false, QWidget* parent = nullptr);

private:
    void showCards();
    QuotationsController* m_c;
    kemora::LazyCardGrid* m_cards;
};

class QuotationsSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit QuotationsSmallScreenView(bool topLevel = false, QWidget* parent = nullptr);

private:
    void showBody();
    QuotationsController* m_c;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;
    QPointer<kemora::LazyCardGrid> m_cards;
};

void openQuotationsFilter(QuotationsController* c);
QuotationCardActions quotationCardActions(QuotationsController* c, const QuotationModel& quotation, bool mobile);
// Opens the form: [ "/add-quotation", edit flag, the quotation or nothing, the list's callback ].
void openQuotationForm(QuotationsController* c, const std::optional<QuotationModel>& quotation);

}  // namespace kemora::quotations
