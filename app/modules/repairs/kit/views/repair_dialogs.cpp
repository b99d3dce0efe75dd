/*
 * Builds the call-log side panel, the status and servicer dialogs of a job sheet, and the list of
 * message placeholders. The first three take a controller from the registry, load it with the job
 * sheet and then build widgets that write the user's input back into it; Save calls a handler on
 * that controller. Loading must come before building, because the widgets take their starting
 * values while they are constructed. The status and servicer dialogs share one page layout and one
 * opener, a coroutine that waits for the dialog to close before it calls the caller back.
 */
#include "app/modules/repairs/kit/views/repair_dialogs.h"

#include "app/data/constant.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/kit/controllers/repair_call_logs_controller.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/search_picker/local_pickers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

// A text box of several lines bound to the controller both ways.
QPlainTextEdit* multiLine(TextController* text, int lines, const char* name) {
    // The box starts with the controller's text. `text` is a plain pointer, so the controller has
    // to exist for as long as the box can change.
    auto* edit = new QPlainTextEdit(text->text.value());
    edit->setObjectName(QLatin1String(name));
    // Fixes the height from the font, with 12 pixels on top of the lines: at a line spacing of 18,
    // 4 lines give 4 * 18 + 12 = 84. Longer text scrolls inside the box instead of growing the
    // form.
    edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * lines + 12);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, text] { text->text.set(edit->toPlainText()); });
    text->text.subscribe(edit, [edit, text] {
        // The comparison ends the echo: typing sets the controller's text, which calls back here
        // with text the box already shows. Without it each keystroke would run setPlainText, which
        // moves the cursor to the start and clears the undo history.
        if (edit->toPlainText() != text->text.value()) edit->setPlainText(text->text.value());
    });
    return edit;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    return line;
}

QLabel* titleBar(const QString& text) {
    auto* title = new QLabel(text);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setFont(appFont(15, 600));
    title->setContentsMargins(16, 12, 16, 12);
    // A label does not paint its palette's Window colour by itself; without this the colour set
    // below would not show.
    title->setAutoFillBackground(true);
    QPalette p = title->palette();
    p.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
    title->setPalette(p);
    return title;
}

// Opens `content` centred, 90 % of a small window's width and 40 % of any other, and runs
// `onClose` once it has closed, however that happened.
QCoro::Task<> runDialog(std::function<QWidget*()> content, bool dismissible, std::function<void()> onClose) {
    Navigator* nav = Navigator::instance();
    // Without a navigator nothing opens, and `onClose` is not called either.
    if (!nav) co_return;
    // The screen class is settled here, once, and captured: if the size function runs again for
    // another window width, it keeps the factor chosen at opening. With no host widget the width
    // is taken as 1366.
    const bool small = ResponsiveWidget::classOf(nav->host() ? nav->host()->width() : 1366) == ScreenClass::small;
    auto open = nav->showDialog(
        [content, small] {
            return makeDialogFrame(content(), dialogBackground(), [small](QSize window) {
                // Width follows the window, height is fixed: a window classed as small and 400
                // wide gives 360 × 330; one of another class, 1366 wide, gives qRound(546.4) = 546
                // × 330.
                return QSize(qRound(window.width() * (small ? 0.9 : 0.4)), 330);
            });
        },
        {.dismissible = dismissible});
    // Suspends until the dialog has closed. The callers here drop the returned task and return at
    // once, so `content` and `onClose` are taken by value: they live in the coroutine's frame and
    // outlast the caller's arguments.
    co_await std::move(open);
    if (onClose) onClose();
}

JobsheetActionsController* freshActionsController() {
    // A fresh controller at every opening, in place of any registered one.
    Registry::instance().remove<JobsheetActionsController>(true);
    // The order matters: registering before the removal would lose the new registration. Should
    // `find` give null, both callers return without opening a dialog.
    Registry::instance().lazyPut<JobsheetActionsController>();
    return Registry::instance().find<JobsheetActionsController>();
}

QWidget* actionsBody(JobsheetActionsController* c, QWidget* firstField, const QString& firstTitle,
                     std::function<void()> save) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("jobsheetActionsBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(new FormChildWithTitle(firstTitle, firstField));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Note"), multiLine(&c->noteController, 4, "noteField")));
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new CancelButton(
        [] {
            // Closes the dialog first, then clears the controller and unregisters it. The
            // controller is looked up at the click rather than captured, so a null result just
            // skips the reset, which has to come before the removal. Closing this way also ends
            // the wait in runDialog, so the caller's `onClose` runs on Cancel too.
            if (Navigator* nav = Navigator::instance()) nav->back();
            if (auto* c = Registry::instance().find<JobsheetActionsController>()) c->resetData();
            Registry::instance().remove<JobsheetActionsController>(true);
        },
        QStringLiteral("Cancel"), {200, 45});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* saveButton = new SaveButton(QStringLiteral("Save"), std::move(save), {200, 45});
    saveButton->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    column->addLayout(buttons);
    return body;
}

// The page of the status and servicer dialogs: the title bar, then the field, the note and the buttons.
// `field` builds the first field (nothing once the controller is gone).
QWidget* actionsPage(const char* name, const QString& title, QPointer<JobsheetActionsController> guard,
                     const std::function<QWidget*(JobsheetActionsController*)>& field, const QString& fieldTitle,
                     std::function<void()> save) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(titleBar(title));
    // When the controller went before the page was built, the page shows its title bar alone.
    // `field` may therefore rely on a non-null controller.
    if (guard) column->addWidget(actionsBody(guard, field(guard), fieldTitle, std::move(save)), 1);
    return page;
}

}  // namespace

void showAddCallLogDialog(const JobSheetModel& jobSheet, const std::optional<CrmFollowUpLogModel>& editData,
                          std::function<void()> onSaved) {
    Registry& registry = Registry::instance();
    // Keeps a controller that is already registered, unlike the two dialogs below, which replace
    // theirs. That is why setData must run at each opening: the controller may have been used for
    // another job sheet.
    registry.lazyPutIfMissing<RepairCallLogsController>();
    RepairCallLogsController* c = registry.find<RepairCallLogsController>();
    if (!c) return;
    c->setData(jobSheet, editData);
    c->onSaved = std::move(onSaved);
    // Editing a log of job sheet number 12 gives "Edit Follow Up Log #12"; a job sheet without a
    // number leaves the title ending in "#".
    const QString title = (editData ? QStringLiteral("Edit") : QStringLiteral("Add")) +
                          QStringLiteral(" Follow Up Log #") + jobSheet.jobSheetNo.value_or(QString());
    QPointer<RepairCallLogsController> guard(c);
    openFilterSideDialogue(
        [guard, title]() -> QWidget* {
            RepairCallLogsController* c = guard.data();
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            if (c) {
                column->addWidget(new FormChildWithTitle(
                    QStringLiteral("Customer"),
                    new CustomInputFormField(
                        {.controller = &c->customerController, .isStatic = true, .required = false})));
                column->addWidget(divider());
                auto* when = new QHBoxLayout;
                when->addWidget(new FormChildWithTitle(
                    QStringLiteral("Date"), new CustomInputDateFormField({.controller = &c->dateController})));
                when->addWidget(
                    new FormChildWithTitle(QStringLiteral("Time"), new CustomInputTimeFormField(&c->timeController)));
                column->addLayout(when);
                column->addWidget(divider());
                auto* callType = new SegmentedControlWithActions(
                    c->directions, static_cast<int>(c->directions.indexOf(c->direction.value())), [guard](int i) {
                        // Goes by position and not by label: index 0 stores "Incoming", any other
                        // index "Outgoing". `directions` therefore has to list Incoming first, or
                        // the stored value would differ from the label tapped.
                        if (guard)
                            guard->direction.set(i == 0 ? QStringLiteral("Incoming") : QStringLiteral("Outgoing"));
                    });
                callType->setObjectName(QStringLiteral("callType"));
                c->direction.subscribe(callType, [callType, guard] {
                    if (guard)
                        callType->setSelectedIndex(
                            static_cast<int>(guard->directions.indexOf(guard->direction.value())));
                });
                column->addWidget(new FormChildWithTitle(QStringLiteral("Call Type"), callType));
                std::optional<QString> chosen;
                // An outcome outside the list is not preselected; the controller keeps it until
                // the user picks an entry.
                if (c->outcomes.contains(c->outcome.value())) chosen = c->outcome.value();
                auto* outcome = new CustomDropDownList(QString(), dropDownItems(c->outcomes),
                                                       [guard](const QString& v, FocusNode*) {
                                                           if (guard) guard->outcome.set(v);
                                                       },
                                                       {.initialvalue = chosen});
                outcome->setObjectName(QStringLiteral("callOutcome"));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Call Outcome"), outcome));
                column->addWidget(new FormChildWithTitle(QStringLiteral("Description"),
                                                         multiLine(&c->descriptionController, 15, "descriptionField")));
            }
            column->addStretch(1);
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(body);
            auto* panel =
                new SideDialogueWrapper(title, scroll,
                                        [guard] {
                                            // Nothing here closes the panel after Save; that is
                                            // left to the handler, so the entered values can stay
                                            // in place when saving fails.
                                            if (guard) guard->saveHandler();
                                        },
                                        {.onCancel = [] {
                                            // As in the dialogs, the reset comes before the
                                            // removal. With the registration gone, the next
                                            // opening registers a new controller.
                                            if (Navigator* nav = Navigator::instance()) nav->back();
                                            if (auto* c = Registry::instance().find<RepairCallLogsController>())
                                                c->resetData();
                                            Registry::instance().remove<RepairCallLogsController>(true);
                                        }});
            panel->setObjectName(QStringLiteral("callLogPanel"));
            return panel;
        },
        false);
}

void changeStatusDialog(const JobSheetModel& jobSheet, std::function<void()> onClose,
                        const std::optional<job_sheet_model::RepairLogModel>& editData) {
    JobsheetActionsController* c = freshActionsController();
    if (!c) return;
    c->setData(jobSheet, editData);
    QPointer<JobsheetActionsController> guard(c);
    runDialog(
        [guard]() -> QWidget* {
            const auto statusList = [](JobsheetActionsController* c) -> QWidget* {
                QPointer<JobsheetActionsController> g(c);
                // Without a RepairStatusController the list stays empty, and a status without a
                // name is listed as "N/A".
                QStringList names;
                if (auto* statuses = Registry::instance().find<RepairStatusController>())
                    for (const RepairStatusModel& s : statuses->repairStatusList.value())
                        names << s.name.value_or(QStringLiteral("N/A"));
                std::optional<QString> chosen;
                // The status is matched by name. If the controller holds "Ready" and the list has
                // no such name, the drop-down starts with nothing chosen while the controller
                // still holds "Ready".
                if (names.contains(c->statusController.text.value())) chosen = c->statusController.text.value();
                auto* status = new CustomDropDownList(QStringLiteral("Change Status"), dropDownItems(names),
                                                      [g](const QString& v, FocusNode*) {
                                                          if (g) g->statusController.setText(v);
                                                      },
                                                      {.initialvalue = chosen});
                status->setObjectName(QStringLiteral("statusList"));
                return status;
            };
            return actionsPage("changeStatusDialog", QStringLiteral("Change Status"), guard, statusList,
                               QStringLiteral("Select Status"), [guard] {
                                   if (guard) guard->changeStatusHandler();
                               });
        },
        false, std::move(onClose));
}

void changeStaffAssign(const JobSheetModel& jobSheet, std::function<void()> onClose) {
    JobsheetActionsController* c = freshActionsController();
    if (!c) return;
    c->setData(jobSheet);
    QPointer<JobsheetActionsController> guard(c);
    runDialog(
        [guard]() -> QWidget* {
            const auto servicerPicker = [](JobsheetActionsController* c) -> QWidget* {
                QPointer<JobsheetActionsController> g(c);
                // Passed on as a function, so each call reads the users held at that moment. A
                // user whose isServiceStaff is unset is left out.
                const auto serviceStaff = [] {
                    QList<UserModel> staff;
                    if (auto* users = Registry::instance().find<UsersController>())
                        for (const UserModel& u : users->users.value())
                            if (u.isServiceStaff.value_or(false)) staff << u;
                    return staff;
                };
                auto* picker = UserDropDownSearch(serviceStaff, {&c->servicerSearchController, &c->servicerFocusNode},
                                                  [g](const UserModel& u) {
                                                      if (g) g->setServicer(u);
                                                  });
                picker->setObjectName(QStringLiteral("servicerPicker"));
                return picker;
            };
            return actionsPage("changeServicerDialog", QStringLiteral("Change Servicer"), guard, servicerPicker,
                               QStringLiteral("Select Servicer"), [guard] {
                                   if (guard) guard->chnageTechnicianHandler();
                               });
        },
        true, std::move(onClose));
}

void showPlaceholderPicker(QWidget* parent, QWidget* window, std::function<void(const QString& token)> append) {
    // QSize division rounds: an 800 × 600 window gives 267 × 200, which the minimums at the end
    // raise to 300 × 260, while 1200 × 900 gives 400 × 300 unchanged.
    const QSize size = window ? window->size() / 3 : QSize(400, 300);
    CustomDialogue::showDialogue(
        parent,
        [append]() -> QWidget* {
            const ScrollingColumn pane = scrollingColumnToFill();
            auto* scroll = pane.scroll;
            auto* inner = pane.body;
            auto* column = pane.column;
            scroll->setObjectName(QStringLiteral("placeholderPicker"));
            for (const WhatsappTemplateValueModel& v : whatsappTemplateValue()) {
                auto* row = new QHBoxLayout;
                row->addWidget(new CustomText(v.title), 1);
                // The row shows the title, but the token is what `append` receives. The copy lets
                // the tap handler keep it after the loop.
                const QString token = v.value;
                auto* add = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                                                  .iconSize = 12,
                                                                  .padding = 6,
                                                                  .onTap =
                                                                      [append, token] {
                                                                          append(token);
                                                                          if (Navigator* nav = Navigator::instance())
                                                                              nav->back(true);
                                                                      },
                                                                  .tooltip = v.title});
                add->setObjectName(QStringLiteral("placeholderAdd"));
                // The add buttons share one object name; the token as accessible name tells them
                // apart.
                add->setAccessibleName(token);
                row->addWidget(add);
                column->addLayout(row);
            }
            column->addStretch(1);
            scroll->setWidget(inner);
            return scroll;
        },
        {}, qMax(300, size.width()), qMax(260, size.height()));
}

}  // namespace kemora::repairs_kit
