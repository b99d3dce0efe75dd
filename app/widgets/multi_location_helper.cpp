#include "app/widgets/multi_location_helper.h"

#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/multi_select.h"

namespace kemora {

void showMultiLocationFilter(RxList<MultiSelectItem>* selection, std::function<void(const QVariant&)> onClose,
                             std::optional<QList<LocationModel>> locations) {
    if (!locations) {
        locations.emplace();
        auto* state = SessionState::current();
        if (state && state->business.value().locations) locations = *state->business.value().locations;
    }
    TickDialogSpec spec;
    for (const LocationModel& l : *locations) spec.choices.append({l.name.value_or(QString()), l.id.value_or(QString())});
    spec.dividers = true;
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    auto closed = openTickDialog(std::move(spec), selection);
    QCoro::connect(std::move(closed), nav, [onClose = std::move(onClose)](const QVariant& value) {
        if (onClose) onClose(value);
    });
}

}  // namespace kemora
