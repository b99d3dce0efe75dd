// What the CRM's server-paged lists (contacts, reminders) are built of: the "PDF" and Excel buttons at
// the end of the head, the grid over its loading sign with the pager under them, and the small
// windows' column of cards.
#pragma once

#include "app/platform/rx.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/retire_widget.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

class QHBoxLayout;

namespace kemora::crm_kit {

// The red "PDF" button and the Excel button ("exportPdf", "exportExcel") added to `head`.
void addExportButtons(QHBoxLayout* head, std::function<void()> toPdf, std::function<void()> toExcel, QWidget* page);

struct GridAndPager {
    QString loadingName;               // the loading sign's object name
    std::function<QWidget*()> pager;   // the pager of the controller's figures now
    QList<const RxBase*> pagerFields;  // the pager is built afresh after a change of any of these
};
// Adds `grid` and a loading sign to `column`, one shown at a time by `isLoading`, and under them the
// pager; none of it acts once `controller` is gone.
void addGridAndPager(QVBoxLayout* column, QWidget* page, QWidget* grid, const QObject* controller,
                     const Rx<bool>& isLoading, GridAndPager parts);

// The small windows' list: a titled column of one card per record of `records`, built afresh at each
// change of the list while `controller` lives.
template <class Controller, class Records, class MakeCard>
QScrollArea* cardList(const QString& objectName, const QString& title, Controller* c,
                      const Records Controller::*records, MakeCard makeCard, QWidget* parent) {
    QPointer<Controller> controller(c);
    const CardColumn list = makeCardColumn(objectName, title, parent);
    QVBoxLayout* cards = list.cards;
    QWidget* body = list.body;
    const auto fill = [controller, cards, body, records, makeCard] {
        retireLayoutContents(cards);
        if (!controller) return;
        for (const auto& record : (*controller).*records) cards->addWidget(makeCard(controller, record, body));
    };
    fill();
    ((*c).*records).subscribe(list.scroll, fill);
    return list.scroll;
}

}  // namespace kemora::crm_kit
