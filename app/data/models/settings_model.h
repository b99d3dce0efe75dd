// The local settings document: the machine's own switches and defaults, kept whole as compact JSON
// text under the preference key "settingsData". Never sent to the server.
#pragma once

#include "app/data/models/custom_field_widget_model.h"
#include "app/data/models/record.h"
#include "app/data/models/theme_model.h"

#include <QByteArray>

namespace kemora::settings_model {

inline constexpr char kSettingsDataKey[] = "settingsData";
// Where a stored document that did not read cleanly is kept, as it was, before it is rewritten.
inline constexpr char kSettingsBackupKey[] = "settingsDataBackup";

struct PosSettings {
    std::optional<QString> defaultCustomer;     // carried only
    std::optional<QString> defaultBankAccount;  // carried only
    std::optional<QString> defaultCashAccount;  // carried only
    std::optional<qint64> posLayout;            // 1, 2 or 3; the screens show 1 when empty
    std::optional<bool> isCustomerDataDialogueActive;
    std::optional<QString> defaultProductTaxTreatment;  // "Inclusive" or "Exclusive"

    KEMORA_RECORD(PosSettings);
};

struct Tax {
    std::optional<bool> isGstEnable;
    std::optional<bool> isVatEnable;
    std::optional<bool> isTaxFirst;

    KEMORA_RECORD(Tax);
};

struct Production {
    std::optional<bool> isNegativeStock;

    KEMORA_RECORD(Production);
};

struct Printer {
    std::optional<bool> isPosPrinterActive;  // "Printer V1"
    std::optional<bool> isPdfPrinterActive;  // "Printer V2"

    KEMORA_RECORD(Printer);
};

struct WhatsApp {
    std::optional<bool> isLocalActive;
    std::optional<bool> isApiActive;
    std::optional<bool> isBotActive;
    std::optional<QString> localTemplate;  // carried only

    KEMORA_RECORD(WhatsApp);
};

// Carried only.
struct Sms {
    std::optional<bool> isCustomActive;
    std::optional<bool> isApiActive;
    std::optional<QString> customTemplate;

    KEMORA_RECORD(Sms);
};

struct Notification {
    Box<WhatsApp> whatsApp;
    Box<Sms> sms;

    KEMORA_RECORD(Notification);
};

struct RepairNotification {
    std::optional<bool> isStatusChangeLocal;
    std::optional<bool> isAddJobSheetLocal;
    std::optional<QString> localTemplateAddJobSheet;
    std::optional<bool> isStatusChangeApi;
    std::optional<bool> isAddJobSheetApi;

    KEMORA_RECORD(RepairNotification);
};

// Only defaultStatus is read elsewhere; the show switches are carried only.
struct RepairFormSettings {
    std::optional<QString> defaultStatus;
    std::optional<bool> showCheckList;
    std::optional<bool> showSerialNo;
    std::optional<bool> showPassword;
    std::optional<bool> showProblemReportedByCustomer;
    std::optional<bool> showProductCondition;
    std::optional<bool> showServicer;
    std::optional<bool> showCommentsByTechnicion;  // key spelt so
    std::optional<bool> showEstimatedCost;
    std::optional<bool> showExpectedDeliveryDate;
    std::optional<bool> showAttachments;
    std::optional<bool> showStatus;
    std::optional<bool> showAdvisor;
    std::optional<bool> showRemarks;

    KEMORA_RECORD(RepairFormSettings);
};

// Captions of the job-sheet fields, carried only; an empty caption reads as empty (written null).
struct FormLabels {
    std::optional<QString> repair;
    std::optional<QString> status;
    std::optional<QString> checkList;
    std::optional<QString> password;
    std::optional<QString> problemReportedByCustomer;
    std::optional<QString> productCondition;
    std::optional<QString> servicer;
    std::optional<QString> commentsByTechnicion;  // key spelt so
    std::optional<QString> estimatedCost;
    std::optional<QString> expectedDeliveryDate;
    std::optional<QString> jobSheet;
    std::optional<QString> attachments;
    std::optional<QString> advisor;
    std::optional<QString> remarks;

    KEMORA_RECORD(FormLabels);
};

struct Repair {
    Box<RepairNotification> repairNotification;
    Box<RepairFormSettings> repairFormSettings;
    Box<FormLabels> formLabels;                                   // carried only
    Box<custom_field_widget_model::FormLines> jobSheetFormLines;  // carried only

    KEMORA_RECORD(Repair);
};

// The keys marked "carried only" are read and written back unchanged; the features of the same
// names keep their live state under preference keys of their own.
struct SettingsModel {
    std::optional<bool> isBillByBillManagementActive;  // carried only
    std::optional<bool> mrpAsMainPrice;                // "MrpAsMainPrice"; carried only
    std::optional<bool> isMrpDisabled;
    std::optional<bool> isStrictBatchWiseInventoryEnabled;
    std::optional<bool> isArabicEnabled;  // carried only
    std::optional<bool> showPosImage;
    std::optional<bool> isPassCodeActive;   // carried only
    std::optional<bool> isDashboardLocked;  // carried only
    std::optional<bool> showProductImage;   // false when missing, and written false when empty
    std::optional<QString> logoPath;
    Box<PosSettings> posSettings;
    std::optional<bool> isPrivateModeEnabled;          // carried only
    std::optional<bool> passCodeHash;                  // a flag, as stored; carried only
    std::optional<QString> barcodeLabelEncriptionKey;  // key spelt so; carried only
    std::optional<QString> defaultPosPrinterDesign;    // carried only
    std::optional<QString> defaultDecimals;            // carried only
    std::optional<QString> upiId;
    std::optional<QString> defaultCountryCode;
    Box<Repair> repair;
    Box<ThemeModel> theme;
    Box<Tax> tax;                // missing: both switches false, "isTaxFirst" empty
    Box<Production> production;  // missing: "isNegativeStock" false
    Box<Printer> printer;
    Box<Notification> notification;  // missing: a WhatsApp section with its switches false, no SMS
    std::optional<bool> isPriceGroupActive;

    KEMORA_RECORD(SettingsModel);
};

SettingsModel settingsModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray settingsModelToJson(const SettingsModel& settings);

// What start-up makes of the text stored under "settingsData" (empty when there is none).
struct StoredSettings {
    SettingsModel settings;
    // The document differs from what is stored (a preset theme put in, or a recovery): save it.
    bool needsSave = false;
    // The stored text, when it did not read cleanly: keep it under kSettingsBackupKey and tell the
    // user once. Empty when the text read cleanly.
    std::optional<QByteArray> backupText;
    QList<RecordIssue> issues;
};

// Never fails: text that is not a JSON object gives the defaults of an empty document; values of the
// wrong kind take their defaults; a theme that is missing, unknown or did not read cleanly becomes
// the "Purple Theme" preset. No text at all gives an empty document with that preset.
StoredSettings readStoredSettings(const QByteArray& stored);

}  // namespace kemora::settings_model

namespace kemora {
using settings_model::readStoredSettings;
using settings_model::SettingsModel;
using settings_model::settingsModelFromJson;
using settings_model::settingsModelToJson;
using settings_model::StoredSettings;
}  // namespace kemora
