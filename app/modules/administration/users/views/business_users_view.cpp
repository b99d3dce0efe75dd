#include "app/modules/administration/users/views/business_users_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/administration/users/bindings/users_binding.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/users_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/text_binding.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::users {

using administration_kit::coverWhileLoading;

namespace {

const QString kSearchHint = QStringLiteral("Search (name or phonenumber)");
constexpr int kUserColumnStretch[] = {1, 4, 3, 2, 2, 1};

// Keeps the top bar's search box half as wide as the window, while the bar still has room for
// its title and buttons.
class HalfWindowWidth : public QObject {
public:
    HalfWindowWidth(QWidget* box, QWidget* page) : QObject(box), m_box(box), m_page(page) {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_page && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            const int half = m_page->window()->width() / 2;
            const int room = m_page->width() - 420;  // the title and the three buttons beside the box
            m_box->setFixedWidth(qMax(240, qMin(half, room)));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_box;
    QWidget* m_page;
};

QString loginText(const UserModel& u) {
    return u.isLoginAllowed.value_or(false) ? QStringLiteral("Allowed") : QStringLiteral("Not Allowed");
}

void openRoles() {
    if (Navigator* nav = Navigator::instance()) {
        auto t = nav->pushNamed(QStringLiteral("/user-roles"));
        Q_UNUSED(t);
    }
}

void editUser(QPointer<UsersController> c, const UserModel& user) {
    if (!c) return;
    c->editModeEnableHandller(user);
    c->addUserDialog();
}

QLabel* userCell(const QString& text, QWidget* parent, bool header = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(header ? QStringLiteral("userHeaderCell") : QStringLiteral("userCell"));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (header) {
        QFont f = l->font();
        f.setWeight(QFont::DemiBold);
        l->setFont(f);
    }
    return l;
}

// One row of the table: cells with the stretch of their column.
QWidget* userTableRow(const QList<QWidget*>& cells, QWidget* parent, bool header) {
    auto* row = new QFrame(parent);
    row->setObjectName(header ? QStringLiteral("userHeaderRow") : QStringLiteral("userRow"));
    row->setMinimumHeight(header ? 44 : 48);
    if (header)
        row->setStyleSheet(
            QStringLiteral(
                "#userHeaderRow { background: %1; border-top-left-radius: 8px; border-top-right-radius: 8px; }")
                .arg(ThemeHelper::getTableHeaderColor().name(QColor::HexArgb)));
    else
        row->setStyleSheet(
            QStringLiteral("#userRow { border-top: 1px solid %1; }").arg(ThemeHelper::getCommenBorderColor().name()));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 4, 8, 4);
    for (int i = 0; i < cells.size(); ++i) line->addWidget(cells.at(i), kUserColumnStretch[i], Qt::AlignVCenter);
    return row;
}

void fillUserTable(QVBoxLayout* rows, QWidget* host, QPointer<UsersController> c) {
    retireLayoutRows(rows);
    if (!c) return;
    const QList<UserModel> shown = c->shownUsers();
    for (int i = 0; i < shown.size(); ++i) {
        const UserModel u = shown.at(i);
        auto* login = userCell(loginText(u), host);
        if (!u.isLoginAllowed.value_or(false))
            login->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeHelper::primaryColor().name()));
        auto* edit = new RoundedIconButton(IconKind::more,
                                           {.iconColor = ThemeHelper::primaryColor(),
                                            .circleColor = Qt::transparent,
                                            .onTap = [c, u] { editUser(c, u); },
                                            .tooltip = QStringLiteral("Edit")},
                                           host);
        edit->setObjectName(QStringLiteral("editUser"));
        rows->addWidget(userTableRow(
            {userCell(QString::number(i + 1), host), userCell(u.name.value_or(QString()), host),
             userCell(u.phone.value_or(QString()), host), userCell(u.mailId.value_or(QString()), host), login, edit},
            host, false));
    }
}

QWidget* userCard(const UserModel& u, QPointer<UsersController> c, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("userCard"));
    card->setStyleSheet(QStringLiteral("#userCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name()));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 8, 10);
    auto* first = new QHBoxLayout;
    auto* icon = new QLabel(card);
    icon->setPixmap(iconPixmap(IconKind::user, ThemeHelper::primaryColor(), 16));
    first->addWidget(icon);
    first->addWidget(new QLabel(QStringLiteral("Name: ") + u.name.value_or(QString()), card), 1);
    auto* edit = new RoundedIconButton(IconKind::edit,
                                       {.circleColor = QColor(0xFFF6761A),
                                        .iconSize = 14,
                                        .padding = 6,
                                        .onTap = [c, u] { editUser(c, u); },
                                        .tooltip = QStringLiteral("Edit")},
                                       card);
    edit->setObjectName(QStringLiteral("editUser"));
    first->addWidget(edit);
    column->addLayout(first);
    column->addWidget(new QLabel(QStringLiteral("Phone: ") + u.phone.value_or(QString()), card));
    column->addWidget(new QLabel(QStringLiteral("Mail Id: ") + u.mailId.value_or(QString()), card));
    auto* loginRow = new QHBoxLayout;
    loginRow->addWidget(new QLabel(QStringLiteral("Login Allowed: "), card));
    auto* badge = new QLabel(loginText(u), card);
    badge->setObjectName(QStringLiteral("loginBadge"));
    badge->setStyleSheet(
        QStringLiteral("color: white; border-radius: 6px; padding: 2px 8px; background: %1;")
            .arg(u.isLoginAllowed.value_or(false) ? QStringLiteral("#2E9E5B") : QStringLiteral("#D64545")));
    loginRow->addWidget(badge);
    loginRow->addStretch(1);
    column->addLayout(loginRow);
    return card;
}

void fillUserCards(QVBoxLayout* cards, QWidget* host, QPointer<UsersController> c) {
    retireLayoutRows(cards);
    if (!c) return;
    for (const UserModel& u : c->shownUsers()) cards->addWidget(userCard(u, c, host));
}

QLineEdit* searchEdit(UsersController* c, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("userSearch"));
    edit->setPlaceholderText(kSearchHint);
    bindLineEdit(edit, &c->searchController);
    return edit;
}

void openSearchSheet(QPointer<UsersController> c) {
    customBottomSheetMobile([c]() -> QList<QWidget*> {
        if (!c) return {};
        auto* field = new FormChildWithTitle(QStringLiteral("Search"), searchEdit(c, nullptr));
        auto* buttons = new QWidget;
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        auto* reset = new ResetButton([c] {
            if (Navigator* nav = Navigator::instance()) nav->back();
            if (c) c->resetHandler();
        });
        reset->setObjectName(QStringLiteral("resetUserSearch"));
        auto* search = new SaveButton(QStringLiteral("Search"),
                                      [] {
                                          if (Navigator* nav = Navigator::instance()) nav->back();
                                      },
                                      {.expand = true});
        search->setObjectName(QStringLiteral("applyUserSearch"));
        row->addWidget(reset, 1);
        row->addWidget(search, 1);
        return {field, buttons};
    });
}

QWidget* usersLayout(UsersController* c, bool small, bool inShell) {
    QPointer<UsersController> controller(c);
    PageScaffold s = makePageScaffold(QStringLiteral("Users"), nullptr, false, !inShell);
    s.page->setObjectName(small ? QStringLiteral("UsersMobileView") : QStringLiteral("UsersLargeScreenView"));
    auto refresh = [controller] {
        if (controller) {
            auto t = controller->getUsers();
            Q_UNUSED(t);
        }
    };
    if (small) {
        s.actions->addWidget(new RefreshButtonMobile(refresh, s.page));
        auto* roles = new RoundedIconButtonMobile(IconKind::idCard, ThemeHelper::primaryColor(), Qt::white, &openRoles,
                                                  QStringLiteral("Roles"), 18, nullptr, 8, s.page);
        roles->setObjectName(QStringLiteral("userRoles"));
        s.actions->addWidget(roles);
        auto* filter = new FilterButtonMobile([controller] { openSearchSheet(controller); }, IconKind::filter, s.page);
        filter->setObjectName(QStringLiteral("userFilter"));
        s.actions->addWidget(filter);
    } else {
        auto* box = new QFrame(s.page);
        box->setObjectName(QStringLiteral("userSearchBox"));
        box->setFixedHeight(50);
        box->setStyleSheet(QStringLiteral("#userSearchBox { border: 1px solid %1; border-radius: 8px; }")
                               .arg(ThemeHelper::getCommenBorderColor().name()));
        auto* boxRow = new QHBoxLayout(box);
        boxRow->setContentsMargins(10, 0, 6, 0);
        auto* edit = searchEdit(c, box);
        edit->setFrame(false);
        boxRow->addWidget(edit, 1);
        auto* icon = new QLabel(box);
        icon->setPixmap(iconPixmap(IconKind::search, ThemeHelper::primaryColor(), 18));
        boxRow->addWidget(icon);
        new HalfWindowWidth(box, s.page);
        s.actions->addWidget(box);
        auto* add = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .titleColor = QColor(Qt::white),
                                      .iconColor = QColor(Qt::white),
                                      .onTap =
                                          [controller] {
                                              if (controller) controller->addUserDialog();
                                          },
                                      .title = QStringLiteral("New User"),
                                      .icon = IconKind::add,
                                      .gap = 6},
                                     s.page);
        add->setObjectName(QStringLiteral("newUser"));
        s.actions->addWidget(add);
        auto* roles = new IconButtonV2({.bgColor = Qt::transparent,
                                        .onTap = &openRoles,
                                        .title = QStringLiteral("Roles"),
                                        .icon = IconKind::idCard,
                                        .gap = 6,
                                        .showBorder = true},
                                       s.page);
        roles->setObjectName(QStringLiteral("userRoles"));
        s.actions->addWidget(roles);
        s.actions->addWidget(new RefreshButton(refresh, false, s.page));
    }
    const ScrollingColumn pane = scrollingColumnToFill({.parent = s.page, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* outer = pane.column;
    scroll->setObjectName(QStringLiteral("usersScroll"));
    outer->setContentsMargins(small ? 10 : 16, 8, small ? 10 : 16, 16);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(small ? 10 : 0);
    if (small) {
        outer->addLayout(rows);
        fillUserCards(rows, list, controller);
        const auto refill = [rows, list, controller] { fillUserCards(rows, list, controller); };
        c->users.subscribe(list, refill);
        c->searchController.text.subscribe(list, refill);
    } else {
        auto* table = new QFrame(list);
        table->setObjectName(QStringLiteral("usersTable"));
        table->setStyleSheet(QStringLiteral("#usersTable { border: 1px solid %1; border-radius: 8px; }")
                                 .arg(ThemeHelper::getCommenBorderColor().name()));
        auto* tableColumn = new QVBoxLayout(table);
        tableColumn->setContentsMargins(0, 0, 0, 0);
        tableColumn->setSpacing(0);
        QList<QWidget*> head;
        for (const char* title : {"S.no", "Name", "Mobile", "Mail Id", "Login Allowed"})
            head << userCell(QString::fromUtf8(title), table, true);
        auto* more = new QLabel(table);
        more->setAlignment(Qt::AlignCenter);
        more->setPixmap(iconPixmap(IconKind::more, table->palette().text().color(), 16));
        head << more;
        tableColumn->addWidget(userTableRow(head, table, true));
        tableColumn->addLayout(rows);
        outer->addWidget(table);
        fillUserTable(rows, table, controller);
        const auto refill = [rows, table, controller] { fillUserTable(rows, table, controller); };
        c->users.subscribe(table, refill);
        c->searchController.text.subscribe(table, refill);
    }
    outer->addStretch(1);
    scroll->setWidget(list);
    s.body->addWidget(scroll, 1);
    if (small) {
        auto* fab = new RoundedIconButton(IconKind::add,
                                          {.circleColor = ThemeHelper::primaryColor(),
                                           .iconSize = 22,
                                           .padding = 14,
                                           .onTap =
                                               [controller] {
                                                   if (controller) controller->addUserDialog();
                                               },
                                           .tooltip = QStringLiteral("New User")},
                                          s.page);
        fab->setObjectName(QStringLiteral("addUserFab"));
        auto* fabRow = new QHBoxLayout;
        fabRow->addStretch(1);
        fabRow->addWidget(fab);
        s.body->addLayout(fabRow);
    }
    coverWhileLoading(scroll, c->loading);
    return s.page;
}

}  // namespace

UsersView::UsersView(bool inShell, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UsersView"));
    UsersBinding::dependencies();
    UsersController* c = Registry::instance().find<UsersController>();
    auto* responsive = new ResponsiveWidget([c, inShell] { return usersLayout(c, false, inShell); }, {},
                                            [c, inShell] { return usersLayout(c, true, inShell); });
    auto* gate = new PermissionCheckerView({QStringLiteral("Manage All Users")}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

}  // namespace kemora::users
