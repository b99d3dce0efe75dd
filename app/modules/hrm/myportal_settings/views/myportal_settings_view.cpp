/*
 * Shows the portal's settings page: the staff ID card above a choice of colour theme, or a notice
 * in the wide layout. The constructor has the session's controller registered and found before
 * ResponsiveWidget gets its builders. The small layout is built once; after that only the card is
 * replaced, when the staff record or the local settings change. The theme row stays in place
 * through those changes and passes a choice to the controller.
 */
#include "app/modules/hrm/myportal_settings/views/myportal_settings_view.h"

#include "app/data/constant/theme_list.h"
#include "app/modules/hrm/kit/controllers/myportal_settings_controller.h"
#include "app/modules/hrm/kit/widgets/staff_id_card.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::myportal_settings {

namespace {

// The row reads the current theme once, when it is built; it does not subscribe to later changes.
QWidget* themeRow(MyportalSettingsController* c) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new CustomText(QStringLiteral("Theme:"), {.size = 14, .weight = 600}, line), 1);
    QList<DropDownItem> items;
    // A preset without an id or a name is still listed, with an empty text in its place.
    for (const ThemeModel& t : themeList()) items << DropDownItem{t.id.value_or(QString()), t.name.value_or(QString())};
    QPointer<MyportalSettingsController> self(c);
    // A document without a known theme shows the first preset, storing nothing until one is chosen.
    QString current = c->currentThemeId();
    if (!findPresetTheme(current) && !themeList().isEmpty()) current = themeList().first().id.value_or(QString());
    DropDownOptions options;
    // With no presets and no stored id there is nothing to preselect, so the option stays unset.
    if (!current.isEmpty()) options.initialvalue = current;
    auto* themes = new CustomDropDownList(
        QString(), items,
        [self](const QString& id, FocusNode*) {
            if (self) self->setTheme(id);
        },
        options, line);
    themes->setObjectName(QStringLiteral("portalThemeChoice"));
    row->addWidget(themes, 2);
    return line;
}

QWidget* smallScreenView(MyportalSettingsController* c) {
    const ScrollingColumn pane = scrollingColumnToFill();
    auto* scroll = pane.scroll;
    auto* body = pane.body;
    auto* column = pane.column;
    scroll->setObjectName(QStringLiteral("MyportalSettingsSmallscreenView"));
    column->setContentsMargins(12, 12, 12, 12);
    // A layout of its own for the card, so that replacing the card leaves the order of the spacing
    // and the theme row below it untouched.
    auto* cardSlot = new QVBoxLayout;
    column->addLayout(cardSlot);
    column->addSpacing(20);
    column->addWidget(new ContainerWrapper(themeRow(c), {.title = QStringLiteral("General Settings")}, body));
    column->addStretch(1);
    scroll->setWidget(body);
    QPointer<MyportalSettingsController> self(c);
    // The lambda is copied into the subscriptions, and a pointer held by value would differ
    // between the copies. One QPointer on the heap lets each run find the card that the last run
    // placed; it is deleted together with the body.
    auto* holder = new QPointer<QWidget>();
    QObject::connect(body, &QObject::destroyed, [holder] { delete holder; });
    const auto fill = [self, body, cardSlot, holder] {
        if (!self) return;
        // The old card leaves the layout before the new one is stored in the holder; the other way
        // round its pointer would be lost and two cards would stand in the slot. On the first run
        // the holder is still null.
        retireFromLayout(cardSlot, *holder);
        *holder = hrm_kit::staffIdCard(self->hrmUser.value(), body, true);
        (*holder)->setProperty("staffIdCard", true);
        cardSlot->addWidget(*holder, 0, Qt::AlignHCenter);
    };
    c->hrmUser.subscribe(body, fill);
    // The card's business logo follows the local settings' logo.
    if (auto* state = Registry::instance().findIfRegistered<UserstateController>())
        state->settingsModel.subscribe(body, fill);
    // Places the first card; until then the slot is empty.
    fill();
    return scroll;
}

}  // namespace

MyportalSettingsView::MyportalSettingsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MyportalSettingsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Registry& r = Registry::instance();
    // The portal's hook creates this view without running the route's binding, so the controller
    // is registered here too, before find asks for it.
    r.lazyPutIfMissing<MyportalSettingsController>(Scope::Session);
    QPointer<MyportalSettingsController> c(r.find<MyportalSettingsController>());
    // The wide layout is the notice that the portal is used on small screens.
    layout->addWidget(new ResponsiveWidget([] { return static_cast<QWidget*>(new SwitchToDesktopModView(true)); },
                                           nullptr, [c]() -> QWidget* { return c ? smallScreenView(c) : new QWidget; },
                                           this));
}

}  // namespace kemora::myportal_settings
