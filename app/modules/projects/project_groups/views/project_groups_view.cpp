/*
 * Shows the project groups as a table with a refresh button, a "New" button and an edit button on
 * each row, in a wide and a small form. `layoutFor` builds the frame once and then swaps only the
 * part under the bar, between a loading indicator and a new table, as the controller's `loading`
 * and `groups` change. New and edit both go through `openForm`, whose callback fetches the list
 * again. The controller has to be registered before the page is built, and later callbacks reach
 * it through a QPointer.
 */
#include "app/modules/projects/project_groups/views/project_groups_view.h"

#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/projects/kit/controllers/project_groups_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/top_bars.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::project_groups {

namespace {

// A null `group` means a new one. The form then gets false and an empty value; for an edit it gets
// true and a copy of the group. Because of that copy, the pointer has to stay valid only during
// this call, even though the form stays open longer.
void openForm(ProjectGroupsController* c, const ProjectGroupModel* group) {
    Navigator* nav = Navigator::instance();
    if (!nav || !c) return;
    QPointer<ProjectGroupsController> self(c);
    // Runs when the form is done, possibly after the controller has gone, hence the check. The
    // fetch isn't awaited; its result reaches the page through the subscriptions in `layoutFor`.
    const RouteCallback reload = [self] {
        if (!self) return;
        auto task = self->getData();
        Q_UNUSED(task);
    };
    auto task = nav->pushNamed(
        QStringLiteral("/add-new-project-group"),
        QVariantList{group != nullptr, group ? QVariant::fromValue(*group) : QVariant(), QVariant::fromValue(reload)});
    Q_UNUSED(task);
}

// The groups as a table: S/n, name, description and the edit button, columns 1 : 2 : 2 : 1.
QWidget* table(ProjectGroupsController* c, bool small) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* grid = new QGridLayout(inner);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const QString line = QStringLiteral("border:1px solid %1;")
                             .arg(withOpacity(ThemeHelper::getCommenBorderColor(), 0.6).name(QColor::HexArgb));
    // Puts one widget in a bordered box at a grid position. It captures by reference, so it may be
    // used only inside `table` and must not be stored in a callback. The header tint is applied in
    // the wide layout only.
    auto cell = [&](QWidget* w, int row, int col, bool header) {
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("groupCell"));
        box->setStyleSheet(
            QStringLiteral("#groupCell{%1%2}")
                .arg(line, header && !small
                               ? QStringLiteral("background:%1;")
                                     .arg(withOpacity(ThemeHelper::primaryColor(), 0.08).name(QColor::HexArgb))
                               : QString()));
        auto* l = new QHBoxLayout(box);
        l->setContentsMargins(8, 6, 8, 6);
        l->addWidget(w);
        grid->addWidget(box, row, col);
    };
    cell(new CustomText(QStringLiteral("S/n"), {.weight = 600}), 0, 0, true);
    cell(new CustomText(QStringLiteral("Name"), {.weight = 600}), 0, 1, true);
    cell(new CustomText(QStringLiteral("Description"), {.weight = 600}), 0, 2, true);
    auto* more = new QLabel;
    more->setPixmap(iconPixmap(IconKind::more, ThemeHelper::primaryColor(), 16));
    cell(more, 0, 3, true);
    QPointer<ProjectGroupsController> self(c);
    const QList<ProjectGroupModel> groups = c->groups.value();
    for (int i = 0; i < groups.size(); ++i) {
        const ProjectGroupModel& g = groups.at(i);
        cell(new CustomText(QString::number(i + 1)), i + 1, 0, false);
        cell(new CustomText(g.name.value_or(QString())), i + 1, 1, false);
        cell(new CustomText(g.description.value_or(QString())), i + 1, 2, false);
        // The button remembers the group's id, not its row or a pointer, because the controller's
        // list may have been replaced by the time it is clicked.
        const QString id = g.id.value_or(QString());
        auto* edit = new IconButtonV2({.bgColor = Qt::transparent,
                                       .iconColor = QColor::fromRgba(0xFFF6761A),
                                       .onTap =
                                           [self, id] {
                                               if (!self) return;
                                               // Looks the group up in the current list, so the
                                               // form opens with its latest values. The pointer
                                               // into that list is good enough, as `openForm`
                                               // copies the group before it returns. If the id is
                                               // no longer there, the click does nothing.
                                               for (const ProjectGroupModel& each : self->groups.value())
                                                   if (each.id.value_or(QString()) == id) return openForm(self, &each);
                                           },
                                       .icon = IconKind::edit});
        edit->setObjectName(QStringLiteral("editGroupButton"));
        cell(edit, i + 1, 3, false);
    }
    // Of 600 pixels, the columns get about 100, 200, 200 and 100.
    for (int col = 0; col < 4; ++col) grid->setColumnStretch(col, col == 1 || col == 2 ? 2 : 1);
    // Gives all spare height to the first unused row, so the real rows keep their natural height.
    // With three groups the header is row 0, the groups are rows 1 to 3 and row 4 takes the rest.
    grid->setRowStretch(int(groups.size()) + 1, 1);
    scroll->setWidget(inner);
    return scroll;
}

QWidget* layoutFor(ProjectGroupsController* c, bool small) {
    QPointer<ProjectGroupsController> self(c);
    auto* view = new QWidget;
    view->setObjectName(small ? QStringLiteral("ProjectGroupMobileView")
                              : QStringLiteral("ProjectGroupsLargeScreenView"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(small ? 12 : 16, 8, small ? 12 : 16, 8);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new CustomText(QStringLiteral("Project Groups"), {.size = small ? 16.0 : 17.0, .weight = 600}), 1);
    auto refresh = [self] {
        if (self) fire(self->getData());
    };
    // The two buttons are different classes, and the conditional needs one common type, hence the
    // casts to QWidget.
    QWidget* again = small ? static_cast<QWidget*>(new RefreshButtonMobile(refresh))
                           : static_cast<QWidget*>(new RefreshButton(refresh, false));
    again->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(again);
    auto onNew = [self] { openForm(self, nullptr); };
    QWidget* add =
        small ? static_cast<QWidget*>(new AppBarButtonMobile(IconKind::add, onNew))
              : static_cast<QWidget*>(new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.12),
                                                        .onTap = onNew,
                                                        .title = QStringLiteral("New"),
                                                        .icon = IconKind::add,
                                                        .gap = 4}));
    add->setObjectName(QStringLiteral("newButton"));
    bar->addWidget(add);
    column->addLayout(bar);
    // Shared because `show` is copied into both subscriptions, and all the copies must act on the
    // same body. It lives as long as any of them does.
    auto body = std::make_shared<SwapBody>();
    body->place(column);
    auto show = [self, body, small] {
        // The order of the checks matters: the controller must exist before its flag is read, and
        // a table is built only once loading is over.
        if (!self) return body->clear();
        if (self->loading()) return body->showLoading();
        QWidget* groups = table(self, small);
        groups->setObjectName(QStringLiteral("projectGroupTable"));
        body->showWidget(groups);
    };
    c->loading.subscribe(view, show);
    c->groups.subscribe(view, show);
    show();
    return view;
}

}  // namespace

QWidget* projectGroupsView() {
    // Looked up while the page is being built, so the route's binding must have run by then. The
    // builders below may run later, and they give an empty widget if the controller has gone.
    QPointer<ProjectGroupsController> c(Registry::instance().find<ProjectGroupsController>());
    PageScaffold frame = makePageScaffold(QString());
    frame.page->setObjectName(QStringLiteral("ProjectGroupsView"));
    auto* lists = new ResponsiveWidget([c]() -> QWidget* { return c ? layoutFor(c, false) : new QWidget; }, {},
                                       [c]() -> QWidget* { return c ? layoutFor(c, true) : new QWidget; });
    frame.body->addWidget(new PermissionCheckerView({QStringLiteral("Project Management")}, lists, false), 1);
    return frame.page;
}

}  // namespace kemora::project_groups
