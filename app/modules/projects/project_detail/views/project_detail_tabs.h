// The tabs of the project detail: the totals and account summary, the related entries, the notes
// card and its add-note dialog. All read the registered ProjectDetailController.
#pragma once

class QWidget;

namespace kemora {
class ProjectDetailController;
}

namespace kemora::project_detail {

// The totals table; `withAccounts` adds the account summary below (the large layout).
QWidget* summaryView(ProjectDetailController* controller, bool withAccounts = true);
QWidget* projectTransactionView(ProjectDetailController* controller);
QWidget* projectNotesView(ProjectDetailController* controller);
QWidget* addNoteDialogBody();

}  // namespace kemora::project_detail
