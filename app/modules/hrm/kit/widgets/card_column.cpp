/*
 * Fills a new column completely before handing it to swapScrollContent, so the scroll area goes
 * from one finished list to the next.
 */
#include "app/modules/hrm/kit/widgets/card_column.h"

#include "app/widgets/retire_widget.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora::hrm_kit {

void replaceCardColumn(QScrollArea* scroll, const CardColumnLook& look,
                       const std::function<void(QVBoxLayout* column, QWidget* cards)>& addCards) {
    auto* cards = new QWidget;
    auto* column = new QVBoxLayout(cards);
    column->setContentsMargins(look.margins);
    column->setSpacing(look.spacing);
    addCards(column, cards);
    // Takes the spare height, which keeps a short list at the top.
    column->addStretch(1);
    swapScrollContent(scroll, cards);
}

}  // namespace kemora::hrm_kit
