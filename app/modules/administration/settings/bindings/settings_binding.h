// The settings screen's controllers live for one visit of "/settings": the binding registers the
// screen's and one per page when the page opens, hands each the dialogs and pages it opens, and the
// page's owner releases them when the page goes.
#pragma once

#include "app/modules/administration/settings/controllers/barcode_settings_controller.h"
#include "app/modules/administration/settings/controllers/company_settings_controller.h"
#include "app/modules/administration/settings/controllers/general_settings_controller.h"
#include "app/modules/administration/settings/controllers/import_settings_controller.h"
#include "app/modules/administration/settings/controllers/notification_settings_controller.h"
#include "app/modules/administration/settings/controllers/passcode_settings_controller.h"
#include "app/modules/administration/settings/controllers/pos_settings_controller.h"
#include "app/modules/administration/settings/controllers/printer_settings_controller.h"
#include "app/modules/administration/settings/controllers/production_settings_controller.h"
#include "app/modules/administration/settings/controllers/settings_menu_controller.h"
#include "app/modules/administration/settings/controllers/voucher_settings_controller.h"
#include "app/modules/administration/settings/views/settings_dialogs.h"
#include "app/modules/administration/settings/views/settings_menu.h"
#include "app/platform/registry.h"
#include "app/widgets/alert_helper.h"

namespace kemora {

// Registers eleven controllers under Session scope and takes the same eleven out again, so
// dependencies and release form a pair around one visit. Five come from factory lambdas that set a
// field or hook before the object is handed out; the other six are registered by type alone. The
// hooks pass in dialogs and pages as callables, so the link from controller to view is made here.
// A controller added to one method needs its line in the other, or it stays behind after the
// visit.
struct SettingsBinding {
    // Has to run before the page looks up a controller. A type that is still registered is left
    // alone, so release must come between two visits for the second one to get new objects.
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SettingsMenuController>(
            [] {
                auto* c = new SettingsMenuController;
                // The list of pages is filled inside the factory, so the first caller to get the
                // controller finds it complete.
                c->pages = settings::settingsMenuPages();
                return c;
            },
            Scope::Session);
        r.lazyPutIfMissing<GeneralSettingsController>(Scope::Session);
        r.lazyPutIfMissing<PasscodeSettingsController>(
            [] {
                auto* c = new PasscodeSettingsController;
                // The lambda keeps a bare pointer to the controller that stores it, so the hook
                // must not be copied to a place that outlives that controller. The dialog's result
                // goes back to whoever called the hook.
                c->passcodeDialogHook = [c](bool value) { return settings::passcodeDialog(c, value); };
                return c;
            },
            Scope::Session);
        r.lazyPutIfMissing<CompanySettingsController>(Scope::Session);
        r.lazyPutIfMissing<PosSettingsController>(Scope::Session);
        r.lazyPutIfMissing<PrinterSettingsController>(
            [] {
                auto* c = new PrinterSettingsController;
                // These three are plain function addresses that capture nothing, so they carry no
                // pointer that could go stale.
                c->openPrintersHook = &settings::openPrintersList;
                c->closePrintersHook = &settings::closePrintersList;
                c->systemPrinterSheetHook = &settings::systemPrinterSheet;
                return c;
            },
            Scope::Session);
        r.lazyPutIfMissing<VoucherSettingsController>(Scope::Session);
        r.lazyPutIfMissing<BarcodeSettingsController>(Scope::Session);
        r.lazyPutIfMissing<ProductionSettingsController>(Scope::Session);
        r.lazyPutIfMissing<NotificationSettingsController>(
            [] {
                auto* c = new NotificationSettingsController;
                // Captures its own controller as the passcode hook does, but gives no result back
                // to the caller.
                c->whatsappTemplateDialogHook = [c] { settings::placeholderDialog(c); };
                return c;
            },
            Scope::Session);
        r.lazyPutIfMissing<ImportSettingsController>(
            [] {
                auto* c = new ImportSettingsController;
                // The question arrives by value and is moved on; the result of alertBox is
                // returned unchanged to the import controller.
                c->confirmHook = [](QString question) { return alertBox(std::move(question)); };
                return c;
            },
            Scope::Session);
    }

    // Ends a visit: the controllers left from it go, so that the next starts afresh.
    static void release() {
        Registry& r = Registry::instance();
        r.remove<SettingsMenuController>(true);
        r.remove<GeneralSettingsController>(true);
        r.remove<PasscodeSettingsController>(true);
        r.remove<CompanySettingsController>(true);
        r.remove<PosSettingsController>(true);
        r.remove<PrinterSettingsController>(true);
        r.remove<VoucherSettingsController>(true);
        r.remove<BarcodeSettingsController>(true);
        r.remove<ProductionSettingsController>(true);
        r.remove<NotificationSettingsController>(true);
        r.remove<ImportSettingsController>(true);
    }
};

}  // namespace kemora
