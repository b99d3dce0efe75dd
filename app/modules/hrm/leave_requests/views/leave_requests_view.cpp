/*
 * Builds the leave page and its dialog out of sample data. The page hands a factory to the
 * scrolled form page, which calls it with a compact flag; that flag travels on through the
 * "Search" button to the controller's showNewLeaveForm, whose hook comes back here to
 * showNewLeaveDialog. The controller is the one thing page and dialog share, and the dialog takes
 * only its date text from it.
 */
#include "app/modules/hrm/leave_requests/views/leave_requests_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/hrm/kit/widgets/scrolled_form_page.h"
#include "app/modules/hrm/leave_requests/controllers/leave_requests_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::leave_requests {

namespace {

// Fixed entries for both the staff and the leave type lists. Their change callbacks are empty, so
// a choice stays in its own drop-down and reaches nothing else.
QList<DropDownItem> samples() {
    return {{QStringLiteral("1"), QStringLiteral("sample1")}, {QStringLiteral("2"), QStringLiteral("sample2")}};
}

// Stacks a caption over the child. The box becomes the child's parent, so callers can create the
// child without one and the two are deleted together.
QWidget* titled(const QString& title, QWidget* child, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new CustomText(title, {.size = 13, .weight = 500}, box));
    child->setParent(box);
    column->addWidget(child);
    return box;
}

}  // namespace

LeaveRequestsLargeScreenView::LeaveRequestsLargeScreenView(bool compact, QWidget* parent) : QWidget(parent) {
    setObjectName(compact ? QStringLiteral("leaveRequestsCompact") : QStringLiteral("leaveRequestsWide"));
    auto* column = new QVBoxLayout(this);
    const int margin = compact ? 10 : 60;
    column->setContentsMargins(margin, 20, margin, 20);
    auto* row = new QHBoxLayout;
    // The stretch goes before the controls on a wide page, pushing them to the right, and after
    // them on a compact one, keeping them on the left.
    if (!compact) row->addStretch(1);
    auto* staff = new CustomDropDownList(QStringLiteral("Select Staff"), samples(), [](const QString&, FocusNode*) {});
    staff->setObjectName(QStringLiteral("leaveStaff"));
    staff->setMinimumWidth(220);
    row->addWidget(titled(QStringLiteral("Staff:"), staff, this), 0, Qt::AlignBottom);
    auto* search = new SaveButton(QStringLiteral("Search"),
                                  [compact] {
                                      // The controller is looked up at the click and not captured,
                                      // so the button holds no pointer to it and does nothing when
                                      // none is registered.
                                      if (auto* c = Registry::instance().findIfRegistered<LeaveRequestsController>())
                                          c->showNewLeaveForm(compact);
                                  },
                                  {.width = 120, .height = 40});
    search->setObjectName(QStringLiteral("leaveSearch"));
    row->addWidget(search, 0, Qt::AlignBottom);
    if (compact) row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
}

LeaveRequestsView::LeaveRequestsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LeaveRequestsView"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(hrm_kit::scrolledFormPage(
        QStringLiteral("LeaveRequests"),
        [](bool compact) -> QWidget* { return new LeaveRequestsLargeScreenView(compact); }, this));
}

// Opens nothing when there is no navigator. The content is made by a builder, so what it needs is
// captured by value.
void showNewLeaveDialog(LeaveRequestsController* c, bool compact) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    // Guards the builder: if the controller is gone by the time it runs, the dialog is built
    // without the date field.
    QPointer<LeaveRequestsController> self(c);
    const QColor ground = getThemeStatus() ? QColor::fromRgba(0xFFEBECF1) : QColor::fromRgba(0xFF071524);
    const QSize window = nav->host() ? nav->host()->size() : QSize(1366, 768);
    // A wide 1366 by 768 window gives an inset of 341 and a dialog of 684 by 520. A compact window
    // 400 wide gives 368; one 320 wide would give 288 and is raised to 300. Below a window height
    // of 560 the dialog is 40 shorter than the window.
    const int inset = compact ? 16 : window.width() / 4;
    CustomDialogue::showDialogue(
        nav->host(),
        [self, ground] {
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("newLeaveDialog"));
            // A plain child widget does not paint its palette's window colour unless this is set,
            // so the ground set below would not show.
            box->setAutoFillBackground(true);
            QPalette pal = box->palette();
            pal.setColor(QPalette::Window, ground);
            box->setPalette(pal);
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(20, 16, 20, 16);
            column->addWidget(new CustomText(QStringLiteral("New Leave Request"), {.size = 16, .weight = 600}, box));
            column->addWidget(dividerLine());
            if (self) {
                auto* date = new CustomInputDateFormField({.controller = &self->leaveDateText,
                                                           .hintText = QStringLiteral("Select date"),
                                                           .textAlign = Qt::AlignLeft | Qt::AlignVCenter,
                                                           .required = false});
                date->setObjectName(QStringLiteral("leaveDate"));
                column->addWidget(titled(QStringLiteral("Date:*"), date, box));
            }
            auto* comments = new QPlainTextEdit;
            comments->setObjectName(QStringLiteral("leaveComments"));
            comments->setPlaceholderText(QStringLiteral("...."));
            // Room for five lines of text plus 16 pixels: with a line spacing of 15 the height is
            // 91.
            comments->setFixedHeight(5 * comments->fontMetrics().lineSpacing() + 16);
            column->addWidget(titled(QStringLiteral("Comments:*"), comments, box));
            auto* type = new CustomDropDownList(QStringLiteral("Unit"), samples(), [](const QString&, FocusNode*) {});
            type->setObjectName(QStringLiteral("leaveType"));
            column->addWidget(titled(QStringLiteral("Leave Type:*"), type, box));
            // A sample form: "Send" sends nothing.
            auto* send = new SaveButton(QStringLiteral("Send"), [] {}, {.width = 120, .height = 40});
            send->setObjectName(QStringLiteral("leaveSend"));
            column->addWidget(send, 0, Qt::AlignLeft);
            column->addStretch(1);
            return box;
        },
        {}, qMax(300, window.width() - 2 * inset), qMin(window.height() - 40, 520), true);
}

}  // namespace kemora::leave_requests
