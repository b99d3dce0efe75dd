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
#include <QTimer>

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
    RxList<AccountModel> customersList;  // the customer search's results
    TextController phoneController, nameController, deviceController, modelController, servicerController,
        serialNumberController, complaintsController, conditionController, statusController;
    FocusNode phoneFocus, nameFocus, serviceTypeFocus, deviceFocus, modelFocus, serialNumberFocus, servicerFocus;

    void onInit() override;
    QCoro::Task<> handlePhoneNumberSearch();
    // The customer search: runs 500 ms after the last call; results replace the list only when
    // there are some.
    void searchCustomersHandler(const QString& query);
    // An account from the customer search or the new-account form: its name, phone and itself.
    void setCustomer(const AccountModel& account);
    void onDeviceSelected(const repair_master_model::RepairDeviceModel& device);
    void onModelSelected(const repair_master_model::RepairDeviceModelModel& model);
    void itemLineAddHandler();
    void itemLineRemoveHandler(int index);
    // A suggestion taken from the picker: appended to the complaint ("complaints") or the condition
    // ("conditions") input, after a "," when it holds text.
    void addSuggestion(const QString& kind, const QString& title);
    // True when the bundle passes its checks (nothing is sent either way).
    bool saveHandler();
    static QString notAvailableText() { return QStringLiteral("Saving job sheet bundles is not available yet"); }

private:
    static JobSheetModel freshLine();
    QCoro::Task<> runCustomerSearch(QString query);
    QTimer m_searchDebounce;
    QString m_pendingQuery;
};

}  // namespace kemora
