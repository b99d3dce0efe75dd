// The bundle entry: several devices of one customer taken in at one visit. The customer is found
// once, then each device is added as a line of the bundle. The service keeps no bundles yet, so a
// bundle that passes its checks is not sent: the screen says so.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>

namespace kemora {

class AddJobsheetBundleController : public Controller {
    Q_OBJECT
public:
    explicit AddJobsheetBundleController(QObject* parent = nullptr);

    Rx<settings_model::RepairFormSettings> repairFormSettings;
    Rx<UserModel> selectedServicer;
    Rx<JobSheetModel> jobSheet;  // the line being entered
    Rx<JobSheetBundleModel> bundle;
    Rx<AccountModel> selectedCustomer;
    TextController phoneController, nameController, deviceController, modelController, servicerController, serialNumberController,
        complaintsController, conditionController, statusController;
    FocusNode phoneFocus, nameFocus, serviceTypeFocus, deviceFocus, modelFocus, serialNumberFocus, servicerFocus;

    void onInit() override;
    QCoro::Task<> handlePhoneNumberSearch();
    void onDeviceSelected(const repair_master_model::RepairDeviceModel& device);
    void onModelSelected(const repair_master_model::RepairDeviceModelModel& model);
    void itemLineAddHandler();
    void itemLineRemoveHandler(int index);
    // True when the bundle passes its checks (nothing is sent either way).
    bool saveHandler();
    static QString notAvailableText() { return QStringLiteral("Saving job sheet bundles is not available yet"); }

private:
    static JobSheetModel freshLine();
};

}  // namespace kemora
