// The settings screen's controller: one per visit of "/settings". It holds the menu, the text fields of
// the pages and the handlers that change the local settings document, the single preference keys, the
// passcode, the business profile, the printers and the imports. A store that refuses a write is said
// as "Settings could not be saved", never as saved.
#pragma once

#include "app/data/api/services/business_services.h"
#include "app/data/constant.h"
#include "app/data/models/printer_model.h"
#include "app/data/models/settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/file_picker.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kemora {

class SessionState;
class UserstateController;

// One entry of the settings menu: its caption, the key of its icon, the page it shows and the
// permission that guards that page (empty: none).
struct SettingsDrawerModel {
    QString title;
    QString icon;
    QString permission;
    std::function<void()> onTap;
};

class SettingsController : public Controller {
    Q_OBJECT
public:
    explicit SettingsController(QObject* parent = nullptr);
    ~SettingsController() override;

    void onInit() override;
    void onReady() override;

    // -- the screen ----------------------------------------------------------------------------
    Rx<int> selectedIndex{0};
    Rx<int> pointedIndex{0};
    Rx<QString> refreshToggle;
    Rx<bool> importBusy{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    Rx<QString> logoPath;
    QList<SettingsDrawerModel> drawerItems;
    // Chooses a menu entry: highlight, its tap action, then the selection.
    void selectItem(int index);
    // The dialogs that need a window (filled by the module's routes; tests answer them).
    static inline std::function<QCoro::Task<bool>(QString question)> confirmHook;
    static inline std::function<QCoro::Task<>(bool value)> passcodeDialogHook;
    static inline std::function<void()> whatsappTemplateDialogHook;
    static inline std::function<void()> openPrintersHook;   // pushes the printer list
    static inline std::function<void()> closePrintersHook;  // closes the printer list
    static inline std::function<QCoro::Task<std::optional<QString>>(QStringList)> systemPrinterSheetHook;

    // -- fields of the pages ---------------------------------------------------------------------
    TextController passcodeController;
    TextController whatsappTemplateController;
    QList<WhatsappTemplateValueModel> whatsappTemplateValues;
    TextController businessName, businessEmail, businessPhone, businessPhone2, businessWebsite, businessGstin;
    TextController barcodeShortCode;
    TextController decimalController;
    TextController upiIdController;
    TextController countryCodeController;
    TextController defaultCustomerController, defaultCashController, defaultBankController;
    FocusNode defaultCustomerFocus, defaultCashFocus, defaultBankFocus;

    // -- General ---------------------------------------------------------------------------------
    bool isArabicEnabled() const;
    bool billByBillManagement() const;
    bool isPasscodeAuthEnabled() const;
    bool isDashboardLoacked() const;
    bool isPrivateModeEnabled() const;
    bool isMrpDisabled() const;
    bool isTaxFirst() const;
    bool enableProductImage() const;
    bool isStrictBatchWiseInventoryEnabled() const;
    bool enableGst() const;
    bool enableVat() const;
    bool enablePriceGroup() const;
    QString currentThemeId() const;

    QCoro::Task<> handleArabic(bool value);
    QCoro::Task<> setbillByBillManagement(bool value);
    QCoro::Task<> setDashboardPasscode(bool value);
    QCoro::Task<> setPrivateMode(bool value);
    // Asks for the passcode (the dialog hook); "Yes" with exactly four digits turns the lock on or
    // stores the new passcode; turning the lock off keeps the stored passcode.
    QCoro::Task<> setPasscodeAuth(bool value);
    // The dialog's "Yes": true when the dialog may close.
    QCoro::Task<bool> confirmPasscode(bool value);
    void setMrp(bool value);
    void setTaxFirst(bool value);
    void enableProductImageHandler(bool value);
    void enableStrictBatchWiseInventory(bool value);
    void enableGstHandler(bool value);
    void enableVatHandler(bool value);
    void enablePriceGroupHandler(bool value);
    void setTheme(const QString& id);

    // -- Company ---------------------------------------------------------------------------------
    void initBusinessData();
    QCoro::Task<> pickLogoImage();
    // The profile as the form holds it (the save sends the filled-in fields).
    BuisinessServices::BusinessProfile businessProfile() const;
    QCoro::Task<> saveBusinessData();
    QCoro::Task<> refetchLogo();

    // -- Barcode, decimals, voucher --------------------------------------------------------------
    void saveBarcodeHortCodeHandler();
    void saveDecimalHandler();
    void setInvoiceDesign(const QString& value);

    // -- POS -------------------------------------------------------------------------------------
    bool mrpAsMainPrice() const;
    bool isPOSSalesPersonEnabled() const;
    bool showPosImage() const;
    bool isCustomerDataDialogueActive() const;
    int posLayout() const;
    QString defaultProductTaxTreatment() const;
    QCoro::Task<> setMrpAsMainPrice(bool value);
    QCoro::Task<> setSalesPerson(bool value);
    void setShowPosImage(bool value);
    void setCustomerDialogue(bool value);
    void setPosLayout(const QString& value);
    void setTaxTreatment(const QString& value);
    void upiIdHandler();
    void countryCodeHandler();
    void setDefaultCustomer(const QString& id);
    void setDefaultPaymentAccount(const QString& id);
    void setDefaultBankAccount(const QString& id);

    // -- Printer ---------------------------------------------------------------------------------
    bool isPosPrinterActive() const;
    bool isPdfPrinterActive() const;
    void printerHandler(const QString& kind, bool value);
    // Appends the printer to the session's list, closes the set-up page and says so. The list reaches
    // the preferences only through the printers screen's save.
    void addPrinterHandler(const PrinterModel& printer);
    void removePrinterHandler(int index);
    // role: "Invoice", "Barcode", "Reports" or "KOT".
    void togglePrinterRole(int index, const QString& role);
    // The method stays within the methods the dispatch serves (0 and 1).
    void stepPrinterMethod(int index, int delta);
    void stepPrinterBillType(int index, int delta);
    QCoro::Task<> savePrinterHandler();
    QCoro::Task<> setPrinter();
    static PrinterModel systemPrinter(const QString& id);
    QCoro::Task<> connectAll();
    void disconnectAll();

    // -- Production ------------------------------------------------------------------------------
    bool isNegativeStock() const;
    QCoro::Task<> setIsNegativeStock(bool value);

    // -- Notification ----------------------------------------------------------------------------
    bool isLocalWhatsapp() const;
    bool isCloudWhatsappApi() const;
    bool isCloudWhatsappBot() const;
    QCoro::Task<> setLocalWhatsApp(bool value);
    QCoro::Task<> setCloudWhatsAppApi(bool value);
    QCoro::Task<> setCloudWhatsAppBot(bool value);
    void showWhatsappTemplateDialog();
    void appendTemplateValue(const QString& token);
    QCoro::Task<> setLocalWhatsAppTemplate();

    // -- Import ----------------------------------------------------------------------------------
    QCoro::Task<> productExcelImport();
    QCoro::Task<> accountExcelImport();
    QCoro::Task<> salesImport();

    static QString savedText();   // "Please restart the app before continue"
    static QString failedText();  // "Settings could not be saved"

private:
    SessionState* session() const;
    UserstateController* userstate() const;
    // Changes the session's document, refreshes it and stores it; false when not stored.
    bool changeDocument(const std::function<void(SettingsModel&)>& change, bool readBack);
    QCoro::Task<bool> writeFlag(QString key, bool value);
    void tell(bool stored, const QString& message);
};

}  // namespace kemora
