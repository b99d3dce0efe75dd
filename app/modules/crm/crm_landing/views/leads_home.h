// The CRM home's pipelines section: the pipeline list beside the selected pipeline's board (stage
// columns of lead cards, dragged within and across stages) or its lead table, on windows from 768
// wide; below that one pipeline, a row of stage chips and one stage's cards with a "Change Stage"
// sheet. All state is CrmLandingController's.
#pragma once

#include "app/widgets/board/board_kit.h"

#include <QWidget>

namespace kemora {
class CrmLandingController;
}

namespace kemora::crm_landing {

// A lead card: name, edit icon and (on the large board) the drag handle; the contact; three round
// buttons that call, mail and WhatsApp the contact, the relative time of its creation and the staff member's avatar.
// The card's data is a QVariantMap of the lead (leadCard()).
class StageItemDelegate : public BoardCardDelegate {
    Q_OBJECT
public:
    StageItemDelegate(bool draggable, bool editable, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QRect handleRect(const QRect& card, const QModelIndex& index = {}) const override;
    QRect editRect(const QRect& card) const;
    QRect stageButtonRect(const QRect& card) const;  // small layout only
    // Round button `i` (0 call, 1 mail, 2 WhatsApp) of the card, below the contact row when there is one.
    QRect reachRect(const QRect& card, bool hasContact, int i) const;

private:
    bool m_draggable;
    bool m_editable;
};

QWidget* leadsHomeLarge(CrmLandingController* c, QWidget* parent);
QWidget* leadsHomeSmall(CrmLandingController* c, QWidget* parent);
// The lead table with its heading, exports and pager.
QWidget* stagesTableView(CrmLandingController* c, QWidget* parent);
// Opens the "Change Stage" sheet of the lead at `row` of stage `stageIndex`.
void openChangeStageSheet(CrmLandingController* c, int stageIndex, int row);

}  // namespace kemora::crm_landing
