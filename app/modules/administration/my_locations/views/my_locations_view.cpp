/*
 * Builds the locations page: a permission gate around a responsive widget, whose two layouts are
 * scrolling columns with a card per location. The cards are filled from the session's business,
 * not from the controller, and are rebuilt when that business changes, so a reload reaches the
 * screen through the session. The controller supplies the loading flag, the texts of the cards and
 * the opening of the form. Its pointer is guarded in the callbacks that may outlive it.
 */
#include "app/modules/administration/my_locations/views/my_locations_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/kit/views/admin_widgets.h"
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"
#include "app/platform/registry.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::my_locations {

namespace {

// The location is passed on by value, so the edit does not depend on the card that started it,
// which a reload replaces. The dropped task runs on by itself.
void editLocation(QPointer<MyLocationsController> c, const LocationModel& location) {
    if (!c) return;
    auto t = c->openLocationEditor(location);
    Q_UNUSED(t);
}

// A grey label and its value on one line.
QWidget* locationLine(const QString& label, const QString& value, QWidget* parent, IconKind icon = IconKind::none) {
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    // The small cards pass an icon; the large ones leave the default and start with the label.
    if (icon != IconKind::none) {
        auto* mark = new QLabel(line);
        mark->setPixmap(iconPixmap(icon, ThemeHelper::primaryColor(), 14));
        row->addWidget(mark, 0, Qt::AlignTop);
    }
    auto* name = new QLabel(label, line);
    name->setStyleSheet(QStringLiteral("color: grey;"));
    // Aligned to the top, so the label stays beside the first line when a long value wraps.
    row->addWidget(name, 0, Qt::AlignTop);
    auto* text = new QLabel(value, line);
    text->setObjectName(QStringLiteral("locationValue"));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    return line;
}

// The location is a reference into the session's list and is used directly just while the card is
// built; what the buttons need later is copied.
QWidget* locationCard(const LocationModel& l, QPointer<MyLocationsController> c, bool small, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("locationCard"));
    // Scoped by object name, because the labels inside are QFrames too and would otherwise take
    // the border and the rounding.
    card->setStyleSheet(QStringLiteral("#locationCard { border: 1px solid %1; border-radius: 10px; }")
                            .arg(ThemeHelper::getCommenBorderColor().name()));
    // Both buttons open the same form; the icon alone decides the colour and the object name.
    // Capturing by reference works here because this lambda does not leave the function.
    const auto editButton = [&](IconKind icon, const QString& name) {
        // The tap handler runs long after this call, so it copies the guarded controller pointer
        // and the whole location.
        auto* b = new RoundedIconButton(
            icon,
            {.circleColor = icon == IconKind::edit ? QColor(0xFFF6761A) : ThemeHelper::primaryColor(),
             .iconSize = 14,
             .padding = 6,
             .onTap = [c, l] { editLocation(c, l); },
             .tooltip = name},
            card);
        b->setObjectName(icon == IconKind::edit ? QStringLiteral("editLocation") : QStringLiteral("viewLocation"));
        return b;
    };
    const QString phone = l.contactNo.value_or(QString());
    const QString mail = l.mailId.value_or(QString());
    const QString currency = MyLocationsController::currencyText(l);
    // The small form of the text breaks the address over several lines; the large one keeps it as
    // one run that wraps as needed.
    const QString address = MyLocationsController::addressText(l, small);
    // The narrow card stacks its lines over the full width and has the edit button alone, next to
    // the name. It returns here, so what follows builds the wide card.
    if (small) {
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(12, 8, 8, 10);
        auto* first = new QHBoxLayout;
        first->addWidget(locationLine(QStringLiteral("Name: "), l.name.value_or(QString()), card, IconKind::location),
                         1);
        first->addWidget(editButton(IconKind::edit, QStringLiteral("Edit")));
        column->addLayout(first);
        column->addWidget(locationLine(QStringLiteral("Phone: "), phone, card, IconKind::phone));
        column->addWidget(locationLine(QStringLiteral("Mail: "), mail, card, IconKind::mail));
        column->addWidget(locationLine(QStringLiteral("Currency: "), currency, card, IconKind::cash));
        auto* addressLine = locationLine(QStringLiteral("Address: "), address, card, IconKind::document);
        column->addWidget(addressLine);
        return card;
    }
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 10, 12, 10);
    auto* lines = new QVBoxLayout;
    lines->addWidget(locationLine(QStringLiteral("Name: "), l.name.value_or(QString()), card));
    lines->addWidget(locationLine(QStringLiteral("Address: "), address, card));
    lines->addWidget(locationLine(QStringLiteral("Phone: "), phone, card));
    lines->addWidget(locationLine(QStringLiteral("Mail: "), mail, card));
    lines->addWidget(locationLine(QStringLiteral("Currency: "), currency, card));
    // The stretch gives the lines the spare width and leaves the buttons at the right edge.
    row->addLayout(lines, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(editButton(IconKind::edit, QStringLiteral("Edit")));
    buttons->addWidget(editButton(IconKind::eye, QStringLiteral("View")));
    // Holds the buttons at the top when the address makes the card tall.
    buttons->addStretch(1);
    row->addLayout(buttons);
    return card;
}

// Serves both the first fill and later changes. The old rows go before the tests, so losing the
// session or its locations empties the page and leaves no outdated cards.
void fillLocationCards(QVBoxLayout* cards, QWidget* host, QPointer<MyLocationsController> c, bool small) {
    retireLayoutRows(cards);
    SessionState* session = SessionState::current();
    if (!session || !session->business.value().locations) return;
    for (const LocationModel& l : *session->business.value().locations)
        cards->addWidget(locationCard(l, c, small, host));
}

QWidget* locationsLayout(MyLocationsController* c, bool small) {
    // The subscription and the cards keep this guarded copy, since they may run after the
    // controller has gone.
    QPointer<MyLocationsController> controller(c);
    PageScaffold s = makePageScaffold(QStringLiteral("My Locations"));
    s.page->setObjectName(small ? QStringLiteral("MyLocationsMobileView") : QStringLiteral("MyLocationsLargeView"));
    const ScrollingColumn pane = scrollingColumnToFill({.parent = s.page, .bodyUnderScroll = true});
    auto* scroll = pane.scroll;
    auto* list = pane.body;
    auto* outer = pane.column;
    outer->setContentsMargins(small ? 10 : 16, 8, small ? 10 : 16, 12);
    auto* cards = new QVBoxLayout;
    cards->setSpacing(10);
    outer->addLayout(cards);
    // Takes the height left under the last card, so a short list keeps to the top.
    outer->addStretch(1);
    scroll->setWidget(list);
    s.body->addWidget(scroll, 1);
    // The session may already hold locations from earlier, so they are shown before the reload has
    // answered.
    fillLocationCards(cards, list, controller, small);
    // Between reloads the cards follow the session's business.
    if (SessionState* session = SessionState::current())
        session->business.subscribe(
            list, [cards, list, controller, small] { fillLocationCards(cards, list, controller, small); });
    // Covers the scroll area and not the whole page, following the flag that getLocations raises
    // and lowers.
    administration_kit::coverWhileLoading(scroll, c->loading);
    return s.page;
}

}  // namespace

MyLocationsView::MyLocationsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MyLocationsView"));
    Registry& r = Registry::instance();
    // Makes the find below work even when the view is built without its route's binding; a
    // controller registered by the binding is kept.
    r.lazyPutIfMissing<MyLocationsController>();
    MyLocationsController* c = r.find<MyLocationsController>();
    // The layouts are made by callbacks, and each call builds its own page with its own cards and
    // subscription. The two differ just in the small flag; the builder between them is left empty.
    auto* responsive =
        new ResponsiveWidget([c] { return locationsLayout(c, false); }, {}, [c] { return locationsLayout(c, true); });
    auto* gate = new PermissionCheckerView({QStringLiteral("Manage Locations")}, responsive, true, this);
    auto* column = new QVBoxLayout(this);
    // No margins here, so the page fills the view; the layouts set their own, 10 at the sides when
    // small and 16 when large.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate);
}

}  // namespace kemora::my_locations
