// "Project Wise Entry": splits an amount of a voucher line or an expense over project lines. The
// user adds and removes lines and can save only when they use up the amount to the smallest unit
// of money; "Cancel" leaves the document's lines as they were.
#pragma once

#include "app/helpers/project_split.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <optional>

namespace kemora {

using ProjectLines = QList<transaction_model::ProjectLine>;
using OnProjectLinesSaved = std::function<void(const ProjectLines&)>;

class ProjectWiseEntryController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    RxList<transaction_model::ProjectLine> projectLines;
    transaction_model::ProjectLine pendingLine;
    TextController projectSearchController;
    TextController amountController;
    FocusNode projectFocusNode;
    FocusNode amountFocusNode;

    // The lines being edited start as a copy of the document's.
    void setDataOnInit(const ProjectLines& lines);
    void setPendingProject(const ProjectModel& project);
    // The amount field changed: a number other than 0 becomes the pending amount; an empty field
    // or 0 clears it and says "Enter amount first".
    void amountChanged(const QString& text);
    // Appends the pending line, or says "Project and amount is't defined"; true when added.
    bool addProjectWiseLineHandler();
    void removeProjectLineHandler(int index);
    // Cancel closes and keeps the document's lines; Save closes and hands the lines over only when
    // they use up the amount. True when the lines were saved.
    bool projectWiseSaveButtonHandler(bool isCancel, const OnProjectLinesSaved& onSave, double amount);
};

// What both views share: the controller (registered on first use), the amount, the save action
// and the list of lines they redraw when the lines change.
class ProjectWiseEntryView : public QWidget {
    Q_OBJECT
public:
    ProjectWiseEntryController* controller() const { return m_c; }

protected:
    ProjectWiseEntryView(ProjectLines lines, double amount, OnProjectLinesSaved onSave, QWidget* parent);
    // Cancel (true) or Save (false), as the buttons and keys do.
    void finish(bool cancel);
    ProjectWiseEntryController* m_c;
    double m_amount;
    OnProjectLinesSaved m_onSave;
    QWidget* m_rows = nullptr;
};

class ProjectWiseEntryLargeView : public ProjectWiseEntryView {
    Q_OBJECT
public:
    ProjectWiseEntryLargeView(ProjectLines lines, double amount, OnProjectLinesSaved onSave, QWidget* parent = nullptr);

private:
    void rebuildRows();
};

class ProjectWiseEntryMobileView : public ProjectWiseEntryView {
    Q_OBJECT
public:
    ProjectWiseEntryMobileView(ProjectLines lines, double amount, OnProjectLinesSaved onSave,
                               QWidget* parent = nullptr);

private:
    void rebuildRows();
};

// Opens the view for the window's size: a sheet on small windows, else a dialog; neither closes
// on a click outside. The controller lives as long as the dialog.
void openProjectWiseEntry(QWidget* context, ProjectLines lines, double amount, OnProjectLinesSaved onSave);
// The same, waited for: the sheet when `small`, else the dialog three quarters of the window wide;
// gives the lines its Save handed over, or nothing when it was cancelled.
QCoro::Task<std::optional<ProjectLines>> askProjectSplit(ProjectLines lines, double amount, bool small);

}  // namespace kemora
