// "/lead-detail": the lead's fields and quick actions beside its four sections (from 768 wide),
// or five tabs (Info, Activity, Notes, Call, Meetings) with a floating add button below that.
#pragma once

#include <QWidget>

namespace kemora {
class CrmCallLogController;
class CrmNoteController;
}  // namespace kemora

namespace kemora::lead_detail {

class LeadDetailView : public QWidget {
    Q_OBJECT
public:
    explicit LeadDetailView(QWidget* parent = nullptr);
};

void showAddCallLogDialog(CrmCallLogController* controller);
void showAddNoteDialog(CrmNoteController* controller);

}  // namespace kemora::lead_detail
