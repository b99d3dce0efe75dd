/*
 * Loads the business's locations into the session and opens the form for one of them. A load
 * writes the list to the session's business and to allLocations, then settles the working
 * location, so readers of the session see the result without asking this controller. The form
 * receives a reload callback that works once. Both coroutines may resume after the controller is
 * destroyed, so they test a QPointer before touching it.
 */
#include "app/modules/administration/my_locations/controllers/my_locations_controller.h"

#include "app/data/api/services/business_services.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"

#include <QPointer>
#include <memory>

namespace kemora {

void MyLocationsController::onInit() {
    // A QCoro task starts at once and runs on after its handle is dropped, so onInit does not wait
    // for the answer.
    auto task = getLocations();
    Q_UNUSED(task);
}

QCoro::Task<> MyLocationsController::getLocations() {
    QPointer<MyLocationsController> self(this);
    const quint64 generation = ++m_loadGeneration;
    loading.set(true);
    std::optional<QList<LocationModel>> answer = co_await BuisinessServices::getLocations();
    // If a second load starts while the first waits, the first finds 1 against 2 and leaves
    // without touching the list or the loading flag, which now belong to the second. The pointer
    // is tested first because the counter lives in the controller.
    if (!self || generation != m_loadGeneration) co_return;
    SessionState* session = SessionState::current();
    // A missing answer leaves the session as it was, whereas an empty list is a real answer and
    // replaces the old one.
    if (answer && session) {
        const QList<LocationModel> list = *answer;
        session->business.update([&list](BusinessModel& b) { b.locations = list; });
        session->allLocations.assign(list);
        const QString working = session->selectedLocation.value().id.value_or(QString());
        const LocationModel* kept = nullptr;
        // Without this test a working location with no id would match the first listed one that
        // has none either.
        if (!working.isEmpty())
            for (const LocationModel& l : list)
                if (l.id.value_or(QString()) == working) {
                    kept = &l;
                    break;
                }
        if (kept)
            session->selectedLocation.set(*kept);
        else
            session->setDeafultLocation();
    }
    loading.set(false);
}

QCoro::Task<> MyLocationsController::openLocationEditor(LocationModel location) {
    Navigator* nav = Navigator::instance();
    if (!nav) co_return;
    QPointer<MyLocationsController> self(this);
    // Shared by the copies of the callback, so whichever runs first uses up the reload: if the
    // form has called it, the call after the wait does nothing.
    auto ran = std::make_shared<bool>(false);
    const RouteCallback reload = [self, ran] {
        if (*ran) return;
        *ran = true;
        if (self) {
            auto t = self->getLocations();
            Q_UNUSED(t);
        }
    };
    co_await nav->pushNamed(QStringLiteral("/add-location"),
                            QVariantList{true, QVariant::fromValue(location), QVariant::fromValue(reload)});
    reload();
}

QString MyLocationsController::addressText(const LocationModel& location, bool small) {
    const location_model::Address a = location.address ? *location.address : location_model::Address{};
    const QString pin = a.pincode ? QString::number(*a.pincode) : QString();
    const QString lineBreak = small ? QStringLiteral(",\n ") : QStringLiteral(", ");
    // In the large form 12, High St, no second line, Park and 560001 give "12, High St, , Park -
    // 560001".
    return a.buildingNo.value_or(QString()) + QStringLiteral(", ") + a.address1.value_or(QString()) + lineBreak +
           a.address2.value_or(QString()) + lineBreak + a.landmark.value_or(QString()) + QStringLiteral(" - ") + pin;
}

QString MyLocationsController::currencyText(const LocationModel& location) {
    const CurrencyModel c = location.currency ? *location.currency : CurrencyModel{};
    return c.name.value_or(QString()) + QStringLiteral(" ( ") + c.symbol.value_or(QString()) + QStringLiteral(" )");
}

}  // namespace kemora
