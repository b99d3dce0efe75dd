// The job sheet intake: a device a customer brings in (who, which device and model, its serial
// number, the complaint, accessories, the check list, photos and the business's own fields), taken
// in as a new job sheet or edited. Opened by the desk with no arguments, and by the cards and the
// detail screen with ["/add-job-sheet", true, id, a callback run when the page closes].
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/business_settings_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_master_model.h"
#include "app/data/models/user_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <optional>

namespace kemora {

using business_settings_model::RepairModuleSettings;
using custom_field_widget_model::DataLine;
using repair_master_model::RepairAccessoriesModel;
using repair_master_model::RepairDeviceModel;
using repair_master_model::RepairDeviceModelModel;

// One field of the optional rows: a feature of the settings, or an additional custom field.
struct JobSheetDynamicField {
    QString feature;  // "technician", "advisor", …; empty for a custom field
    std::optional<CustomFieldWidgetModel> custom;
};

class AddJobSheetController : public Controller {
    Q_OBJECT
public:
    explicit AddJobSheetController(QObject* parent = nullptr);

    // Set by the binding: leave the page; the job card print dialog; the question before a picture is
    // removed; the picture source sheet; the accessory's serial number and note.
    std::function<void()> closePage;
    std::function<void(const JobSheetModel&)> openPrintDialog;
    std::function<QCoro::Task<bool>(QString message)> confirmRemove;
    std::function<void(AddJobSheetController*)> openSourceSheet;
    struct AccessoryEntry {
        QString sn, note;
    };
    std::function<QCoro::Task<std::optional<AccessoryEntry>>(RepairAccessoriesModel, AccessoryEntry)> editAccessory;

    Rx<bool> isLoading{false};
    Rx<bool> isSaving{false};
    Rx<bool> isEdit{false};
    RxList<AccountModel> customersList;
    Rx<QString> voucherSeriesId;
    Rx<AccountModel> selectedCustomer;
    Rx<UserModel> selectedServicer;
    Rx<UserModel> selectedAdvisor;
    Rx<JobSheetModel> jobSheet;
    RxList<DataLine> dataLines;  // the custom fields' values, sent as the job sheet's "dataLines"
    Rx<RepairModuleSettings> repairModuleSettings;
    RxList<RepairAccessoriesModel> accessoriesList;
    RxList<JobSheetDynamicField> dynamicFormWidgets;
    RxList<CustomFieldWidgetModel> generalFormWidgets;

    TextController phoneController, nameController, deviceController, modelController, serialNumberController,
        passwordController, complaintsController, conditionController, servicerController, advisorController,
        commentController, estimatedCostController, deliveryDateController, statusController, remarksController;
    FocusNode phoneFocus, nameFocus, serviceTypeFocus, deviceFocus, modelFocus, serialNumberFocus, servicerFocus,
        advisorFocus, commentFocus, estimatedCostFocus, deliveryDateFocus, remarksFocus, fallbackFocus;

    // Set by the form: shows "This field can't be empty" under each failing input.
    std::function<void()> showFieldErrors;
    std::function<void()> callBack;

    void onInit() override;
    void onClose() override;
    void setArguments(const QVariant& arguments);
    QCoro::Task<> loadInitData();
    QCoro::Task<> getJobSheetData(QString id);
    void editModeHandler(JobSheetModel sheet);
    void resetHandler();
    static QStringList getPermissions(bool isEdit);

    // The optional fields and the custom fields.
    bool isFeatureEnabledChecker(const QString& key) const;
    // A feature that is on and that the business made required: marked "*" and refused empty.
    bool isFeatureRequired(const QString& key) const;
    void handleDyanmicForms();
    void generateDataLine();
    void addDataLineItemHandler(const CustomFieldWidgetModel& field, const QString& group);
    FocusNode* getFocusNodeForDynamicForm(const QString& title);
    static int getGridCount(int windowWidth);
    // Index ranges of `count` fields laid `perRow` to a row.
    static QList<QList<int>> rowsOf(int count, int perRow);
    static int checkListHeight(int lines, int columns, int perLine);
    // How many tiles `tileWidth` wide, `spacing` apart, a row `width` wide holds (at least one).
    static int flowColumns(int width, int tileWidth, int spacing);
    QString featureCaption(const QString& key) const;

    // Saving and pictures.
    QCoro::Task<> addJobSheetHandler();
    // The delivery date as sent: none for an empty input; a refusal when it does not read.
    struct DeliveryDate {
        bool valid = true;
        std::optional<QDateTime> value;
    };
    static DeliveryDate readDeliveryDate(const QString& text);
    QByteArray saveBody() const;  // the working job sheet as the last save wrote it
    void selectImageHandler();
    QCoro::Task<> pickImage(QString source);
    QCoro::Task<> imageUploadHandler(QString path);
    QCoro::Task<> imageRemoveHandler(QString path);

    // The form's lookups.
    QCoro::Task<> handlePhoneNumberSearch();
    void searchCustomersHandler(const QString& query);
    // The customers and suppliers of the current location matching `text` (name or phone); none
    // when the request fails.
    static QCoro::Task<std::optional<QList<AccountModel>>> findAccounts(QString text);
    QCoro::Task<> getAccessories(QString deviceId);
    void onDeviceSelected(const RepairDeviceModel& device);
    void onModelSelected(const RepairDeviceModelModel& model);
    void checkListInit();
    void setCheckAnswer(int index, std::optional<bool> value);
    void setCustomer(const AccountModel& account);
    QCoro::Task<> selectAccessoriesHandler(bool isSelected, int index, bool isEdit = false);
    bool isAccessoryTicked(const QString& id) const;
    static QString appendSuggestion(const QString& current, const QString& title);
    void addSuggestion(const QString& kind, const QString& title);
    bool hasUnsavedEntries() const;

private:
    QCoro::Task<> runCustomerSearch(QString query);
    QStringList entriesNow() const;
    void markSaved();
    QStringList m_snapshot;
    QString locationId() const;
    QTimer m_searchDebounce;
    QString m_pendingQuery;
    bool m_fetched = false;     // edit mode: the job sheet came back
    bool m_formsBuilt = false;  // the optional fields are built once per page
    QByteArray m_lastBody;
};

// The steps after a save, on a copy of the saved job sheet: the page and its controller may be gone.
// The job card's print dialog (`print`, the form's hook read before the save) opens only while the
// form was still the page shown (`onItsPage`).
namespace add_job_sheet {
void afterSaveSteps(const JobSheetModel& saved, bool added, bool onItsPage,
                    const std::function<void(const JobSheetModel&)>& print);
}

}  // namespace kemora

Q_DECLARE_METATYPE(kemora::JobSheetDynamicField)
