/*
 * Lets the user split one amount over project lines and hands the result back. Opening a dialog
 * registers the shared controller, and the view's base constructor loads the given lines into it.
 * The picker and the amount field fill pendingLine; adding moves that into projectLines, and a
 * change of the list redraws the rows and the remaining amount. Save is checked against the amount
 * given at opening, then closes the dialog and calls onSave, while Cancel only closes it. The
 * views hold no lines of their own, so the rows they show come from the controller.
 */
#include "app/widgets/project_wise_entry.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/server_pickers.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace kemora {

using transaction_model::ProjectLine;

// ---- the controller ------------------------------------------------------------------------------

void ProjectWiseEntryController::setDataOnInit(const ProjectLines& lines) {
    projectLines.assign(lines);
}

void ProjectWiseEntryController::setPendingProject(const ProjectModel& project) {
    pendingLine.project = project;
}

void ProjectWiseEntryController::amountChanged(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "12.5" is stored as 12.5. Text such as "" or "." isn't a number and falls through to the
    // reset.
    if (!text.isEmpty() && text != QLatin1String("0") && ok) {
        pendingLine.amount = value;
        return;
    }
    // An emptied field must not leave the last number behind for the next add.
    pendingLine.amount.reset();
    snackbarV2(AlertType::error, QStringLiteral("Enter amount first"));
}

bool ProjectWiseEntryController::addProjectWiseLineHandler() {
    if (!project_split::isCompleteLine(pendingLine)) {
        snackbarV2(AlertType::error, QStringLiteral("Project and amount is't defined"));
        return false;
    }
    // The line is copied into the list before the pending one is emptied. Texts and pending values
    // have to be cleared together, or the fields would show something that the next add doesn't
    // use.
    projectLines.append(pendingLine);
    pendingLine = ProjectLine{};
    projectSearchController.clear();
    amountController.clear();
    // Focus is only released here; the caller decides from the return value where it goes next.
    projectFocusNode.unfocus();
    amountFocusNode.unfocus();
    return true;
}

void ProjectWiseEntryController::removeProjectLineHandler(int index) {
    // A row's button holds the index from when it was built, so an index that no longer fits the
    // list is ignored.
    if (index >= 0 && index < projectLines.value().size()) projectLines.removeAt(index);
}

bool ProjectWiseEntryController::projectWiseSaveButtonHandler(bool isCancel, const OnProjectLinesSaved& onSave,
                                                              double amount) {
    Navigator* nav = Navigator::instance();
    if (isCancel) {
        if (nav) nav->back();
        return false;
    }
    if (!project_split::isFullyUsed(projectLines.value(), amount)) {
        snackbarV2(AlertType::error, QStringLiteral("Amount paying is not fully used / Over used"));
        return false;
    }
    // The lines are copied while the dialog, and so the controller, still exists. onSave runs
    // after back(), so a page that onSave opens isn't the one back() closes. Without a navigator
    // nothing closes, but the lines are still handed over.
    const ProjectLines lines = projectLines.value();
    if (nav) nav->back();
    if (onSave) onSave(lines);
    return true;
}

// ---- shared pieces of the views ---------------------------------------------------------------------

namespace {

// Reuses the controller that the openers' binding registered; a view built on its own finds none
// and registers one here.
ProjectWiseEntryController* entryController() {
    auto* c = Registry::instance().find<ProjectWiseEntryController>();
    return c ? c : Registry::instance().put<ProjectWiseEntryController>();
}

// Digits with at most one decimal point.
QString decimalOnly(const QString& old, const QString& now) {
    // A change is taken whole or refused whole: "12.5" and the empty text pass, while "1.2.5",
    // "-3" and "1,5" bring back the old text. No sign gets through, so a typed amount can't be
    // negative.
    int points = 0;
    for (QChar ch : now) {
        if (ch == u'.')
            ++points;
        else if (!ch.isDigit())
            return old;
    }
    return points > 1 ? old : now;
}

// The field works on the controller's own text and focus node, which lets
// addProjectWiseLineHandler clear it without knowing the view, and means the controller must
// outlive the field. It isn't marked required, as the check is made when the line is added.
CustomInputFormField* amountField(ProjectWiseEntryController* c, const QString& hint) {
    auto* f = new CustomInputFormField({.controller = &c->amountController,
                                        .hintText = hint,
                                        .focusNode = &c->amountFocusNode,
                                        .required = false,
                                        .inputformatter = {decimalOnly},
                                        .onChanged = [c](const QString& t) { c->amountChanged(t); }});
    f->setObjectName(QStringLiteral("amountField"));
    return f;
}

QWidget* projectPicker(ProjectWiseEntryController* c) {
    auto* p = ProjectDropDownSearch({&c->projectSearchController, &c->projectFocusNode, &c->amountFocusNode},
                                    [c](const ProjectModel& project) { c->setPendingProject(project); });
    p->setObjectName(QStringLiteral("projectPicker"));
    return p;
}

QLabel* remainingLabel() {
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("remainingText"));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(appFont(14, 700));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(palette::kAccent).name()));
    return l;
}

QLabel* titleBar(bool centred, double size) {
    auto* t = new QLabel(QStringLiteral("Project Wise Entry"));
    t->setObjectName(QStringLiteral("titleBar"));
    t->setFont(appFont(size, 600));
    t->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return t;
}

// Both colours are partly transparent, so callers must format them with the alpha channel
// (HexArgb); plain name() would give a solid line.
QColor gridLine() {
    return getThemeStatus() ? withOpacity(QColor::fromRgba(palette::kInkLight), 0.1) : withOpacity(Qt::white, 0.5);
}

}  // namespace

ProjectWiseEntryView::ProjectWiseEntryView(ProjectLines lines, double amount, OnProjectLinesSaved onSave,
                                           QWidget* parent)
    : QWidget(parent), m_c(entryController()), m_amount(amount), m_onSave(std::move(onSave)) {
    // The lines are loaded here, before the derived constructors subscribe, so those must draw
    // once by themselves. The controller comes from the registry and isn't owned by the view.
    setAutoFillBackground(true);
    m_c->setDataOnInit(lines);
}

// Buttons and keys both end here, so they pass the same check against the amount given at opening.
void ProjectWiseEntryView::finish(bool cancel) {
    if (m_c) m_c->projectWiseSaveButtonHandler(cancel, m_onSave, m_amount);
}

// ---- the large view --------------------------------------------------------------------------------

ProjectWiseEntryLargeView::ProjectWiseEntryLargeView(ProjectLines lines, double amount, OnProjectLinesSaved onSave,
                                                     QWidget* parent)
    : ProjectWiseEntryView(std::move(lines), amount, std::move(onSave), parent) {
    setObjectName(QStringLiteral("projectWiseEntryLargeView"));
    setMinimumSize(700, 420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    column->addWidget(titleBar(false, 18));

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("linesCard"));
    card->setStyleSheet(QStringLiteral("#linesCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(gridLine().name(QColor::HexArgb)));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("linesHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(
        QStringLiteral("#linesHeader { background: %1; border-top-left-radius: 10px; border-top-right-radius: 10px; }")
            .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
    auto* head = new QGridLayout(header);
    const QStringList titles{QStringLiteral("S/n"), QStringLiteral("Project"), QStringLiteral("Amount")};
    for (int i = 0; i < titles.size(); ++i) {
        auto* l = new QLabel(titles[i]);
        l->setFont(appFont(13, 600));
        head->addWidget(l, 0, i);
    }
    auto* mark = new QLabel;
    mark->setPixmap(iconPixmap(IconKind::minusCircle, QColor::fromRgba(palette::kAccent), 18));
    head->addWidget(mark, 0, 3, Qt::AlignCenter);
    // Header, rows and entry row are three separate grids, so their columns line up only while all
    // use the stretches 1, 4, 2, 1. With 800 to share that gives about 100, 400, 200 and 100.
    for (int i = 0; i < 4; ++i) head->setColumnStretch(i, QList<int>{1, 4, 2, 1}[i]);
    cardColumn->addWidget(header);
    m_rows = new QWidget;
    m_rows->setObjectName(QStringLiteral("lineRows"));
    new QGridLayout(m_rows);
    cardColumn->addWidget(m_rows);

    // The entry row: "#", the picker, the amount and the done button.
    auto* entry = new QWidget;
    auto* entryRow = new QGridLayout(entry);
    entryRow->addWidget(new QLabel(QStringLiteral("#")), 0, 0);
    entryRow->addWidget(projectPicker(m_c), 0, 1);
    CustomInputFormField* amountBox = amountField(m_c, QStringLiteral("1"));
    entryRow->addWidget(amountBox, 0, 2);
    QPointer<ProjectWiseEntryController> c(m_c);
    auto* done = new RoundedIconButton(IconKind::check, {.iconColor = QColor::fromRgba(palette::kSuccess),
                                                         .circleColor = Qt::transparent,
                                                         .rippleColor = QColor::fromRgba(palette::kSuccess),
                                                         .iconSize = 20,
                                                         .onTap = [c] {
                                                             // Focus moves back to the picker only after a
                                                             // successful add, ready for the next line; after a
                                                             // refusal nothing is moved.
                                                             if (c && c->addProjectWiseLineHandler())
                                                                 c->projectFocusNode.requestFocus();
                                                         }});
    done->setObjectName(QStringLiteral("addLineButton"));
    entryRow->addWidget(done, 0, 3, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) entryRow->setColumnStretch(i, QList<int>{1, 4, 2, 1}[i]);
    cardColumn->addWidget(entry);
    // Enter in the amount field adds the line as the button does, but refocuses the picker after
    // 100 ms (scaled) instead of at once. The controller is the timer's context, so the call is
    // dropped if it is destroyed in the meantime.
    QObject::connect(amountBox->lineEdit(), &QLineEdit::returnPressed, this, [c] {
        if (!c || !c->addProjectWiseLineHandler()) return;
        QTimer::singleShot(timing::scaled(100), c, [c] {
            if (c) c->projectFocusNode.requestFocus();
        });
    });
    column->addWidget(card);
    auto* remaining = remainingLabel();
    column->addWidget(remaining);
    column->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Despite its name this also cancels: `true` is Cancel and `false` is Save, as in finish.
    const auto save = [this](bool cancel) { finish(cancel); };
    auto* cancel = new CancelButton([save] { save(true); }, QStringLiteral("Cancel"), {200, 45});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* saveButton = new SaveButton(QStringLiteral("Save"), [save] { save(false); }, {200, 45});
    saveButton->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    column->addLayout(buttons);

    // Qt treats the main Return key and the keypad's Enter as different keys, so each needs its
    // own shortcut. The context limits all three shortcuts to when the focus is in this view or a
    // child of it.
    auto* altEnter = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Return), this);
    altEnter->setContext(Qt::WidgetWithChildrenShortcut);
    connect(altEnter, &QShortcut::activated, this, [save] { save(false); });
    auto* altEnterPad = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Enter), this);
    altEnterPad->setContext(Qt::WidgetWithChildrenShortcut);
    connect(altEnterPad, &QShortcut::activated, this, [save] { save(false); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [save] { save(true); });

    const auto refresh = [this, remaining] {
        rebuildRows();
        remaining->setText(project_split::remainingText(m_c->projectLines.value(), m_amount));
    };
    // The base constructor filled the list before this subscription existed, so the first draw is
    // made by hand. Rows and remaining amount are refreshed together, from the same list.
    m_c->projectLines.subscribe(this, refresh);
    refresh();
}

void ProjectWiseEntryLargeView::rebuildRows() {
    auto* grid = static_cast<QGridLayout*>(m_rows->layout());
    // A tap on a remove button changes the list and can lead back here while that button's handler
    // is still running; deleting the old rows at once would destroy the button under it. Hence the
    // delayed deletion.
    deleteLayoutContentsLater(grid);
    const ProjectLines& lines = m_c->projectLines.value();
    for (int i = 0; i < lines.size(); ++i) {
        const ProjectLine& line = lines[i];
        auto* number = new QLabel(QString::number(i + 1));
        auto* name = new QLabel(line.project ? line.project->name.value_or(QString()) : QString());
        name->setFont(appFont(13, 600));
        // Two decimals are for display only, so 12.5 reads "12.50"; the stored amount isn't
        // rounded. A missing amount reads "0.00".
        auto* amount = new QLabel(QString::number(line.amount.value_or(0), 'f', 2));
        amount->setFont(appFont(13, 600));
        QPointer<ProjectWiseEntryController> c(m_c);
        auto* remove = new RoundedIconButton(IconKind::minusCircle, {.iconColor = QColor::fromRgba(palette::kAccent),
                                                                     .circleColor = Qt::transparent,
                                                                     .rippleColor = QColor::fromRgba(palette::kAccent),
                                                                     .iconSize = 18,
                                                                     .onTap = [c, i] {
                                                                         if (c) c->removeProjectLineHandler(i);
                                                                     }});
        remove->setObjectName(QStringLiteral("removeLine%1").arg(i));
        grid->addWidget(number, i, 0);
        grid->addWidget(name, i, 1);
        grid->addWidget(amount, i, 2);
        grid->addWidget(remove, i, 3, Qt::AlignCenter);
    }
    for (int i = 0; i < 4; ++i) grid->setColumnStretch(i, QList<int>{1, 4, 2, 1}[i]);
}

// ---- the small-screen view ------------------------------------------------------------------------

ProjectWiseEntryMobileView::ProjectWiseEntryMobileView(ProjectLines lines, double amount, OnProjectLinesSaved onSave,
                                                       QWidget* parent)
    : ProjectWiseEntryView(std::move(lines), amount, std::move(onSave), parent) {
    setObjectName(QStringLiteral("projectWiseEntryMobileView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(titleBar(true, 16));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Select Project"), projectPicker(m_c)));
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(new FormChildWithTitle(QStringLiteral("Amount"), amountField(m_c, {})), 1);
    QPointer<ProjectWiseEntryController> c(m_c);
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .iconColor = QColor(Qt::white),
                                  .onTap =
                                      [c] {
                                          // The result isn't used: after an add the focus stays
                                          // released instead of going back to the picker.
                                          if (c) c->addProjectWiseLineHandler();
                                      },
                                  .icon = IconKind::check});
    add->setObjectName(QStringLiteral("addLineButton"));
    add->setFixedSize(43, 43);
    amountRow->addWidget(add, 0, Qt::AlignBottom);
    column->addLayout(amountRow);
    auto* listTitle = new QLabel(QStringLiteral("Project Lines"));
    listTitle->setFont(appFont(14, 500));
    column->addWidget(listTitle);
    m_rows = new QFrame;
    m_rows->setObjectName(QStringLiteral("lineRows"));
    m_rows->setStyleSheet(QStringLiteral("#lineRows { border: 1px solid %1; border-radius: 6px; }")
                              .arg(gridLine().name(QColor::HexArgb)));
    new QVBoxLayout(m_rows);
    column->addWidget(m_rows);
    auto* remaining = remainingLabel();
    column->addWidget(remaining);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    const auto save = [this](bool cancel) { finish(cancel); };
    auto* cancel = new CancelButton([save] { save(true); }, QStringLiteral("Cancel"), {.expand = true});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* saveButton = new SaveButton(QStringLiteral("Save"), [save] { save(false); }, {.expand = true});
    saveButton->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(saveButton, 1);
    column->addLayout(buttons);
    const auto refresh = [this, remaining] {
        rebuildRows();
        remaining->setText(project_split::remainingText(m_c->projectLines.value(), m_amount));
    };
    m_c->projectLines.subscribe(this, refresh);
    refresh();
}

void ProjectWiseEntryMobileView::rebuildRows() {
    QLayout* list = m_rows->layout();
    // Each row is a widget of its own, unlike the large view's grid cells, so dropping the row
    // takes its labels and button with it. Deletion is delayed for the same reason as there.
    deleteLayoutContentsLater(list);
    const ProjectLines& lines = m_c->projectLines.value();
    for (int i = 0; i < lines.size(); ++i) {
        auto* row = new QWidget;
        auto* r = new QHBoxLayout(row);
        r->addWidget(new QLabel(lines[i].project ? lines[i].project->name.value_or(QString()) : QString()), 1);
        r->addWidget(new QLabel(QString::number(lines[i].amount.value_or(0), 'f', 2)));
        QPointer<ProjectWiseEntryController> c(m_c);
        auto* remove =
            new RoundedIconButtonMobile(IconKind::minusCircle, QColor::fromRgba(palette::kAccent), Qt::white, [c, i] {
                if (c) c->removeProjectLineHandler(i);
            });
        remove->setObjectName(QStringLiteral("removeLine%1").arg(i));
        r->addWidget(remove);
        list->addWidget(row);
    }
}

// The size is judged once, at opening, so a window resized later keeps the view it got. The
// builder captures copies of its arguments, because it may run after this function has returned. A
// result reaches the caller only through onSave; without a navigator nothing opens and onSave
// isn't called.
void openProjectWiseEntry(QWidget* context, ProjectLines lines, double amount, OnProjectLinesSaved onSave) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const bool small = ResponsiveWidget::isSmallScreen(context);
    nav->showDialog(
        [small, lines, amount, onSave]() -> QWidget* {
            if (small) return new ProjectWiseEntryMobileView(lines, amount, onSave);
            return new ProjectWiseEntryLargeView(lines, amount, onSave);
        },
        {.dismissible = false, .bottomSheet = small, .binding = [] {
             Registry::instance().put<ProjectWiseEntryController>();
         }});
}

QCoro::Task<std::optional<ProjectLines>> askProjectSplit(ProjectLines lines, double amount, bool small) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return std::nullopt;
    // Shared by this coroutine and the view's save action, so it stays valid whichever ends last.
    // It stays empty unless Save goes through, and a saved list with no lines is still different
    // from nothing.
    auto saved = std::make_shared<std::optional<ProjectLines>>();
    // Guarded, as the window may be gone when the builder runs. The three quarters replace the
    // minimum width of 700 that the large view sets: a window 1200 wide gives 900, one 800 wide
    // gives 600. Multiplying first matters, as 3 / 4 alone is 0 in integers.
    QPointer<QWidget> host(nav->host());
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = small;
    o.binding = [] { Registry::instance().put<ProjectWiseEntryController>(); };
    co_await nav->showDialog(
        [small, lines, amount, saved, host]() -> QWidget* {
            const OnProjectLinesSaved onSave = [saved](const ProjectLines& l) { *saved = l; };
            QWidget* view = small ? static_cast<QWidget*>(new ProjectWiseEntryMobileView(lines, amount, onSave))
                                  : static_cast<QWidget*>(new ProjectWiseEntryLargeView(lines, amount, onSave));
            // The sheet takes the window's width itself; the dialog is three quarters of it.
            if (host && !small) view->setMinimumWidth(host->width() * 3 / 4);
            return view;
        },
        o);
    co_return *saved;
}

}  // namespace kemora
