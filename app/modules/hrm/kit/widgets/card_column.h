// The narrow-window lists of the HRM pages: a frameless scroll area holding a column of cards, one a
// record, built anew whenever the controller's list changes. The column shown before is retired
// (hidden now, deleted in the event loop), so a tap handler running inside one of its cards can finish.
#pragma once

#include "app/platform/rx.h"

#include <QMargins>
#include <QPointer>
#include <functional>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace kemora::hrm_kit {

struct CardColumnLook {
    QMargins margins{10, 10, 10, 10};
    int spacing = 10;
};

// Puts into `scroll` a new column laid out as `look`, filled by `addCards` and closed by a stretch.
void replaceCardColumn(QScrollArea* scroll, const CardColumnLook& look,
                       const std::function<void(QVBoxLayout* column, QWidget* cards)>& addCards);

// Keeps `scroll` showing one `card(record, parent)` for each record of `c->*records`.
template <class Controller, class Record, class MakeCard>
void showCardColumn(QScrollArea* scroll, Controller* c, RxList<Record> Controller::*records, const CardColumnLook& look,
                    MakeCard card) {
    QPointer<Controller> self(c);
    const auto fill = [self, scroll, records, look, card] {
        if (!self) return;
        replaceCardColumn(scroll, look, [&](QVBoxLayout* column, QWidget* cards) {
            for (const Record& record : (*self).*records) column->addWidget(card(record, cards));
        });
    };
    (c->*records).subscribe(scroll, fill);
    fill();
}

}  // namespace kemora::hrm_kit
