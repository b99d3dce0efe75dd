// The settings screen's controller. So far it holds the printer hand-over of the printer set-up page;
// the settings pages' handlers join it with their screens.
#pragma once

#include "app/data/models/printer_model.h"
#include "app/platform/controller.h"

namespace kemora {

class SettingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    // Appends the printer to the session's list, closes the set-up page and says so. The list reaches
    // the preferences only through the printers screen's save.
    void addPrinterHandler(const PrinterModel& printer);
};

}  // namespace kemora
