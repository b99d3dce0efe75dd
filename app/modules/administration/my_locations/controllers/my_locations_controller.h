// The business's locations as the locations screen shows them: the session's own list, refreshed
// from the server, and the card texts built from a location.
#pragma once

#include "app/data/models/location_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class MyLocationsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<bool> loading{false};

    void onInit() override;
    // Reloads the locations into the session's business. The working location stays when it is
    // still listed (refreshed from the new list), else the first becomes the working one: opening
    // the screen must not move later sales to another branch.
    QCoro::Task<> getLocations();
    // Opens the location form ("/add-location") with [true, location, reload]; the list reloads once
    // when the form closes, saved or not.
    QCoro::Task<> openLocationEditor(LocationModel location);

    // The card texts; a missing part is empty and keeps its separators.
    static QString addressText(const LocationModel& location, bool small);
    static QString currencyText(const LocationModel& location);

private:
    quint64 m_loadGeneration = 0;
};

}  // namespace kemora
