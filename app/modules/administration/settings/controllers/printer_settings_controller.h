// The settings screen's "Printer" page and the printers list it opens: the two printer switches of
// the settings document, the session's printers (roles, method, bill type, delete), the system's
// printers, connect and disconnect, and the list's save.
#pragma once

#include "app/data/models/printer_model.h"
#include "app/modules/administration/settings/controllers/settings_page_controller.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace kemora {

class PrinterSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    // The pages and the sheet this controller opens, set by the binding that creates it (none: no
    // page opens, and the system's printers are not offered).
    std::function<void()> openPrintersHook;   // pushes the printers list
    std::function<void()> closePrintersHook;  // closes the printers list
    std::function<QCoro::Task<std::optional<QString>>(QStringList)> systemPrinterSheetHook;

    bool isPosPrinterActive() const;
    bool isPdfPrinterActive() const;
    // kind "v1": the native printer, else the external one.
    void printerHandler(const QString& kind, bool value);
    void openPrinters();
    // Appends the printer to the session's list, closes the set-up page and says so. The list reaches
    // the preferences only through the printers list's save.
    void addPrinterHandler(const PrinterModel& printer);
    void removePrinterHandler(int index);
    // role: "Invoice", "Barcode", "Reports" or "KOT".
    void togglePrinterRole(int index, const QString& role);
    // The method stays within the methods the dispatch serves (0 and 1).
    void stepPrinterMethod(int index, int delta);
    void stepPrinterBillType(int index, int delta);
    QCoro::Task<> savePrinterHandler();
    // Offers the system's USB printers and adds the one chosen.
    QCoro::Task<> setPrinter();
    static PrinterModel systemPrinter(const QString& id);
    QCoro::Task<> connectAll();
    void disconnectAll();
};

}  // namespace kemora
