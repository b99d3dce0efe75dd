/*
 * Shows the side panel in which one spare line of a job sheet is given its next status and the
 * details of its original spare, and in which those details are verified or rejected once the
 * spare is used. The controller is filled first and the page is then built from its values. One
 * scroll area holds either the control tab or the change log, and its content is built anew when
 * the tab, the chosen status or the lock on the fields changes. Input is kept in the controller,
 * not in the widgets, so it outlives such a rebuild.
 */
#include "app/modules/repairs/kit/views/spare_request_dialog.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/spare_part_request_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/status_change_log_widget.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repairs_kit {

namespace {

using Record = SparePartRequestController::RecordState;

QLabel* heading(const QString& t, double size, int weight, const QString& name = {}) {
    auto* l = new QLabel(t);
    l->setFont(appFont(size, weight));
    l->setWordWrap(true);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// Bound one way, from box to controller. Text the controller receives from elsewhere appears when
// the tab is next built, since a new box starts with the controller's text; the same start value
// keeps typed text across rebuilds.
QPlainTextEdit* noteBox(TextController* text, int lines, const char* name, bool enabled) {
    auto* edit = new QPlainTextEdit(text->text.value());
    edit->setObjectName(QLatin1String(name));
    edit->setEnabled(enabled);
    edit->setFixedHeight(QFontMetrics(edit->font()).lineSpacing() * lines + 12);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, text] { text->text.set(edit->toPlainText()); });
    return edit;
}

QWidget* notice(const QString& title, const QString& byCaption, const spare_part_model::OriginalSpareModel& og,
                const QColor& color, const QString& name) {
    auto* box = new QWidget;
    box->setObjectName(name);
    box->setAttribute(Qt::WA_StyledBackground);
    // The object name doubles as the selector, which keeps the colour off the labels inside the
    // box; `name` must therefore be usable as a style sheet id. HexArgb writes the alpha too,
    // without which the tint would be opaque.
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; }")
                           .arg(name, withOpacity(color, 0.12).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(box);
    QLabel* t = heading(title, 14, 600);
    QPalette p = t->palette();
    p.setColor(QPalette::WindowText, color);
    t->setPalette(p);
    column->addWidget(t);
    const QString who = og.verifiedBy ? og.verifiedBy->name.value_or(QStringLiteral("N/A")) : QStringLiteral("N/A");
    column->addWidget(heading(byCaption + QStringLiteral(" By: ") + who, 12, 400));
    const QDateTime on = og.verifiedOn ? og.verifiedOn->toLocalTime() : QDateTime::currentDateTime();
    // The English locale keeps AM and PM whatever the system language: 14:05 local time reads 2:05
    // PM.
    column->addWidget(heading(byCaption + QStringLiteral(" On: ") +
                                  QLocale(QLocale::English).toString(on, QStringLiteral("dd-MM-yyyy h:mm AP")),
                              12, 400));
    return box;
}

// The "Control" tab, built anew whenever the chosen state or the fields' lock changes.
QWidget* controlTab(SparePartRequestController* c) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("spareControlTab"));
    auto* column = new QVBoxLayout(body);
    const SparesUsedModel line = c->spare.value();
    const QString current = line.currentStatus.value_or(QString());
    // A rejected line gets the message alone; everything below can count on another state.
    if (current == QLatin1String(spare_part_model::status::kRejected)) {
        column->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/access_denid.svg")), 0, Qt::AlignHCenter);
        column->addWidget(
            heading(QStringLiteral("You Have No Control Over Spare Approval"), 14, 500, QStringLiteral("noControl")), 0,
            Qt::AlignHCenter);
        column->addStretch(1);
        return body;
    }
    QPointer<SparePartRequestController> guard(c);
    // For a used line the status ticks and the comments are left out, and the verification part at
    // the end is considered instead.
    const bool used = current == QLatin1String(spare_part_model::status::kUsed);
    if (!used) {
        column->addWidget(heading(QStringLiteral("Update Spare Status"), 14, 600));
        for (const QString& next : c->nextStatusList.value()) {
            auto* tick = new QCheckBox(next);
            tick->setObjectName(QStringLiteral("statusTick"));
            tick->setChecked(next == c->selectedStatus.value());
            // `clicked` fires for the user's action and not for setChecked. The ticks act as a
            // single choice through the controller: selectStatus is told the state, and a change
            // of selectedStatus builds the tab anew with the tick on the entry that matches.
            QObject::connect(tick, &QCheckBox::clicked, tick, [guard, next] {
                if (guard) guard->selectStatus(next);
            });
            column->addWidget(tick);
        }
        column->addWidget(new FormChildWithTitle(QStringLiteral("Comments"),
                                                 noteBox(&c->commentsController, 2, "commentsField", true)));
    }
    column->addWidget(dividerLine());
    column->addWidget(heading(QStringLiteral("Original Spare Info"), 14, 600));
    column->addWidget(heading(QStringLiteral("Add Original Spare Info If Required"), 11, 400));
    const bool editable = c->isOriginalSpareEditable.value();
    // Adds straight to `column`, so the order of the calls below is the order on screen. Capturing
    // by reference works because it is called before controlTab returns.
    const auto field = [&](const QString& title, TextController* text, const char* name,
                           QList<InputFormatter> formatters = {}) {
        auto* f = new CustomInputFormField(
            {.controller = text, .isEnable = editable, .required = false, .inputformatter = std::move(formatters)});
        f->setObjectName(QLatin1String(name));
        column->addWidget(new FormChildWithTitle(title, f));
    };
    field(QStringLiteral("Part Name"), &c->partNameController, "partNameField");
    field(QStringLiteral("Part No"), &c->partNumberController, "partNumberField");
    field(QStringLiteral("Part Qty"), &c->partQtyController, "partQtyField", {&decimalOnlyInput});
    const auto choice = [&](const QString& title, TextController* text, const QStringList& fixed, const char* name) {
        // The held value comes first and is not repeated: holding "Worn" with the fixed entries
        // "Good" and "Worn" offers Worn, Good while editable, and Worn alone when locked. Adding
        // it even when it is no fixed entry makes sure the initial value is among the entries.
        QStringList offered;
        if (!text->text.value().isEmpty()) offered << text->text.value();
        if (editable)
            for (const QString& f : fixed)
                if (!offered.contains(f)) offered << f;
        std::optional<QString> chosen;
        if (!text->text.value().isEmpty()) chosen = text->text.value();
        auto* drop = new CustomDropDownList(QString(), dropDownItems(offered),
                                            [text](const QString& v, FocusNode*) { text->setText(v); },
                                            {.initialvalue = chosen});
        drop->setObjectName(QLatin1String(name));
        // A locked field with a value stays enabled, yet offers that value alone, so picking it
        // changes nothing. Locked and empty means disabled.
        drop->setEnabled(editable || !offered.isEmpty());
        column->addWidget(new FormChildWithTitle(title, drop));
    };
    choice(QStringLiteral("Conditions"), &c->conditionController, SparePartRequestController::conditions(),
           "conditionField");
    choice(QStringLiteral("Disposal Status"), &c->disposalStatusController,
           SparePartRequestController::disposalStatuses(), "disposalField");
    column->addWidget(
        new FormChildWithTitle(QStringLiteral("Note"), noteBox(&c->noteController, 3, "noteField", editable)));
    if (used) {
        // Both notices dereference originalSpare, so recordState must not report verified or
        // rejected for a line that has none.
        const Record state = SparePartRequestController::recordState(line);
        if (state.verified)
            column->addWidget(notice(QStringLiteral("Original Spare Verified"), QStringLiteral("Verified"),
                                     *line.originalSpare, QColor::fromRgba(0xFF3BCF88),
                                     QStringLiteral("verifiedNotice")));
        if (state.rejected)
            column->addWidget(notice(QStringLiteral("Original Spare Rejected"), QStringLiteral("Rejected"),
                                     *line.originalSpare, QColor::fromRgba(0xFFEB6363),
                                     QStringLiteral("rejectedNotice")));
        // Awaiting a decision is not enough: the actor for this job sheet must also be allowed to
        // approve. The two buttons call the same handler and differ in the text they pass,
        // "Rejected" or "Verified".
        if (state.awaiting && SparePartRequestController::actorFor(c->jobSheet.value()).canApprove) {
            auto* verify = new QWidget;
            verify->setObjectName(QStringLiteral("verificationSection"));
            auto* v = new QVBoxLayout(verify);
            v->addWidget(heading(QStringLiteral("Original Spare Verification"), 14, 600));
            v->addWidget(heading(QStringLiteral("Verify Original Spare Part Information?"), 12, 400));
            auto* buttons = new QHBoxLayout;
            auto* reject = new IconButtonV2({.bgColor = QColor::fromRgba(0xFFEB6363),
                                             .titleColor = Qt::white,
                                             .onTap =
                                                 [guard] {
                                                     if (guard)
                                                         guard->sparePartsVerifyHandler(QStringLiteral("Rejected"));
                                                 },
                                             .title = QStringLiteral("Reject"),
                                             .radius = 6,
                                             .verticalPadding = 10});
            reject->setObjectName(QStringLiteral("rejectButton"));
            auto* ok = new IconButtonV2({.bgColor = QColor::fromRgba(0xFF3BCF88),
                                         .titleColor = Qt::white,
                                         .onTap =
                                             [guard] {
                                                 if (guard) guard->sparePartsVerifyHandler(QStringLiteral("Verified"));
                                             },
                                         .title = QStringLiteral("Verify"),
                                         .radius = 6,
                                         .verticalPadding = 10});
            ok->setObjectName(QStringLiteral("verifyButton"));
            buttons->addWidget(reject);
            buttons->addWidget(ok);
            v->addLayout(buttons);
            column->addWidget(verify);
        }
    }
    column->addStretch(1);
    return body;
}

QWidget* dialogContent(SparePartRequestController* c) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("spareRequestDialog"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    QPointer<SparePartRequestController> guard(c);
    auto* tabs = new SegmentedControlWithActions(c->tabList, c->selectedTabIndex.value(), [guard](int i) {
        if (guard) guard->selectedTabIndex.set(i);
    });
    tabs->setObjectName(QStringLiteral("spareTabs"));
    column->addWidget(tabs);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    column->addWidget(scroll, 1);
    // Replaces the scroll area's whole content with the chosen tab, read afresh from the
    // controller. Once the controller is gone it leaves the content as it stands.
    const auto rebuild = [guard, scroll] {
        if (!guard) return;
        QWidget* content =
            guard->selectedTabIndex.value() == 1
                ? static_cast<QWidget*>(new StatusChangeLogWidget(guard->spareLogs.value(), guard->jobSheet.value()))
                : controlTab(guard);
        swapScrollContent(scroll, content);
    };
    // Fills the page for the first time; the subscriptions below handle later changes. The text
    // fields are not among them: a rebuild at each keystroke would replace the very box being
    // typed in.
    rebuild();
    c->selectedTabIndex.subscribe(scroll, rebuild);
    c->selectedStatus.subscribe(scroll, rebuild);
    c->isOriginalSpareEditable.subscribe(scroll, rebuild);
    const SparesUsedModel line = c->spare.value();
    // The item's name is the panel title, which stays empty for a line without an item or a name.
    auto* frame = new SideDialogueWrapper(line.item ? line.item->name.value_or(QString()) : QString(), page, [guard] {
        if (guard) guard->saveHandler();
    });
    frame->setObjectName(QStringLiteral("spareRequestPanel"));
    return frame;
}

}  // namespace

void showSpareRequestDialog(const JobSheetModel& jobSheet, const SparesUsedModel& spare,
                            std::function<void()> onUpdated, const QString& selectedAction) {
    // A fresh controller for this opening, registered for the panel: it goes whenever the panel closes.
    openFilterSideDialogue(
        [jobSheet, spare, onUpdated, selectedAction]() -> QWidget* {
            // Relies on a registration made earlier, such as the one the closing callback below
            // leaves behind; on null the panel holds an empty widget.
            auto* c = Registry::instance().find<SparePartRequestController>();
            if (!c) return new QWidget;
            // Must precede dialogContent, which reads the tab, the status and the field texts
            // while it builds.
            c->setDataOnInit(jobSheet, spare, onUpdated, selectedAction);
            return dialogContent(c);
        },
        true,
        [] {
            // In this order the next opening finds a new controller; the other way round, the
            // removal would take the new registration with it.
            Registry::instance().remove<SparePartRequestController>(true);
            Registry::instance().lazyPut<SparePartRequestController>();
        });
}

}  // namespace kemora::repairs_kit
