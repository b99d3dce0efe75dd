/*
 * Lets the user tick locations and sums up the ticks as a short title. The caller's reactive
 * selection links the parts: the dialog is opened on it, and the button subscribes to it and
 * rebuilds its title on a change. Names and choices come from the current session unless the
 * caller gives a list.
 */
#include "app/widgets/multi_location_helper.h"

#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/multi_select.h"

#include <QPointer>

namespace kemora {

void showMultiLocationFilter(RxList<MultiSelectItem>* selection, std::function<void(const QVariant&)> onClose,
                             std::optional<QList<LocationModel>> locations) {
    // Only an absent list falls back to the session's business; an empty one given by the caller
    // stays empty. Without a session the dialog has no choices.
    if (!locations) {
        locations.emplace();
        auto* state = SessionState::current();
        if (state && state->business.value().locations) locations = *state->business.value().locations;
    }
    TickDialogSpec spec;
    for (const LocationModel& l : *locations)
        spec.choices.append({l.name.value_or(QString()), l.id.value_or(QString())});
    spec.dividers = true;
    Navigator* nav = Navigator::instance();
    // Without a navigator no dialog opens and `onClose` is not called.
    if (!nav) return;
    auto closed = openTickDialog(std::move(spec), selection);
    // `nav` is the context, so the callback is dropped if the navigator goes first.
    QCoro::connect(std::move(closed), nav, [onClose = std::move(onClose)](const QVariant& value) {
        if (onClose) onClose(value);
    });
}

QString pickedLocationsTitle(const QList<MultiSelectItem>& selection) {
    if (selection.isEmpty()) return QStringLiteral("Locations");
    QList<LocationModel> known;
    if (auto* state = SessionState::current()) {
        known = state->allLocations.value();
        if (known.isEmpty() && state->business.value().locations) known = *state->business.value().locations;
    }
    QStringList names;
    for (const MultiSelectItem& item : selection) {
        QString name = item.key.toString();
        const QString id = item.value.toString();
        // Searches only while the item has no label of its own, and stops at the first match that
        // has a name.
        for (qsizetype i = 0; name.isEmpty() && i < known.size(); ++i)
            if (known.at(i).id.value_or(QString()) == id) name = known.at(i).name.value_or(QString());
        names << (name.isEmpty() ? QStringLiteral("N/A") : name);
    }
    QString title = names.mid(0, 2).join(QStringLiteral(", "));
    // Two names are spelled out and the rest counted: A, B, C and D give "A, B +2".
    if (names.size() > 2) title += QStringLiteral(" +%1").arg(names.size() - 2);
    return title;
}

namespace {

// Retitled as the ticks change.
class LocationPickerButton : public IconButtonV2 {
public:
    using IconButtonV2::IconButtonV2;
    using IconButtonV2::setOptions;
};

}  // namespace

// `selection` is a plain pointer, used later only while `owner` lives, so it must last at least as
// long as `owner`.
IconButtonV2* locationPickerButton(const QObject* owner, RxList<MultiSelectItem>* selection, const char* objectName) {
    QPointer<const QObject> alive(owner);
    auto* button = new LocationPickerButton({.bgColor = Qt::transparent,
                                             .onTap =
                                                 [alive, selection] {
                                                     if (alive) showMultiLocationFilter(selection, {});
                                                 },
                                             .title = pickedLocationsTitle(selection->value()),
                                             .icon = IconKind::location,
                                             .gap = 6,
                                             .showBorder = true});
    button->setMinimumHeight(40);
    button->setObjectName(QString::fromLatin1(objectName));
    QPointer<LocationPickerButton> guard(button);
    selection->subscribe(button, [guard, alive, selection] {
        if (!guard || !alive) return;
        // Works on a copy of the current options, so only the title changes.
        IconButtonOptions options = guard->options();
        options.title = pickedLocationsTitle(selection->value());
        guard->setOptions(std::move(options));
    });
    return button;
}

}  // namespace kemora
