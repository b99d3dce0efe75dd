/*
 * Maps the settings document and its nested sections to JSON, and decides what a stored text turns
 * into at load. Each section has a field list, joined to its struct by the macros near the end;
 * settingsFields is the root that brings the sections together. The lists also fix what a missing
 * key means: empty, or a default. readStoredSettings sits on top: it reads the text, gathers the
 * issues, repairs the theme and tells the caller whether to save.
 */
#include "app/data/models/settings_model.h"

#include "app/data/constant/theme_list.h"
#include "app/data/models/record_fields.h"

namespace kemora::settings_model {

namespace {

// A caption: an empty text reads as empty, so it is written back as null.
template <class T>
Field<T> caption(const char* key, std::optional<QString> T::*member) {
    // The three functions read, write and test for emptiness. They capture the member pointer by
    // value because they live on in a static field list after this call has returned.
    return customField<T>(
        key,
        [member](T& r, const QJsonValue& v, const FieldSpec&, const ReadContext& ctx) {
            // A value of another kind is reported and the member is left as it was.
            if (!v.isString()) {
                records::wrongKind(ctx, "text", v);
                return false;
            }
            // The text is not trimmed, so a caption of blanks only is kept as a caption.
            const QString text = v.toString();
            if (text.isEmpty()) {
                r.*member = std::nullopt;
            } else {
                r.*member = text;
            }
            return true;
        },
        [member](const T& r, const FieldSpec&, const WriteContext&) {
            return r.*member ? QJsonValue(*(r.*member)) : QJsonValue(QJsonValue::Null);
        },
        [member](const T& r) { return !(r.*member); });
}

// Only the customer dialogue switch has a read default; the other entries stay empty when their
// keys are missing, so "not set" can be told from a chosen value.
const FieldList<PosSettings>& posSettingsFields() {
    using M = PosSettings;
    static const FieldList<M> list{
        field("defaultCustomer", &M::defaultCustomer),
        field("defaultBankAccount", &M::defaultBankAccount),
        field("defaultCashAccount", &M::defaultCashAccount),
        field("posLayout", &M::posLayout),
        field("isCustomerDataDialogueActive", &M::isCustomerDataDialogueActive).defaultOnRead(false),
        field("defaultProductTaxTreatment", &M::defaultProductTaxTreatment),
    };
    return list;
}

// These defaults apply when the section is present but lacks a key: `{}` gives three false
// switches. A missing section is handled in settingsFields instead.
const FieldList<Tax>& taxFields() {
    static const FieldList<Tax> list{
        field("isGstEnable", &Tax::isGstEnable).defaultOnRead(false),
        field("isVatEnable", &Tax::isVatEnable).defaultOnRead(false),
        field("isTaxFirst", &Tax::isTaxFirst).defaultOnRead(false),
    };
    return list;
}

// settingsFields reads a missing section as `{}`, so the switch is false whether the section or
// just its key is absent.
const FieldList<Production>& productionFields() {
    static const FieldList<Production> list{
        field("isNegativeStock", &Production::isNegativeStock).defaultOnRead(false),
    };
    return list;
}

// No defaults: a printer switch that was never stored stays empty and is not the same as false.
const FieldList<Printer>& printerFields() {
    static const FieldList<Printer> list{
        field("isPosPrinterActive", &Printer::isPosPrinterActive),
        field("isPdfPrinterActive", &Printer::isPdfPrinterActive),
    };
    return list;
}

// The switches read as false when missing, while the template stays empty. The defaultBy for
// "notification" in settingsFields sets the same three switches, so a switch added here may need
// adding there.
const FieldList<WhatsApp>& whatsAppFields() {
    static const FieldList<WhatsApp> list{
        field("isLocalActive", &WhatsApp::isLocalActive).defaultOnRead(false),
        field("isApiActive", &WhatsApp::isApiActive).defaultOnRead(false),
        field("isBotActive", &WhatsApp::isBotActive).defaultOnRead(false),
        field("localTemplate", &WhatsApp::localTemplate),
    };
    return list;
}

// Unlike the WhatsApp switches, these have no default and may be empty after reading.
const FieldList<Sms>& smsFields() {
    static const FieldList<Sms> list{
        field("isCustomActive", &Sms::isCustomActive),
        field("isApiActive", &Sms::isApiActive),
        field("customTemplate", &Sms::customTemplate),
    };
    return list;
}

const FieldList<Notification>& notificationFields() {
    static const FieldList<Notification> list{
        field("whatsApp", &Notification::whatsApp),
        field("sms", &Notification::sms),
    };
    return list;
}

const FieldList<RepairNotification>& repairNotificationFields() {
    using M = RepairNotification;
    static const FieldList<M> list{
        field("isStatusChangeLocal", &M::isStatusChangeLocal).defaultOnRead(false),
        field("isAddJobSheetLocal", &M::isAddJobSheetLocal).defaultOnRead(false),
        field("localTemplateAddJobSheet", &M::localTemplateAddJobSheet),
        field("isStatusChangeApi", &M::isStatusChangeApi).defaultOnRead(false),
        field("isAddJobSheetApi", &M::isAddJobSheetApi).defaultOnRead(false),
    };
    return list;
}

// A missing "show" switch stays empty, so the code that uses it has to choose what an unset one
// means.
const FieldList<RepairFormSettings>& repairFormSettingsFields() {
    using M = RepairFormSettings;
    static const FieldList<M> list{
        field("defaultStatus", &M::defaultStatus),
        field("showCheckList", &M::showCheckList),
        field("showSerialNo", &M::showSerialNo),
        field("showPassword", &M::showPassword),
        field("showProblemReportedByCustomer", &M::showProblemReportedByCustomer),
        field("showProductCondition", &M::showProductCondition),
        field("showServicer", &M::showServicer),
        field("showCommentsByTechnicion", &M::showCommentsByTechnicion),
        field("showEstimatedCost", &M::showEstimatedCost),
        field("showExpectedDeliveryDate", &M::showExpectedDeliveryDate),
        field("showAttachments", &M::showAttachments),
        field("showStatus", &M::showStatus),
        field("showAdvisor", &M::showAdvisor),
        field("showRemarks", &M::showRemarks),
    };
    return list;
}

// Built with caption and not field, so that clearing a label removes it: an empty text becomes an
// empty member and is written as null. The keys are part of the stored format,
// "commentsByTechnicion" included; respelling one would leave stored labels unread.
const FieldList<FormLabels>& formLabelsFields() {
    using M = FormLabels;
    static const FieldList<M> list{
        caption("repair", &M::repair),
        caption("status", &M::status),
        caption("checkList", &M::checkList),
        caption("password", &M::password),
        caption("problemReportedByCustomer", &M::problemReportedByCustomer),
        caption("productCondition", &M::productCondition),
        caption("servicer", &M::servicer),
        caption("commentsByTechnicion", &M::commentsByTechnicion),
        caption("estimatedCost", &M::estimatedCost),
        caption("expectedDeliveryDate", &M::expectedDeliveryDate),
        caption("jobSheet", &M::jobSheet),
        caption("attachments", &M::attachments),
        caption("advisor", &M::advisor),
        caption("remarks", &M::remarks),
    };
    return list;
}

// None of the repair sections has a default, so each may be empty even when "repair" itself is
// present.
const FieldList<Repair>& repairFields() {
    static const FieldList<Repair> list{
        field("repairNotification", &Repair::repairNotification),
        field("repairFormSettings", &Repair::repairFormSettings),
        field("formLabels", &Repair::formLabels),
        field("jobSheetFormLines", &Repair::jobSheetFormLines),
    };
    return list;
}

// The root list. Keys must match the stored text exactly, with case and spelling: "MrpAsMainPrice"
// starts with a capital although its member does not, and "barcodeLabelEncriptionKey" is spelled
// as stored.
const FieldList<SettingsModel>& settingsFields() {
    using M = SettingsModel;
    static const FieldList<M> list{
        field("isBillByBillManagementActive", &M::isBillByBillManagementActive),
        field("MrpAsMainPrice", &M::mrpAsMainPrice),
        field("isMrpDisabled", &M::isMrpDisabled),
        field("isStrictBatchWiseInventoryEnabled", &M::isStrictBatchWiseInventoryEnabled),
        field("isArabicEnabled", &M::isArabicEnabled),
        field("showPosImage", &M::showPosImage),
        field("isPassCodeActive", &M::isPassCodeActive),
        field("isDashboardLocked", &M::isDashboardLocked),
        field("showProductImage", &M::showProductImage).defaultAlways(false),
        field("logoPath", &M::logoPath),
        field("posSettings", &M::posSettings),
        field("isPrivateModeEnabled", &M::isPrivateModeEnabled),
        field("passCodeHash", &M::passCodeHash),
        field("barcodeLabelEncriptionKey", &M::barcodeLabelEncriptionKey),
        field("defaultPosPrinterDesign", &M::defaultPosPrinterDesign),
        field("defaultDecimals", &M::defaultDecimals),
        field("upiId", &M::upiId),
        field("defaultCountryCode", &M::defaultCountryCode),
        field("repair", &M::repair),
        field("theme", &M::theme),
        // A missing section is not what reading `{}` gives: "isTaxFirst" stays empty.
        field("tax", &M::tax).defaultBy([](M& s) {
            Tax& tax = s.tax.emplace();
            tax.isGstEnable = false;
            tax.isVatEnable = false;
        }),
        field("production", &M::production).defaultOnRead(QJsonObject()),
        field("printer", &M::printer),
        // A missing section gets the WhatsApp switches; a present `{}` has no WhatsApp section.
        field("notification", &M::notification).defaultBy([](M& s) {
            // The chained emplace creates the notification section and, inside it, the WhatsApp
            // section; the SMS section is not created. The reference points into the model, so the
            // assignments change the settings directly.
            WhatsApp& w = s.notification.emplace().whatsApp.emplace();
            w.isLocalActive = false;
            w.isApiActive = false;
            w.isBotActive = false;
        }),
        field("isPriceGroupActive", &M::isPriceGroupActive),
    };
    return list;
}

}  // namespace

// Each line joins a struct to the field function above that describes it.
KEMORA_RECORD_IMPL(PosSettings, posSettingsFields)
KEMORA_RECORD_IMPL(Tax, taxFields)
KEMORA_RECORD_IMPL(Production, productionFields)
KEMORA_RECORD_IMPL(Printer, printerFields)
KEMORA_RECORD_IMPL(WhatsApp, whatsAppFields)
KEMORA_RECORD_IMPL(Sms, smsFields)
KEMORA_RECORD_IMPL(Notification, notificationFields)
KEMORA_RECORD_IMPL(RepairNotification, repairNotificationFields)
KEMORA_RECORD_IMPL(RepairFormSettings, repairFormSettingsFields)
KEMORA_RECORD_IMPL(FormLabels, formLabelsFields)
KEMORA_RECORD_IMPL(Repair, repairFields)
KEMORA_RECORD_IMPL(SettingsModel, settingsFields)

SettingsModel settingsModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromCappedJsonText<SettingsModel>(text, context);
}

QByteArray settingsModelToJson(const SettingsModel& settings) {
    return recordToJsonText(settings);
}

// Has three outcomes. Blank text gives a fresh document to save, with no issues and no backup.
// Text that reads without issues and has a usable theme comes back with needsSave untouched.
// Otherwise needsSave is set, and the original text is kept as well if there were issues.
StoredSettings readStoredSettings(const QByteArray& stored) {
    StoredSettings out;
    // Trimmed first, so a text of white space only counts as nothing stored and is not parsed and
    // reported as bad JSON.
    if (stored.trimmed().isEmpty()) {
        // Nothing stored: an empty document (not the read defaults), with the preset theme.
        out.settings.theme = purplePresetTheme();
        out.needsSave = true;
        return out;
    }
    // The issues are collected straight into the result, so the checks below must come after this
    // call.
    out.settings = settingsModelFromJson(stored, &out.issues);
    bool themeIssue = false;
    // as_const keeps the range loop from detaching, and so perhaps copying, the Qt list.
    for (const RecordIssue& issue : std::as_const(out.issues)) {
        // Matches the theme itself or something below it. The dot matters: "$.theme.x" counts, but
        // a neighbour such as "$.themeName" does not.
        if (issue.path == QLatin1String("$.theme") || issue.path.startsWith(QLatin1String("$.theme."))) {
            themeIssue = true;
        }
    }
    if (!out.issues.isEmpty()) {
        // Keeps the text exactly as it was stored, because saving the settings read from it would
        // lose whatever could not be read.
        out.backupText = stored;
        out.needsSave = true;
    }
    // A theme that did not read cleanly would show missing colours: start again from the preset.
    if (themeIssue || isThemeNullOrEmpty(out.settings.theme.get())) {
        // Only the theme is replaced; the other settings stay as read. The second condition also
        // covers a theme that is absent without any issue being reported, which is why needsSave
        // is set again here.
        out.settings.theme = purplePresetTheme();
        out.needsSave = true;
    }
    return out;
}

}  // namespace kemora::settings_model
