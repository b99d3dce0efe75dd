#include "app/modules/administration/user_roles/views/user_roles_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/administration/user_roles/controllers/user_roles_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::user_roles {

namespace {

void openEditor(QPointer<UserRolesController> c, bool edit, std::optional<UserRoleModel> role) {
    if (!c) return;
    auto t = c->openRoleEditor(edit, std::move(role));
    Q_UNUSED(t);
}

// A tile that opens its role on a click.
class RoleTile : public QFrame {
public:
    RoleTile(const UserRoleModel& role, QPointer<UserRolesController> c, QWidget* parent)
        : QFrame(parent), m_role(role), m_c(c) {
        setObjectName(QStringLiteral("roleTile"));
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#roleTile { border: 1px solid %1; border-radius: 8px; }")
                          .arg(ThemeHelper::getCommenBorderColor().name()));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 8, 14, 8);
        auto* texts = new QVBoxLayout;
        auto* name = new QLabel(UserRolesController::shownText(role.name), this);
        name->setObjectName(QStringLiteral("roleName"));
        QFont f = name->font();
        f.setPointSizeF(f.pointSizeF() * 1.2);
        f.setWeight(QFont::Medium);
        name->setFont(f);
        auto* description = new QLabel(UserRolesController::shownText(role.description), this);
        description->setObjectName(QStringLiteral("roleDescription"));
        texts->addWidget(name);
        texts->addWidget(description);
        row->addLayout(texts, 1);
        auto* badge = new QLabel(this);
        badge->setFixedSize(32, 32);
        badge->setAlignment(Qt::AlignCenter);
        badge->setPixmap(iconPixmap(IconKind::idCard, Qt::white, 16));
        badge->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 16px;").arg(ThemeHelper::primaryColor().name()));
        row->addWidget(badge);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            openEditor(m_c, true, m_role);
    }

private:
    UserRoleModel m_role;
    QPointer<UserRolesController> m_c;
};

void fillRoleTiles(QVBoxLayout* tiles, QWidget* host, QPointer<UserRolesController> c) {
    retireLayoutRows(tiles);
    if (!c) return;
    for (const UserRoleModel& role : c->roles) tiles->addWidget(new RoleTile(role, c, host));
}

}  // namespace

UserRolesView::UserRolesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserRolesView"));
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<UserRolesController>();
    UserRolesController* c = r.find<UserRolesController>();
    QPointer<UserRolesController> controller(c);
    PageScaffold s = makePageScaffold(QStringLiteral("User Roles"));
    auto refresh = [controller] {
        if (controller) {
            auto t = controller->getData();
            Q_UNUSED(t);
        }
    };
    s.actions->addWidget(new RefreshButton(refresh, false, s.page));
    auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                  .titleColor = QColor(Qt::white),
                                  .iconColor = QColor(Qt::white),
                                  .onTap = [controller] { openEditor(controller, false, std::nullopt); },
                                  .title = QStringLiteral("New Role"),
                                  .icon = IconKind::add,
                                  .gap = 6},
                                 s.page);
    add->setObjectName(QStringLiteral("newRole"));
    s.actions->addWidget(add);
    const ScrollingColumn pane = scrollingColumnToFill({.parent = s.page, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* outer = pane.column;
    list->setObjectName(QStringLiteral("roleList"));
    outer->setContentsMargins(12, 8, 12, 12);
    auto* tiles = new QVBoxLayout;
    tiles->setSpacing(8);
    outer->addLayout(tiles);
    outer->addStretch(1);
    scroll->setWidget(list);
    s.body->addWidget(scroll, 1);
    fillRoleTiles(tiles, list, controller);
    c->roles.subscribe(list, [tiles, list, controller] { fillRoleTiles(tiles, list, controller); });
    administration_kit::coverWhileLoading(scroll, c->loading);
    // Administrators only: an empty list of permissions.
    auto* gate = new PermissionCheckerView({}, s.page, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

}  // namespace kemora::user_roles
