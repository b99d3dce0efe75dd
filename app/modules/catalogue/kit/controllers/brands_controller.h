// The business's product brands, held for the whole signed-in session; the brand dialog's state
// (add or rename) lives here too, because the list screen and its dialog share it.
#pragma once

#include "app/data/models/brand_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace kemora {

class BrandsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    RxList<BrandModel> brands;
    Rx<bool> isEdit{false};
    QString brandId;
    TextController nameController;
    // True while a save runs: the dialog's Save stays disabled, so one press sends one request.
    Rx<bool> isSaving{false};

    // Opens the brand dialog with its title; set by whoever builds the controller (BrandsBinding::build).
    std::function<void(BrandsController*, const QString& title)> openDialog;

    void onInit() override;
    // Loads the list and reports the checklist item "Brands".
    QCoro::Task<> getBarndsHandler();
    // Saves the dialog: PATCH {"name","id"} when editing, else POST {"name"}. True when the server
    // returned the brand (the state is reset then); false leaves the dialog's state as it was.
    QCoro::Task<bool> brandAddHandler();
    void resetHandler();
    // Prepares the edit of brands[index] and opens the dialog titled "Edit Brand".
    void editButtonHandler(int index);
    // A brand the server has just created joins the list; a load already under way when it was made
    // answers without it, so that answer keeps it.
    void addBrand(const BrandModel& brand);

private:
    int m_loadsRunning = 0;
    QList<BrandModel> m_addedDuringLoad;
};

}  // namespace kemora
