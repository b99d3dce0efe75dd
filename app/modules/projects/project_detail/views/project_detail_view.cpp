/*
 * Builds the project detail page in two layouts, wide and small, both reading the one
 * ProjectDetailController from the registry. Behind the permission gate, `layout` puts a fixed top
 * bar over a body that `rebuiltBody` throws away and builds again whenever the project or the
 * loading flag changes. The widgets inside the body are therefore plain snapshots of the
 * controller's values and need no subscriptions of their own here, while the top bar outlives the
 * rebuilds and follows the project's name itself. Edits and vouchers open other routes, and coming
 * back from them calls `getData`, which starts that cycle again. Callbacks that may run later hold
 * the controller through a QPointer and check it first.
 */
#include "app/modules/projects/project_detail/views/project_detail_view.h"

#include "app/data/models/money.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/views/project_task_view.h"
#include "app/modules/projects/project_detail/controllers/project_detail_controller.h"
#include "app/modules/projects/project_detail/views/project_detail_tabs.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kemora::project_detail {

namespace {

// The value is read as alpha, red, green, blue, so this is fully opaque. `smallBody` repeats the
// same colour as text in its tab style sheet; change both together.
const QColor kGreen = QColor::fromRgba(0xFF3BCF88);

// Gives null when nothing is registered, so the caller has to check. Asking `isRegistered` first
// keeps `find` from being called for a controller that isn't there.
ProjectDetailController* detail() {
    Registry& r = Registry::instance();
    return r.isRegistered<ProjectDetailController>() ? r.find<ProjectDetailController>() : nullptr;
}

// The project form over this project; its closing reloads the page, saved or not.
void openEdit(ProjectDetailController* controller) {
    // The callback below can run long after this call, when the form closes, and the controller
    // may be gone by then. The QPointer turns null in that case and the reload is skipped.
    QPointer<ProjectDetailController> c(controller);
    Navigator* nav = Navigator::instance();
    if (!nav || !c) return;
    const RouteCallback reload = [c] {
        if (c) fire(c->getData(c->recordId()));
    };
    // The form gets three arguments by position: a flag that is true here, a copy of the project
    // as it stands now, and the callback to run on closing. Their order is a contract with the
    // route. The returned task isn't awaited, because the reload arrives through the callback
    // instead.
    auto task =
        nav->pushNamed(QStringLiteral("/add-project"),
                       QVariantList{true, QVariant::fromValue(c->project.value()), QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

// A payment or receipt made from the project: the voucher form, then the project's figures again,
// since the voucher may be split over this project.
void openVoucher(ProjectDetailController* controller, const QString& route) {
    QPointer<ProjectDetailController> c(controller);
    if (!Navigator::instance() || !c) return;
    // The coroutine takes its values as parameters, not captures. Parameters are copied into the
    // coroutine's own frame and survive each suspension, while captures would live in the lambda
    // object, which is destroyed when `openVoucher` returns, with the form still open.
    auto run = [](QPointer<ProjectDetailController> c, QString route) -> QCoro::Task<> {
        co_await Navigator::instance()->pushNamed(route);
        // Checked again after the wait, since the controller can disappear while the voucher form
        // is open. The record id is read only now, so the reload asks for the project the
        // controller holds at this moment.
        if (c) co_await c->getData(c->recordId());
    };
    fire(run(c, route));
}

// Says "Can't be used right now" when the field it watches is clicked.
class InactiveSearchTap : public QObject {
public:
    using QObject::QObject;

protected:
    // Reacts to the release of a mouse button, so one click gives one message. The event is then
    // handed to the base class, which doesn't swallow it, and the field goes on handling the mouse
    // as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            snackbarV2(AlertType::info, QStringLiteral("Can't be used right now"));
        return QObject::eventFilter(watched, event);
    }
};

// Converts to local time before formatting, so the day shown can differ from the stored one: 20:00
// UTC on 31 March reads 01-04 in a zone five and a half hours ahead. A missing date and an invalid
// one both give "N/A".
QString dateText(const std::optional<QDateTime>& d) {
    return d && d->isValid() ? d->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QStringLiteral("N/A");
}

// One stage: its name and task count over a bar filled to its share.
class StageProgress : public QWidget {
public:
    // Expects a fraction, not a percentage. Anything outside 0 to 1 is clamped, so 1.3 fills the
    // bar exactly and a negative share leaves it empty, and `paintEvent` can multiply by the width
    // without a further check.
    StageProgress(double fraction, QWidget* parent = nullptr)
        : QWidget(parent), m_fraction(qBound(0.0, fraction, 1.0)) {
        setFixedHeight(16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QColor primary = ThemeHelper::primaryColor();
        p.setBrush(withOpacity(primary, 0.15));
        // The pale track goes down first over the full width and the filled part is painted on top
        // of it. At 200 pixels wide, a fraction of 0.45 covers the left 90.
        p.drawRoundedRect(rect(), 8, 8);
        p.setBrush(primary);
        if (m_fraction > 0) p.drawRoundedRect(QRectF(0, 0, width() * m_fraction, height()), 8, 8);
    }

private:
    double m_fraction;
};

QWidget* stageEntry(const project_model::Stage& stage) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("stageEntry"));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 4, 0, 4);
    v->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->addWidget(
        new CustomText(stage.stage ? stage.stage->name.value_or(QString()) : QString(), {.size = 13, .weight = 500}),
        1);
    // A stage that carries no task list counts as zero tasks, the same as one with an empty list.
    const int tasks = stage.tasks ? int(stage.tasks->size()) : 0;
    row->addWidget(
        new CustomText(QString::number(tasks) + QStringLiteral(" Task"), {.size = 12, .color = QColor(Qt::gray)}));
    v->addLayout(row);
    auto* bar = new QHBoxLayout;
    // The share is stored as a percentage and the bar wants a fraction, hence the division: 45
    // becomes 0.45. Only the bar is clamped. The figure beside it is made from the stored value,
    // so a stage at 130 shows a full bar and still states its own number.
    bar->addWidget(new StageProgress(stage.percentage.value_or(0) / 100.0), 1);
    // A stage without a share shows an empty bar and no figure.
    bar->addWidget(new CustomText(
        stage.percentage ? project_report_model::unitsText(money::toUnits4(*stage.percentage)) + QLatin1Char('%')
                         : QString(),
        {.size = 12}));
    v->addLayout(bar);
    return box;
}

QWidget* stagesBlock(const ProjectModel& p) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new CustomText(QStringLiteral("Stages"), {.size = 15, .weight = 600}));
    for (const project_model::Stage& s : p.stages) v->addWidget(stageEntry(s));
    // Without this line a project with no stages would show a bare heading.
    if (p.stages.isEmpty()) {
        auto* none = new CustomText(QStringLiteral("Stage not available"), {.size = 13, .color = QColor(Qt::gray)});
        none->setObjectName(QStringLiteral("noStages"));
        v->addWidget(none);
    }
    return box;
}

// One label and value pair, used by both layouts. The value takes the spare width and wraps, so a
// long description grows downwards and doesn't widen the card.
QWidget* infoRow(const QString& label, const QString& value) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    h->addWidget(new CustomText(label, {.size = 12, .color = QColor(Qt::gray)}));
    auto* v = new CustomText(value, {.size = 13, .weight = 500, .isOverflow = false});
    v->setObjectName(QStringLiteral("infoValue"));
    // All the values share one object name, so this property is what tells them apart when a
    // particular row has to be found.
    v->setProperty("label", label);
    v->setWordWrap(true);
    h->addWidget(v, 1);
    return row;
}

// The rows come back without a parent, in display order. The caller has to add each one to a
// layout, which is what gives it an owner. A missing date reads "N/A", but a missing status,
// priority or description leaves its value blank.
QList<QWidget*> tenetRows(const ProjectModel& p) {
    return {infoRow(QStringLiteral("End Date:"), dateText(p.endDate)),
            infoRow(QStringLiteral("Status:"), p.status.value_or(QString())),
            infoRow(QStringLiteral("Priority:"), p.priority.value_or(QString())),
            infoRow(QStringLiteral("Description:"), p.description.value_or(QString()))};
}

QList<QWidget*> projectInfoRows(const ProjectModel& p) {
    // Only an absent fee gives "N/A"; a fee of zero is still a fee and is shown as a figure.
    const QString fee =
        p.agreedFee ? project_report_model::unitsText(money::toUnits4(*p.agreedFee)) : QStringLiteral("N/A");
    // The team is the staff member the project is assigned to, as the projects list shows it.
    const QString staff = p.assignedStaff ? p.assignedStaff->name.value_or(QString()) : QString();
    // As with `tenetRows`, the caller takes over these parentless rows. The team falls back to
    // "N/A" both when nobody is assigned and when the staff member has no name, while a missing
    // group leaves its value blank.
    return {infoRow(QStringLiteral("Group:"), p.group ? p.group->name.value_or(QString()) : QString()),
            infoRow(QStringLiteral("Team:"), staff.isEmpty() ? QStringLiteral("N/A") : staff),
            infoRow(QStringLiteral("Agreed Fee:"), fee), infoRow(QStringLiteral("Team Leader:"), QStringLiteral("N/A")),
            infoRow(QStringLiteral("Team Manager:"), QStringLiteral("N/A"))};
}

// Joins only the parts that are present, so gaps leave no stray commas. With "12 Hill Rd", an
// empty second line, "Kerala", "India" and pin code 673001 the result is "12 Hill Rd, Kerala,
// India, 673001". An account without an address gives an empty string.
QString addressText(const AccountModel& a) {
    if (!a.address) return {};
    QStringList parts;
    for (const std::optional<QString>& s :
         {a.address->address, a.address->address2, a.address->state, a.address->country})
        if (s && !s->isEmpty()) parts << *s;
    if (a.address->pinCode) parts << QString::number(*a.address->pinCode);
    return parts.join(QStringLiteral(", "));
}

QWidget* clientCard(const ProjectModel& p) {
    // A project without a customer gets a default account, so the card keeps its shape and the
    // code below needs no null checks on the customer.
    const AccountModel client = p.customer ? *p.customer : AccountModel{};
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("clientCard"));
    // The rule names the card's id so that the border stays on the card; a rule without a selector
    // would also reach the labels inside it. HexArgb keeps the colour's alpha, which the plain
    // `name()` drops.
    card->setStyleSheet(QStringLiteral("#clientCard{border:1px solid %1;border-radius:8px;}")
                            .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* v = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    top->addWidget(getAccountAvathar(client));
    auto* names = new QVBoxLayout;
    names->addWidget(new CustomText(client.name.value_or(QString()), {.size = 14, .weight = 600}));
    names->addWidget(
        new CustomText(QStringLiteral("Address: ") + addressText(client), {.size = 12, .color = QColor(Qt::gray)}));
    top->addLayout(names, 1);
    v->addLayout(top);
    v->addWidget(dividerLine());
    auto* contact = new QHBoxLayout;
    auto icon = [](IconKind kind) {
        auto* l = new QLabel;
        l->setPixmap(iconPixmap(kind, ThemeHelper::primaryColor(), 16));
        return l;
    };
    contact->addWidget(icon(IconKind::phone));
    auto* phone =
        new CustomText(client.phone && !client.phone->isEmpty() ? *client.phone : QStringLiteral("N/A"), {.size = 12});
    phone->setObjectName(QStringLiteral("clientPhone"));
    contact->addWidget(phone, 1);
    contact->addWidget(icon(IconKind::mail));
    auto* mail = new CustomText(client.mailId && !client.mailId->isEmpty() ? *client.mailId : QStringLiteral("N/A"),
                                {.size = 12});
    mail->setObjectName(QStringLiteral("clientMail"));
    contact->addWidget(mail, 1);
    v->addLayout(contact);
    return card;
}

// The tint is set through the palette, and a plain QWidget paints its Window colour only with
// `setAutoFillBackground` on, so the two belong together.
QWidget* tintedHeading(const QString& text) {
    auto* bar = new QWidget;
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, withOpacity(ThemeHelper::primaryColor(), 0.1));
    bar->setPalette(pal);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(10, 6, 10, 6);
    h->addWidget(new CustomText(text, {.size = 14, .weight = 600}));
    return bar;
}

// Takes ownership of `inner`. Being resizable, the area stretches the content to its own width, so
// wrapped text follows the window and scrolling is needed only where the content can't shrink
// further.
QScrollArea* scrolling(QWidget* inner) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    return scroll;
}

// A body rebuilt whole when the project, the loading flag or (large layout) the tab changes.
template <class Build>
QWidget* rebuiltBody(ProjectDetailController* controller, bool followTab, Build build) {
    QPointer<ProjectDetailController> c(controller);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // `column` is a bare pointer that lives only as long as `holder`. That is why `holder` is
    // passed with each subscription below: this closure must not run once the holder is gone.
    auto fill = [c, column, build] {
        if (!c) return;
        // The old rows go before the new ones come, otherwise bodies would pile up in the column.
        // A refill can start from a click on a tab button that sits in the very body being
        // replaced, so that body must not be destroyed while its handler is still running.
        retireLayoutRows(column);
        // While loading, `build` isn't called at all, so no half-loaded project is drawn. A change
        // of the project in the meantime just draws the indicator again, and the body returns when
        // the flag drops.
        if (c->isLoading.value()) {
            auto* loading = new CustomLoading;
            loading->setObjectName(QStringLiteral("projectLoading"));
            column->addStretch(1);
            column->addWidget(loading, 0, Qt::AlignCenter);
            column->addStretch(1);
            loading->show();
            return;
        }
        // Shown at once: a layout would show it only on the next turn of the event loop, a frame
        // with no body at all.
        QWidget* body = build(c.data());
        column->addWidget(body, 1);
        body->show();
    };
    controller->project.subscribe(holder, fill);
    controller->isLoading.subscribe(holder, fill);
    // Only the wide layout draws its tabs from `selectedTab`. The small one keeps all its pages in
    // a QTabWidget, which switches by itself and would be rebuilt for nothing.
    if (followTab) controller->selectedTab.subscribe(holder, fill);
    // The first fill is made directly, so the page has a body before any value changes.
    fill();
    return holder;
}

// The numbers are positions in the controller's `tabTitles`, from which `largeBody` makes the
// buttons. If a title moves there, its case has to move here too. An index without a case gives an
// empty widget, never null, so the result can go straight into a layout.
QWidget* tabContent(ProjectDetailController* c, int tab) {
    switch (tab) {
        case 0:
            return summaryView(c, true);
        case 1:
            return projectTransactionView(c);
        case 2:
            return new projects_kit::ProjectTaskView;
        case 4:
            return projectNotesView(c);
        default:
            return new QWidget;  // Activity
    }
}

QWidget* largeBody(ProjectDetailController* c) {
    QPointer<ProjectDetailController> self(c);
    // One copy of the project serves the whole body. It can't go stale on screen, because a change
    // of the project makes `rebuiltBody` replace everything built from it.
    const ProjectModel p = c->project.value();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("ProjectDetailLargeScreenV3View"));
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    auto* left = new QWidget;
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 8, 0);
    lv->setSpacing(10);
    // Nothing here can be searched yet: as the areas' search boxes, a tap says so, and typing is off.
    auto* search = new CustomInputFormField(
        {.hintText = QStringLiteral("Search"), .required = false, .prefixIcon = IconKind::search});
    search->setObjectName(QStringLiteral("projectDetailSearch"));
    search->lineEdit()->setReadOnly(true);
    // The filter is a child of the line edit it watches, so the two are deleted together and
    // nothing has to remove it.
    search->lineEdit()->installEventFilter(new InactiveSearchTap(search->lineEdit()));
    lv->addWidget(search);
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    for (int i = 0; i < c->tabTitles.size(); ++i) {
        // The selected look is fixed when the button is made. The click handler therefore only
        // sets `selectedTab`; the refill that follows creates new buttons with the right one
        // marked and the matching content below them.
        auto* tab = new MainTabButton(c->selectedTab.value() == i, c->tabTitles.at(i),
                                      {.titleSize = 14, .isFirst = i == 0, .isLast = i == c->tabTitles.size() - 1});
        tab->setObjectName(QStringLiteral("projectDetailTab"));
        QObject::connect(tab, &QAbstractButton::clicked, tab, [self, i] {
            if (self) self->selectedTab.set(i);
        });
        tabs->addWidget(tab, 1);
    }
    lv->addLayout(tabs);
    lv->addWidget(tabContent(c, c->selectedTab.value()));
    lv->addStretch(1);
    // The two sides scroll independently and share the width 3 to 2, so 1000 free pixels split
    // into about 600 and 400.
    row->addWidget(scrolling(left), 3);

    auto* right = new QFrame;
    right->setObjectName(QStringLiteral("projectInfoCard"));
    right->setStyleSheet(QStringLiteral("#projectInfoCard{border:1px solid %1;border-radius:10px;}")
                             .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* rv = new QVBoxLayout(right);
    rv->setSpacing(10);
    rv->addWidget(stagesBlock(p));
    auto* header = new QWidget;
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, ThemeHelper::getTableHeaderColor());
    header->setPalette(pal);
    auto* hh = new QHBoxLayout(header);
    hh->addWidget(new CustomText(p.name.value_or(QString()), {.size = 14, .weight = 600}), 1);
    hh->addWidget(new CustomText(QStringLiteral("Project Info"), {.size = 13}));
    rv->addWidget(header);
    auto* columns = new QHBoxLayout;
    auto* a = new QVBoxLayout;
    // Adding the rows to layouts under the card hands them over to it; the returned list itself
    // owns nothing.
    for (QWidget* w : tenetRows(p)) a->addWidget(w);
    a->addStretch(1);
    auto* b = new QVBoxLayout;
    for (QWidget* w : projectInfoRows(p)) b->addWidget(w);
    b->addStretch(1);
    columns->addLayout(a, 1);
    columns->addLayout(b, 1);
    rv->addLayout(columns);
    rv->addWidget(new CustomText(QStringLiteral("Client Info:"), {.size = 14, .weight = 600}));
    rv->addWidget(clientCard(p));
    rv->addStretch(1);
    row->addWidget(scrolling(right), 2);
    return body;
}

// Takes over `content` through its layout. As in `clientCard`, the id in the style rule keeps the
// border off whatever is placed inside.
QWidget* mobileCard(QWidget* content) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("mobileCard"));
    card->setStyleSheet(QStringLiteral("#mobileCard{border:1px solid %1;border-radius:8px;}")
                            .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    auto* v = new QVBoxLayout(card);
    v->addWidget(content);
    return card;
}

QWidget* transactionCards(ProjectDetailController* c) {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    // Read once, so the cards show the entries as they stood when the body was built. The
    // reference is used only within this call and isn't captured by any callback.
    const QList<LedgerAioItemModel>& entries = c->ledgerEntries.value();
    for (int i = 0; i < entries.size(); ++i) {
        const LedgerAioItemModel& e = entries.at(i);
        auto* inner = new QWidget;
        auto* iv = new QVBoxLayout(inner);
        iv->setContentsMargins(0, 0, 0, 0);
        auto* top = new QHBoxLayout;
        // The serial number is the position in the list counted from 1, not something stored with
        // the entry.
        top->addWidget(new CustomText(QStringLiteral("S/N : ") + QString::number(i + 1), {.size = 12}), 1);
        top->addWidget(new CustomText(
            QStringLiteral("Date: ") + (e.date && e.date->isValid()
                                            ? e.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy"))
                                            : QString()),
            {.size = 12, .color = QColor(Qt::gray)}));
        iv->addLayout(top);
        iv->addWidget(new CustomText(QStringLiteral("ID:  ") + e.voucherNo.value_or(QString()), {.size = 12}));
        // For type "payment", reference type "invoice" and voucher number "7" this reads "PAYMENT
        // (INVOICE #7)". Missing parts become empty strings, and the brackets and the hash stay.
        iv->addWidget(new CustomText(e.type.value_or(QString()).toUpper() + QStringLiteral(" (") +
                                         e.refType.value_or(QString()).toUpper() + QStringLiteral(" #") +
                                         e.voucherNo.value_or(QString()) + QLatin1Char(')'),
                                     {.size = 13, .color = ThemeHelper::primaryColor(), .weight = 600}));
        auto* parties = new QHBoxLayout;
        parties->addWidget(
            new CustomText(QStringLiteral("From: ") + (e.from ? e.from->name.value_or(QString()) : QString()),
                           {.size = 12}),
            1);
        parties->addWidget(
            new CustomText(QStringLiteral("To: ") + (e.to ? e.to->name.value_or(QString()) : QString()), {.size = 12}));
        iv->addLayout(parties);
        iv->addWidget(dividerLine());
        auto* amount = new QHBoxLayout;
        amount->addWidget(new CustomText(QStringLiteral("Amount"), {.size = 12}), 1);
        // An entry without an amount is shown as zero, unlike the agreed fee, where a missing
        // value reads "N/A".
        amount->addWidget(
            new CustomText(QLatin1Char(' ') + project_report_model::unitsText(money::toUnits4(e.amount.value_or(0))),
                           {.size = 13, .color = kGreen, .weight = 600}));
        iv->addLayout(amount);
        v->addWidget(mobileCard(inner));
    }
    v->addStretch(1);
    return page;
}

QWidget* sampleTasks() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 20; ++i) {
        auto* inner = new QWidget;
        auto* h = new QHBoxLayout(inner);
        h->setContentsMargins(0, 0, 0, 0);
        auto* texts = new QVBoxLayout;
        texts->addWidget(new CustomText(QStringLiteral("Task Name"), {.size = 13, .weight = 600}));
        texts->addWidget(new CustomText(QStringLiteral("Status : Start"), {.size = 12}));
        h->addLayout(texts, 1);
        h->addWidget(new projects_kit::TaskProgressRing(90));
        v->addWidget(mobileCard(inner));
    }
    return page;
}

// Builds all its pages at once, unlike `largeBody`, which builds only the selected one. The pages
// have their own fixed order here and don't use `selectedTab` or the numbers in `tabContent`.
QWidget* smallBody(ProjectDetailController* c) {
    const ProjectModel p = c->project.value();
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("ProjectDetailMobileViewV2"));
    tabs->setUsesScrollButtons(true);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab:selected{color:#3BCF88;border-bottom:2px solid %1;}")
                            .arg(ThemeHelper::primaryColor().name()));
    // Gives every page the same margins and its own scroll area. The stretch at the end takes up
    // spare height, so short content stays at the top and isn't pulled apart.
    auto page = [](QWidget* content) {
        auto* inner = new QWidget;
        auto* v = new QVBoxLayout(inner);
        v->setContentsMargins(10, 10, 10, 10);
        v->addWidget(content);
        v->addStretch(1);
        return scrolling(inner);
    };
    auto* info = new QWidget;
    auto* iv = new QVBoxLayout(info);
    iv->setContentsMargins(0, 0, 0, 0);
    iv->addWidget(mobileCard(stagesBlock(p)));
    auto* sections = new QWidget;
    auto* sv = new QVBoxLayout(sections);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(tintedHeading(QStringLiteral("Tenet")));
    for (QWidget* w : tenetRows(p)) sv->addWidget(w);
    sv->addWidget(tintedHeading(QStringLiteral("Project Info")));
    for (QWidget* w : projectInfoRows(p)) sv->addWidget(w);
    sv->addWidget(tintedHeading(QStringLiteral("Client Info")));
    sv->addWidget(clientCard(p));
    iv->addWidget(mobileCard(sections));
    tabs->addTab(page(info), QStringLiteral("Info"));
    // The small layout leaves out the account summary that the wide one shows under the totals.
    tabs->addTab(page(summaryView(c, false)), QStringLiteral("Summary"));
    tabs->addTab(page(transactionCards(c)), QStringLiteral("Transaction"));
    tabs->addTab(page(sampleTasks()), QStringLiteral("Task"));
    tabs->addTab(page(new QWidget), QStringLiteral("Activity"));
    tabs->addTab(page(projectNotesView(c)), QStringLiteral("Notes"));
    return tabs;
}

// Built once per layout and kept outside `rebuiltBody`, so the back, voucher and edit buttons stay
// in place while the body shows the loading indicator.
QWidget* topBar(ProjectDetailController* controller, bool small) {
    QPointer<ProjectDetailController> c(controller);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("projectDetailBar"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(12, 8, 12, 8);
    auto* back =
        new RoundedIconButton(IconKind::chevronLeft, {.iconColor = ThemeHelper::primaryColor(),
                                                      .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                      .onTap = [] { navigatorBack(); }});
    back->setObjectName(QStringLiteral("back"));
    h->addWidget(back);
    auto* title = new CustomText(QString(), {.size = 17, .weight = 600});
    title->setObjectName(QStringLiteral("projectDetailTitle"));
    // The bar isn't rebuilt with the body, so the title has to follow the project itself: it
    // changes when a reload after an edit brings a new name. The line after the subscription sets
    // the name already known.
    controller->project.subscribe(title, [c, title] {
        if (c) title->setText(c->project.value().name.value_or(QString()));
    });
    title->setText(controller->project.value().name.value_or(QString()));
    h->addWidget(title, 1);
    // Payment and receipt open the voucher forms; back from them the project's figures reload.
    const std::pair<const char*, IconKind> vouchers[] = {{"Payment", IconKind::cash}, {"Receipt", IconKind::bank}};
    for (const auto& [t, k] : vouchers) {
        // This one word picks the route and also makes the tooltip and the object name, for
        // example "projectPaymentButton". Anything other than "Payment" falls to the receipt
        // route, so a third entry in the array would need its own case.
        const QString name = QString::fromLatin1(t);
        const QString route = name == QLatin1String("Payment") ? QStringLiteral("/add-payment-voucher")
                                                               : QStringLiteral("/add-receipt-voucher");
        IconButtonOptions o{.bgColor = Qt::transparent, .onTap = [c, route] { openVoucher(c, route); }};
        // The narrow bar has room only for icons, so there the tooltip is what names the button.
        // The wide bar shows the name with a border and no icon.
        if (small) {
            o.icon = k;
        } else {
            o.title = name;
            o.horizontalPadding = 12;
            o.showBorder = true;
        }
        auto* b = new IconButtonV2(o);
        b->setObjectName(QStringLiteral("project") + name + QStringLiteral("Button"));
        b->setToolTip(name);
        h->addWidget(b);
    }
    auto* edit = new IconButtonV2(
        {.bgColor = Qt::transparent, .onTap = [c] { openEdit(c); }, .icon = IconKind::edit, .showBorder = !small});
    edit->setObjectName(QStringLiteral("editProjectButton"));
    h->addWidget(edit);
    if (!small) {
        auto* print = new IconButtonV2({.bgColor = kGreen,
                                        .titleColor = QColor(Qt::white),
                                        .iconColor = QColor(Qt::white),
                                        .onTap =
                                            [c] {
                                                if (c) fire(c->printHandler());
                                            },
                                        .title = QStringLiteral("Print"),
                                        .icon = IconKind::print,
                                        .gap = 6,
                                        .horizontalPadding = 14,
                                        .verticalPadding = 7});
        print->setObjectName(QStringLiteral("printProjectButton"));
        h->addWidget(print);
    }
    return bar;
}

QWidget* layout(bool small) {
    // The controller is built only here: a user the gate refuses asks for nothing.
    ProjectDetailController* c = detail();
    // Without a registered controller the page is just empty, and everything below may rely on `c`
    // being set.
    if (!c) return new QWidget;
    auto* page = new QWidget;
    page->setObjectName(small ? QStringLiteral("ProjectDetailMobileViewV2Page")
                              : QStringLiteral("ProjectDetailLargeScreenV3ViewPage"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(topBar(c, small));
    // Both body builders have the same signature, so one function pointer picks the layout. Tab
    // changes are followed only for the wide one.
    v->addWidget(rebuiltBody(c, !small, small ? &smallBody : &largeBody), 1);
    return page;
}

}  // namespace

QWidget* projectDetailView() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ProjectDetailView"));
    page->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The layouts are passed as functions, not as finished widgets. Calling `layout` here would
    // look up the controller straight away, before the permission gate around it has had its say.
    auto* responsive = new ResponsiveWidget([] { return layout(false); }, {}, [] { return layout(true); });
    column->addWidget(new PermissionCheckerView({QStringLiteral("View Project Reports")}, responsive, true));
    return page;
}

}  // namespace kemora::project_detail
