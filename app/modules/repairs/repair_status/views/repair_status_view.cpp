/*
 * Builds the statuses page and its add / edit side panel over two controllers. The session's
 * RepairStatusController holds the list and a loading flag; pageLayout() subscribes to both and
 * rebuilds the table or the cards on a change. Each opening of the panel gets a new
 * AddRepairStatusController, which showStatusPanel() hands over to the panel as its child. The
 * form's widgets write into that controller as the user edits, so saving has nothing to collect
 * from them. Callbacks that keep a controller do so through a QPointer, as widgets and controllers
 * end at different times.
 */
#include "app/modules/repairs/repair_status/views/repair_status_view.h"

#include "app/data/constant.h"
#include "app/data/theme/color_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/repairs/kit/controllers/repair_status_controller.h"
#include "app/modules/repairs/kit/views/repair_dialogs.h"
#include "app/modules/repairs/kit/widgets/grid_master_page.h"
#include "app/modules/repairs/kit/widgets/master_form_parts.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::repair_status {

namespace {

// The session's statuses; the page asks before a delete (a test may have put its own question in).
RepairStatusController* statuses() {
    // Registering here changes nothing when the route's binding has already done it, and lets
    // find() succeed for a page built without that binding. The question is put in once; later
    // calls find confirmDelete filled and leave it.
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<RepairStatusController>(Scope::Session);
    RepairStatusController* c = r.find<RepairStatusController>();
    if (!c->confirmDelete) c->confirmDelete = repairs_kit::deleteQuestion();
    return c;
}

// A round swatch in an 18 x 18 pixmap. The circle is 16 wide and starts at 1, which leaves room
// for its outline on both sides. The half-transparent grey outline keeps a white swatch visible on
// a white page, and white is what a status without a colour gets from statusPaint().
QLabel* dot(const QColor& colour) {
    QPixmap pm(18, 18);
    // A new pixmap starts with undefined pixels; without this fill they would show in the corners
    // round the circle.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 128, 128, 120), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 16, 16));
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("statusColourDot"));
    l->setPixmap(pm);
    return l;
}

// Opens the panel for a new status (no value) or for an existing one. The callback is set before
// addItemHandler() runs, so the handler finds it in place. The controller starts without a parent;
// showStatusPanel() gives it one when it builds the panel.
void openPanel(const std::optional<RepairStatusModel>& data) {
    auto* add = new AddRepairStatusController;
    add->openPanel = showStatusPanel;
    add->addItemHandler(data.has_value(), data);
}

// Looks the controller up at the moment of the tap and does nothing when none is registered, so a
// row's button has to keep just the id. The task is dropped: the row does not wait for the
// outcome, and the page redraws when repairStatusList changes.
void askDelete(const QString& id) {
    if (auto* c = Registry::instance().findIfRegistered<RepairStatusController>()) {
        auto t = c->deleteHandler(id);
        Q_UNUSED(t);
    }
}

// A button used as a label: its tap handler is empty. The table puts one in for each flag that is
// set, so a status with isInvoicable and isCompleted true shows "Ready" and "Closed". A flag
// without a value counts as false.
QWidget* badge(const QString& text, IconKind icon) {
    auto* b = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                .onTap = {},
                                .title = text,
                                .size = 11,
                                .icon = icon,
                                .iconsize = 12,
                                .gap = 3});
    b->setObjectName(QStringLiteral("statusBadge"));
    return b;
}

// Builds a table from the list as it stands; later changes do not update it, pageLayout() replaces
// the whole widget. Grid row 0 holds the heads and the statuses start at row 1, so the row counter
// doubles as the serial number.
QWidget* table(RepairStatusController* c) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("statusTable"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* grid = new QGridLayout(inner);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const QStringList heads = {QStringLiteral("S.no"),
                               QStringLiteral("Name"),
                               QStringLiteral("Type/Under"),
                               QStringLiteral("Color"),
                               QStringLiteral("Sort Order"),
                               QStringLiteral("More"),
                               QString()};
    // The last head is an empty string that keeps the column count right. The loop stops before
    // it, at column 5, and the icon below takes column 6, where the rows place their actions.
    for (int i = 0; i < heads.size() - 1; ++i)
        grid->addWidget(new CustomText(heads.at(i), {.size = 13, .weight = 600}), 0, i);
    auto* actionsHead = new QLabel(inner);  // the actions column is headed by an ellipsis icon
    actionsHead->setObjectName(QStringLiteral("actionsHead"));
    actionsHead->setPixmap(iconPixmap(IconKind::moreHorizontal, inkColor(), 18, actionsHead->devicePixelRatioF()));
    grid->addWidget(actionsHead, 0, int(heads.size()) - 1);
    int row = 1;
    for (const RepairStatusModel& s : c->repairStatusList.value()) {
        grid->addWidget(new CustomText(QString::number(row)), row, 0);
        grid->addWidget(new CustomText(s.name.value_or(QString())), row, 1);
        grid->addWidget(new CustomText(s.type.value_or(QStringLiteral("N/A"))), row, 2);
        auto* colour = new QWidget;
        auto* colourRow = new QHBoxLayout(colour);
        colourRow->setContentsMargins(0, 0, 0, 0);
        colourRow->addWidget(new CustomText(s.color.value_or(QString())));
        // The text beside the dot is the stored value unchanged, while the dot goes through
        // statusPaint(): a text that does not parse is still shown, next to a white dot.
        colourRow->addWidget(dot(statusPaint(s.color)));
        colourRow->addStretch(1);
        grid->addWidget(colour, row, 3);
        grid->addWidget(new CustomText(QString::number(s.sortOrder.value_or(0))), row, 4);
        auto* more = new QWidget;
        auto* moreRow = new QHBoxLayout(more);
        moreRow->setContentsMargins(0, 0, 0, 0);
        if (s.isInvoicable.value_or(false)) moreRow->addWidget(badge(QStringLiteral("Ready"), IconKind::check));
        if (s.isAutoAssigedOnInvoicing.value_or(false))
            moreRow->addWidget(badge(QStringLiteral("Auto"), IconKind::refresh));
        if (s.isCompleted.value_or(false)) moreRow->addWidget(badge(QStringLiteral("Closed"), IconKind::close));
        moreRow->addStretch(1);
        grid->addWidget(more, row, 5);
        auto* actions = new QWidget;
        auto* actionRow = new QHBoxLayout(actions);
        actionRow->setContentsMargins(0, 0, 0, 0);
        // The callbacks run long after this loop and possibly after the list has been replaced, so
        // they capture copies of the model and the id instead of the reference s.
        const RepairStatusModel copy = s;
        auto* edit = new RoundedIconButton(IconKind::edit, {.circleColor = ThemeHelper::primaryColor(),
                                                            .iconSize = 14,
                                                            .padding = 7,
                                                            .onTap = [copy] { openPanel(copy); },
                                                            .tooltip = QStringLiteral("Edit")});
        edit->setObjectName(QStringLiteral("editStatus"));
        const QString id = s.id.value_or(QString());
        auto* remove = new RoundedIconButton(IconKind::remove, {.circleColor = QColor::fromRgba(0xFFF6761A),
                                                                .iconSize = 14,
                                                                .padding = 7,
                                                                .onTap = [id] { askDelete(id); },
                                                                .tooltip = QStringLiteral("Delete")});
        remove->setObjectName(QStringLiteral("deleteStatus"));
        actionRow->addWidget(edit);
        actionRow->addWidget(remove);
        actionRow->addStretch(1);
        grid->addWidget(actions, row, 6);
        ++row;
    }
    // Name, type and badges share the spare width equally; the other columns stay as wide as their
    // contents need.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(5, 2);
    // After the loop row is one past the last status. With three statuses row 4 takes the spare
    // height, which keeps the filled rows together at the top; with none it is row 1, just under
    // the heads.
    grid->setRowStretch(row, 1);
    scroll->setWidget(inner);
    return scroll;
}

// The same list for small windows, one framed card per status. The cards leave out the serial
// number, the badges and the colour's text; their edit and delete buttons act as those of the
// table do.
QWidget* cards(RepairStatusController* c) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("statusCards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    for (const RepairStatusModel& s : c->repairStatusList.value()) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("statusCard"));
        // The selector names the card itself, so the border does not spread to the labels and
        // buttons inside it.
        card->setStyleSheet(QStringLiteral("#statusCard{border:1px solid rgba(128,128,128,60);border-radius:10px;}"));
        auto* v = new QVBoxLayout(card);
        auto* name = new CustomText(s.name.value_or(QString()), {.size = 14, .weight = 700});
        name->setAlignment(Qt::AlignCenter);
        v->addWidget(name);
        auto* type = new CustomText(QStringLiteral("(%1)").arg(s.type.value_or(QStringLiteral("N/A"))),
                                    {.size = 12, .color = QColor(Qt::gray)});
        type->setAlignment(Qt::AlignCenter);
        v->addWidget(type);
        auto* row = new QHBoxLayout;
        row->addWidget(new CustomText(QStringLiteral("Sort Order: %1").arg(s.sortOrder.value_or(0))));
        row->addStretch(1);
        const RepairStatusModel copy = s;
        const QString id = s.id.value_or(QString());
        row->addWidget(new RoundedIconButton(IconKind::edit, {.circleColor = ThemeHelper::primaryColor(),
                                                              .iconSize = 14,
                                                              .padding = 7,
                                                              .onTap = [copy] { openPanel(copy); },
                                                              .tooltip = QStringLiteral("Edit")}));
        row->addWidget(new RoundedIconButton(IconKind::remove, {.circleColor = QColor::fromRgba(0xFFF6761A),
                                                                .iconSize = 14,
                                                                .padding = 7,
                                                                .onTap = [id] { askDelete(id); },
                                                                .tooltip = QStringLiteral("Delete")}));
        v->addLayout(row);
        auto* colourRow = new QHBoxLayout;
        colourRow->addWidget(new CustomText(QStringLiteral("Color:")));
        colourRow->addWidget(dot(statusPaint(s.color)));
        colourRow->addStretch(1);
        v->addLayout(colourRow);
        column->addWidget(card);
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    return scroll;
}

// One layout of the page, wide or small. Both take the same session controller, so a switch
// between them shows the same list. The body's layout must exist before show() first runs, as
// show() adds its content there.
QWidget* pageLayout(bool small) {
    RepairStatusController* c = statuses();
    QPointer<RepairStatusController> self(c);
    PageScaffold s = makePageScaffold(QStringLiteral("Repair Status"), nullptr, small);
    s.page->setObjectName(small ? QStringLiteral("RepairStatusSmallScreenView")
                                : QStringLiteral("RepairStatusLargeScreenView"));
    auto refresh = [self] {
        if (self) {
            auto t = self->getData();
            Q_UNUSED(t);
        }
    };
    QWidget* refreshButton = small ? static_cast<QWidget*>(new RefreshButtonMobile(refresh, s.page))
                                   : static_cast<QWidget*>(new RefreshButton(refresh, false, s.page));
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    s.actions->addWidget(refreshButton);
    const auto addNew = [] { openPanel(std::nullopt); };
    if (!small) repairs_kit::addNewBarButton(s, addNew, QStringLiteral("Add New"));
    auto* body = new QVBoxLayout;
    s.body->addLayout(body, 1);
    // show is copied into both subscriptions below, so the current widget is kept behind a shared
    // pointer that the copies have in common. The QPointer inside it turns null when that widget
    // is destroyed, for instance along with the page.
    auto content = std::make_shared<QPointer<QWidget>>();
    auto show = [self, body, content, small] {
        // The change may come from a tap on a button inside the old content; deleteLater() lets
        // that button's handler finish before its widget goes.
        if (QWidget* old = *content) old->deleteLater();
        if (!self) return;
        // Loading wins over the list: a list that changes while the flag is set still gets the
        // spinner, and the table or cards come once the flag drops.
        if (self->isLoading()) {  // a progress indicator in place of the table or cards
            auto* spinner = new Spinner(36, 3);
            spinner->setObjectName(QStringLiteral("statusLoading"));
            *content = spinner;
            body->addWidget(*content, 1, Qt::AlignCenter);
            return;
        }
        *content = small ? cards(self) : table(self);
        body->addWidget(*content, 1);
    };
    // The first draw shows the state the controller already holds; after that a change of either
    // value rebuilds the content.
    show();
    c->isLoading.subscribe(s.page, show);
    c->repairStatusList.subscribe(s.page, show);
    if (small) repairs_kit::addNewFabRow(s, addNew, QStringLiteral("Add New"));
    return s.page;
}

// The picked token goes to the controller and not to the text box: panelBody() subscribes to the
// template's text and carries a change into the box. The QPointer covers a picker that outlives
// the panel and its controller.
void showPlaceholderPicker(QPointer<AddRepairStatusController> c) {
    QWidget* window = currentWindow();
    repairs_kit::showPlaceholderPicker(window, window, [c](const QString& token) {
        if (c) c->appendPlaceholder(token);
    });
}

// Builds the form over the controller's state. Name, sort order and template live in text
// controllers; type, colour and the check boxes live in the status model. The model's handlers
// read the current model, change one member and set the whole again, so a type chosen first is
// still there when a colour is chosen after it.
QWidget* panelBody(AddRepairStatusController* c) {
    QPointer<AddRepairStatusController> self(c);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    const auto field = [inner](QWidget* edit, QWidget* error) {
        auto* box = new QWidget(inner);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(edit);
        if (error) v->addWidget(error);
        return box;
    };
    auto* name = new QLineEdit(inner);
    name->setObjectName(QStringLiteral("statusName"));
    name->setMinimumHeight(36);
    bindLineEdit(name, &c->nameController);
    auto* nameError = repairs_kit::errorLabel(c->nameError, inner);
    nameError->setObjectName(QStringLiteral("nameError"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Name"), field(name, nameError), {.isRequired = true}));
    // The note concerns job sheets that already carry the status, so the add form goes without it.
    if (c->isEdit()) {
        auto* note = new QLabel(
            QStringLiteral("Note: The name change will also be reflected in all assigned JobSheets and their reports"),
            inner);
        note->setWordWrap(true);
        note->setStyleSheet(QStringLiteral("color: #E5484D;"));
        column->addWidget(note);
    }
    const RepairStatusModel& s = c->status();
    // The start value has to be one of the offered types. A stored type outside the list leaves
    // the box unselected, and this form keeps that type in the model until the user picks another.
    auto* type = new CustomDropDownList(
        QStringLiteral("Please select type"), dropDownItems(repairStatusTypes()),
        [self](const QString& value, FocusNode*) {
            if (!self) return;
            RepairStatusModel r = self->status();
            r.type = value;
            self->status.set(r);
        },
        {.initialvalue = s.type && repairStatusTypes().contains(*s.type) ? s.type : std::nullopt});
    type->setObjectName(QStringLiteral("statusType"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Type"), type));
    QList<DropDownItem> colours;
    for (const ColorPalette& p : colorList()) colours.append({p.color, p.name});
    // The match is on the exact stored text. A colour written in another letter case than the
    // palette's leaves the box unselected, yet the stored text stays in the model until a colour
    // is picked.
    bool known = false;
    for (const ColorPalette& p : colorList()) known = known || (s.color && *s.color == p.color);
    auto* colour = new CustomDropDownList(QStringLiteral("Color"), colours,
                                          [self](const QString& value, FocusNode*) {
                                              if (!self) return;
                                              RepairStatusModel r = self->status();
                                              r.color = value;
                                              self->status.set(r);
                                          },
                                          {.initialvalue = known ? s.color : std::nullopt});
    colour->setObjectName(QStringLiteral("statusColor"));
    column->addWidget(new FormChildWithTitle(QStringLiteral("Color"), colour));
    auto* sortRow = new QHBoxLayout;
    auto* sort = new QLineEdit(inner);
    sort->setObjectName(QStringLiteral("statusSortOrder"));
    // Letters, a minus sign and numbers above 999999 cannot be typed. The field can still be left
    // empty, which the validator does not prevent.
    sort->setValidator(new QIntValidator(0, 999999, sort));
    sort->setMinimumHeight(36);
    bindLineEdit(sort, &c->sortOrderController);
    auto* sortError = repairs_kit::errorLabel(c->sortOrderError, inner);
    sortRow->addWidget(
        new FormChildWithTitle(QStringLiteral("Sort Order"), field(sort, sortError), {.isRequired = true}), 1);
    // Makes a check box for one optional flag of the model, chosen by member pointer. The start
    // state is set before the signal is connected, so building the form writes nothing. A flag
    // without a value shows unticked and stays unset until the first click; ticking and unticking
    // it leaves false.
    const auto toggle = [self](const QString& label, std::optional<bool> RepairStatusModel::*member,
                               const QString& objectName) {
        auto* box = new QCheckBox(label);
        box->setObjectName(objectName);
        box->setChecked(self && (self->status().*member).value_or(false));
        QObject::connect(box, &QCheckBox::toggled, box, [self, member](bool on) {
            if (!self) return;
            RepairStatusModel r = self->status();
            r.*member = on;
            self->status.set(r);
        });
        return box;
    };
    sortRow->addWidget(
        toggle(QStringLiteral("Final/Closed"), &RepairStatusModel::isCompleted, QStringLiteral("statusFinal")));
    column->addLayout(sortRow);
    auto* rules = new QFrame(inner);
    rules->setObjectName(QStringLiteral("invoicingRules"));
    rules->setStyleSheet(QStringLiteral("#invoicingRules{background: rgba(128,128,128,24); border-radius: 8px;}"));
    auto* rulesColumn = new QVBoxLayout(rules);
    rulesColumn->addWidget(new CustomText(QStringLiteral("Invocing Rules"), {.size = 13, .weight = 600}));
    rulesColumn->addWidget(
        toggle(QStringLiteral("Allow"), &RepairStatusModel::isInvoicable, QStringLiteral("statusAllow")));
    rulesColumn->addWidget(toggle(QStringLiteral("Auto Assign"), &RepairStatusModel::isAutoAssigedOnInvoicing,
                                  QStringLiteral("statusAutoAssign")));
    column->addWidget(rules);
    auto* templateRow = new QHBoxLayout;
    auto* text = new QPlainTextEdit(inner);
    text->setObjectName(QStringLiteral("statusTemplate"));
    text->setPlainText(c->templateController.text());
    // Five text lines plus 16 pixels: a line spacing of 17 gives 5 * 17 + 16 = 101.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * 5 + 16);
    // The box and the controller follow each other, and the comparison on both sides ends the
    // loop: the echo of a change finds equal texts and stops. It also matters while typing, since
    // setPlainText() would send the cursor back to the start.
    QObject::connect(text, &QPlainTextEdit::textChanged, text, [self, text] {
        if (self && self->templateController.text() != text->toPlainText())
            self->templateController.setText(text->toPlainText());
    });
    c->templateController.text.subscribe(text, [self, text] {
        if (self && text->toPlainText() != self->templateController.text())
            text->setPlainText(self->templateController.text());
    });
    templateRow->addWidget(text, 1);
    auto* pick = new RoundedIconButton(IconKind::add, {.circleColor = ThemeHelper::primaryColor(),
                                                       .iconSize = 14,
                                                       .padding = 8,
                                                       .onTap = [self] { showPlaceholderPicker(self); },
                                                       .tooltip = QStringLiteral("Placeholders")});
    pick->setObjectName(QStringLiteral("placeholderButton"));
    templateRow->addWidget(pick, 0, Qt::AlignTop);
    auto* templateBox = new QWidget(inner);
    templateBox->setLayout(templateRow);
    column->addWidget(new FormChildWithTitle(QStringLiteral("WhatsApp Template Local"), templateBox));
    column->addStretch(1);
    scroll->setWidget(inner);
    name->setFocus();
    return scroll;
}

}  // namespace

// Two cases end in white: no stored value, and a text for which parseStatusColorText() gives no
// colour. Callers need no check of their own.
QColor statusPaint(const std::optional<QString>& color) {
    if (!color) return QColor(Qt::white);
    return parseStatusColorText(*color).value_or(QColor(Qt::white));
}

void showStatusPanel(AddRepairStatusController* c) {
    QPointer<AddRepairStatusController> self(c);
    openFilterSideDialogue(
        [self]() -> QWidget* {
            // The controller may be gone by the time the builder runs; the dialogue then gets an
            // empty widget instead of a form over nothing.
            if (!self) return new QWidget;
            auto* panel = new SideDialogueWrapper(
                self->isEdit() ? QStringLiteral("Edit Status") : QStringLiteral("Add Status"), panelBody(self),
                [self] {
                    repairs_kit::saveAndClose([self]() -> QCoro::Task<bool> {
                        if (!self) co_return false;
                        co_return co_await self->addRepairStatusHandler();
                    });
                },
                {.onCancel = [] { repairs_kit::cancelForm(); }});
            panel->setObjectName(QStringLiteral("statusPanel"));
            // From here the panel owns the controller, so destroying the panel destroys both and
            // the QPointers in the form's callbacks turn null. It has to wait until the panel
            // exists, as the panel is the new parent.
            self->setParent(panel);
            return panel;
        },
        false);
}

// The controller is readied first, so that both layouts find it with its delete question set. The
// second of the three builders is left empty: the page has just a wide and a small form.
RepairStatusView::RepairStatusView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairStatusView"));
    statuses();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        new ResponsiveWidget([] { return pageLayout(false); }, {}, [] { return pageLayout(true); }, this));
}

}  // namespace kemora::repair_status
