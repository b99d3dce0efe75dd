/*
 * Draws the settings screen: a menu beside the chosen page on large windows, and a menu that
 * pushes each page on small ones. A tap goes to SettingsMenuController, whose selected index leads
 * through buildSettingsPage to the builder of that page. The builders keep no state of their own:
 * they read from the page's controller and hand every edit back to it, and switch cards read their
 * value again when the session or the controller reports a change. This is why pages can be thrown
 * away and rebuilt at will, as happens on a change of entry or theme. The controllers must be
 * registered before the view is built, or menus and pages come out empty.
 */
#include "app/modules/administration/settings/views/settings_view.h"

#include "app/data/constant/theme_list.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/administration/kit/widgets/settings_widgets.h"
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
#include "app/modules/administration/settings/views/settings_menu.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/search_picker/server_pickers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kemora::settings {

namespace {

// Runs `fn` whenever the settings document, the session's switches or the page controller's redraw
// mark change, while `context` lives.
void onSettingsChanged(QObject* context, SettingsPageController* c, const std::function<void()>& fn) {
    // Without a session only the controller's own mark triggers `fn`.
    if (SessionState* s = SessionState::current()) {
        // The observed values differ in type, so they are listed through their common base. A new
        // session switch shown on a page has to be added here, or its card will not follow changes
        // made elsewhere.
        for (const RxBase* rx : std::initializer_list<const RxBase*>{
                 &s->settingsModel, &s->isArabicEnabled, &s->billByBillManagement, &s->isPasscodeAuthEnabled,
                 &s->isDashboardLoacked, &s->isPrivateModeEnabled, &s->isMrpAsMainPrice, &s->isPOSSalesPersonEnabled,
                 &s->invoiceDesign})
            rx->subscribe(context, fn);
    }
    c->refreshToggle.subscribe(context, fn);
}

// A page body: on small windows a title bar above a scrolling column, else the column alone.
struct Page {
    // The outermost widget, the one a page builder returns; rows are added to `body`, which lies
    // inside it.
    QWidget* widget = nullptr;
    QVBoxLayout* body = nullptr;
};

// The name goes on the outermost widget in both sizes, because buildSettingsPage derives the name
// of the permission gate from it. The title is used on small windows only; in the large layout the
// caller may pass an empty one.
Page makePage(const QString& smallTitle, bool small, const QString& name) {
    Page page;
    QWidget* content = new QWidget;
    page.body = new QVBoxLayout(content);
    page.body->setContentsMargins(16, 16, 16, 16);
    page.body->setSpacing(12);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    if (small) {
        PageScaffold scaffold = makePageScaffold(smallTitle);
        scaffold.body->addWidget(scroll);
        page.widget = scaffold.page;
    } else {
        page.widget = scroll;
    }
    page.widget->setObjectName(name);
    return page;
}

// Switch cards in a grid: one column on small windows, else side by side.
QGridLayout* switchGrid(QVBoxLayout* body, bool small) {
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    // The column count travels with the layout as a property, so addSwitch can place a card
    // without being told the window size.
    grid->setProperty("columns", small ? 1 : 2);
    body->addLayout(grid);
    return grid;
}

// The card starts with the getter's value and passes a user's change to the setter. After any
// reported change it reads the getter again, so it shows what the controller holds, also when
// another switch's setter altered it. Both functions outlive this call and must not capture locals
// by reference.
void addSwitch(QGridLayout* grid, SettingsPageController* c, const QString& title, const QString& description,
               std::function<bool()> getter, std::function<void(bool)> setter) {
    auto* card = new administration_kit::TooggleSwichCardV2(title, description, getter(), std::move(setter));
    const int columns = grid->property("columns").toInt();
    // The count is taken before the card is added and gives its cell: with two columns the fifth
    // card has n = 4 and lands in row 2, column 0. This holds only while the grid contains nothing
    // but these cards.
    const int n = grid->count();
    grid->addWidget(card, n / columns, n % columns, Qt::AlignLeft);
    onSettingsChanged(card, c, [card, getter] { card->setValue(getter()); });
}

// A labelled row of the large layouts: the label a third of the width, the control the rest.
void addRow(QVBoxLayout* body, bool small, const QString& label, QWidget* control) {
    // On small windows the label stands above the control, without the colon that the side-by-side
    // form adds.
    if (small) {
        auto* title = new QLabel(label);
        title->setFont(appFont(10, 500));
        body->addWidget(title);
        body->addWidget(control);
        return;
    }
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(label + QLatin1Char(':'));
    row->addWidget(title, 1);
    row->addWidget(control, 2);
    body->addLayout(row);
}

// The text belongs to the controller, not to the edit, so a page that is rebuilt is bound to the
// same text again. `text` must therefore outlive the edit.
QLineEdit* boundEdit(TextController* text, const QString& name, const QString& hint = {}) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    bindLineEdit(edit, text);
    return edit;
}

// The page's "Save": the program's save button.
QWidget* saveButton(const std::function<void()>& onTap) {
    auto* b = new SaveButton(QStringLiteral("Save"), onTap, {.width = 120, .height = 40});
    b->setObjectName(QStringLiteral("Save"));
    return b;
}

// A round icon button in `circle`, its icon white.
QAbstractButton* roundButton(IconKind icon, const QColor& circle, const QString& name, const QString& tip,
                             const std::function<void()>& onTap) {
    auto* b = new RoundedIconButton(icon, {.iconColor = Qt::white,
                                           .circleColor = circle,
                                           .rippleColor = Qt::white,
                                           .iconSize = 18,
                                           .padding = 9,
                                           .onTap = onTap,
                                           .tooltip = tip});
    b->setObjectName(name);
    return b;
}

// Runs a controller's coroutine from a plain callback. The handle is dropped at once and the
// coroutine carries on without it. Nobody looks at the result here: a switch learns the outcome
// when the controller's or session's values change and its getter is read again.
template <class Task>
void start(Task&& task) {
    Task t = std::forward<Task>(task);
    Q_UNUSED(t);
}

// ---- pages --------------------------------------------------------------------------------------

QWidget* generalPage(GeneralSettingsController* c, PasscodeSettingsController* lock, bool small) {
    // Two controllers feed this page: `lock` serves the passcode switch and `c` all the rest. Both
    // are captured as raw pointers in the callbacks, so they have to outlive the page's widgets.
    Page p = makePage(QStringLiteral("General"), small, QStringLiteral("GeneralSettingsView"));
    QGridLayout* grid = switchGrid(p.body, small);
    addSwitch(
        grid, c, "Enable Arabic", "Enable Arabic Language Accross The App", [c] { return c->isArabicEnabled(); },
        [c](bool v) { start(c->handleArabic(v)); });
    addSwitch(
        grid, c, "Bill By Bill Management (Beta)",
        "The Bill by Bill feature simplifies the management of voucher-based transactions",
        [c] { return c->billByBillManagement(); }, [c](bool v) { start(c->setbillByBillManagement(v)); });
    // This card is given `lock` as its controller, not `c`, so that it listens to the redraw mark
    // of the object whose state it shows.
    addSwitch(
        grid, lock, "Enable Passcode", "Delete and edit functions are password-protected",
        [lock] { return lock->isPasscodeAuthEnabled(); }, [lock](bool v) { start(lock->setPasscodeAuth(v)); });
    addSwitch(
        grid, c, "Dashboard Passcode", "A passcode is required at launch to secure the app",
        [c] { return c->isDashboardLoacked(); }, [c](bool v) { start(c->setDashboardPasscode(v)); });
    // The switch is on when M.R.P is disabled, so setMrp receives true when the user turns M.R.P
    // off, the reverse of what its name suggests.
    addSwitch(
        grid, c, "Disable M.R.P", "Disable M.R.P for Sales, Purchases & Stock", [c] { return c->isMrpDisabled(); },
        [c](bool v) { c->setMrp(v); });
    addSwitch(
        grid, c, "Tax First", "For Sales & Purchases, set Local Tax as the tax type", [c] { return c->isTaxFirst(); },
        [c](bool v) { c->setTaxFirst(v); });
    addSwitch(
        grid, c, "Private Mode (Beta)", "Maintain a private space for your data",
        [c] { return c->isPrivateModeEnabled(); }, [c](bool v) { start(c->setPrivateMode(v)); });
    addSwitch(
        grid, c, "Enable Product Image", "Show Product Image", [c] { return c->enableProductImage(); },
        [c](bool v) { c->enableProductImageHandler(v); });
    addSwitch(
        grid, c, "Strict Inventory Batching", "Force Inventory Batching For All Products",
        [c] { return c->isStrictBatchWiseInventoryEnabled(); }, [c](bool v) { c->enableStrictBatchWiseInventory(v); });
    addSwitch(
        grid, c, "Enable GST", "GST Enabled", [c] { return c->enableGst(); }, [c](bool v) { c->enableGstHandler(v); });
    addSwitch(
        grid, c, "Enable VAT", "VAT Enabled", [c] { return c->enableVat(); }, [c](bool v) { c->enableVatHandler(v); });
    addSwitch(
        grid, c, "Enable Price Group", "Multiple Price Groups", [c] { return c->enablePriceGroup(); },
        [c](bool v) { c->enablePriceGroupHandler(v); });
    auto* theme = new QComboBox;
    theme->setObjectName(QStringLiteral("Theme"));
    for (const ThemeModel& t : themeList()) theme->addItem(t.name.value_or(QString()), t.id.value_or(QString()));
    // An id that is not in the list gives -1, which leaves the box without a selection.
    theme->setCurrentIndex(theme->findData(c->currentThemeId()));
    // `activated` is emitted for a user's choice only. With currentIndexChanged, preselecting the
    // theme from code could call setTheme as well.
    QObject::connect(theme, &QComboBox::activated, theme,
                     [c, theme](int i) { c->setTheme(theme->itemData(i).toString()); });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Theme:")));
    row->addWidget(theme);
    row->addStretch();
    p.body->addLayout(row);
    p.body->addStretch();
    return p.widget;
}

QWidget* companyPage(CompanySettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("Business"), small, QStringLiteral("BusinessSettingsView"));
    // The preview and its buttons are wrapped in one widget because addRow takes a single control.
    auto* logoRow = new QWidget;
    auto* logoBox = new QHBoxLayout(logoRow);
    logoBox->setContentsMargins(0, 0, 0, 0);
    auto* preview = new QLabel;
    preview->setObjectName(QStringLiteral("logoPreview"));
    preview->setFixedSize(100, 100);
    preview->setStyleSheet(QStringLiteral("border: 1px dashed grey; border-radius: 8px;"));
    // Run once for the present logo and again on each change of logoPath. The label is the
    // subscription's context, so updates stop when the page is deleted.
    auto showLogo = [preview, c] {
        // 96 pixels fit inside the 100-pixel label with its 1-pixel border. The aspect ratio is
        // kept, so a 200 x 100 logo is drawn at 96 x 48.
        preview->setPixmap(QPixmap::fromImage(SettingsHelper::getBusinessLogo(c->logoPath.value()))
                               .scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    showLogo();
    c->logoPath.subscribe(preview, showLogo);
    logoBox->addWidget(preview);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(roundButton(IconKind::folder, ThemeHelper::primaryColor(), QStringLiteral("pickLogo"),
                                   QStringLiteral("Pick a logo"), [c] { start(c->pickLogoImage()); }));
    buttons->addWidget(roundButton(IconKind::refresh, QColor(0x2e, 0x7d, 0x32), QStringLiteral("fetchLogo"),
                                   QStringLiteral("Fetch the logo again"), [c] { start(c->refetchLogo()); }));
    logoBox->addLayout(buttons);
    logoBox->addStretch();
    addRow(p.body, small, QStringLiteral("Business Logo"), logoRow);
    addRow(p.body, small, QStringLiteral("Business Name"), boundEdit(&c->businessName, "businessName"));
    addRow(p.body, small, QStringLiteral("Business Email"), boundEdit(&c->businessEmail, "businessEmail"));
    // Only the caption depends on the window size; the bound text and the object name are the same
    // in both.
    addRow(p.body, small, small ? QStringLiteral("Business Phone No") : QStringLiteral("Business Phone Number"),
           boundEdit(&c->businessPhone, "businessPhone"));
    addRow(p.body, small, small ? QStringLiteral("Business Phone No 2") : QStringLiteral("Business Phone Number 2"),
           boundEdit(&c->businessPhone2, "businessPhone2"));
    addRow(p.body, small, QStringLiteral("Business WebSite"), boundEdit(&c->businessWebsite, "businessWebsite"));
    addRow(p.body, small, QStringLiteral("Business TIN"), boundEdit(&c->businessGstin, "businessGstin"));
    auto* save = new QHBoxLayout;
    save->addStretch();
    // No values are passed: the edits above are bound to the controller's own texts, and saving
    // works from there.
    save->addWidget(saveButton([c] { start(c->saveBusinessData()); }));
    p.body->addLayout(save);
    p.body->addStretch();
    return p.widget;
}

// Offers the payment accounts known at the moment the page is built; accounts added later appear
// when it is built again. If no AccountsController is registered, the box holds just its blank
// first row.
QComboBox* accountPicker(const QString& name, const std::function<void(const QString&)>& onPick) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItem(QString(), QString());
    if (auto* accounts = Registry::instance().findIfRegistered<AccountsController>())
        for (const AccountModel& a : accounts->paymentAccounts)
            combo->addItem(a.name.value_or(QString()), a.id.value_or(QString()));
    QObject::connect(combo, &QComboBox::activated, combo, [combo, onPick](int i) {
        const QString id = combo->itemData(i).toString();
        // The blank row, like an account without an id, is ignored, so picking it leaves the
        // stored default as it was.
        if (!id.isEmpty()) onPick(id);
    });
    return combo;
}

QWidget* posPage(PosSettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("POS Settings"), small, QStringLiteral("PosSettingsView"));
    QGridLayout* grid = switchGrid(p.body, small);
    addSwitch(
        grid, c, "MRP as Main Price", "MRP First Method", [c] { return c->mrpAsMainPrice(); },
        [c](bool v) { start(c->setMrpAsMainPrice(v)); });
    addSwitch(
        grid, c, "Enable Sales Person", "Enable Selection Of Sales Person",
        [c] { return c->isPOSSalesPersonEnabled(); }, [c](bool v) { start(c->setSalesPerson(v)); });
    addSwitch(
        grid, c, "Show Image", "Show Product Image", [c] { return c->showPosImage(); },
        [c](bool v) { c->setShowPosImage(v); });
    addSwitch(
        grid, c, "Customer Dialogue", "Show Dedicated Customer Dialogue Upon Save",
        [c] { return c->isCustomerDataDialogueActive(); }, [c](bool v) { c->setCustomerDialogue(v); });
    auto* heading = new QLabel(QStringLiteral("Default Settings"));
    heading->setFont(appFont(13, 600));
    p.body->addWidget(heading);
    p.body->addWidget(new QLabel(QStringLiteral("To enhance your experience")));
    // Customers and suppliers, searched on the server: the same accounts every point of sale looks up.
    auto* customer =
        CustomerDropDownSearch({.controller = &c->defaultCustomerController, .focusNode = &c->defaultCustomerFocus},
                               [c](const AccountModel& a) {
                                   const QString id = a.id.value_or(QString());
                                   // The search field uses the controller's own text and focus
                                   // objects, and only an account with an id is accepted as the
                                   // default.
                                   if (!id.isEmpty()) c->setDefaultCustomer(id);
                               },
                               {QStringLiteral("sundry-debtors"), QStringLiteral("sundry-creditors")});
    customer->setObjectName(QStringLiteral("defaultCustomer"));
    addRow(p.body, small, QStringLiteral("Default Customer"), customer);
    addRow(p.body, small, QStringLiteral("Default Cash Account"),
           accountPicker(QStringLiteral("defaultCashAccount"),
                         [c](const QString& id) { c->setDefaultPaymentAccount(id); }));
    addRow(
        p.body, small, QStringLiteral("Default Bank Account"),
        accountPicker(QStringLiteral("defaultBankAccount"), [c](const QString& id) { c->setDefaultBankAccount(id); }));
    // Shared by the decimal and country code fields. It matches digits of any length and also an
    // empty text.
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    QLineEdit* decimal = boundEdit(&c->decimalController, "Decimal", QStringLiteral("Decimal"));
    decimal->setValidator(new QRegularExpressionValidator(digits, decimal));
    // Enter is what saves here; leaving the field does not call the handler. QLineEdit emits
    // returnPressed only when the validator accepts the text, and since an empty text is accepted,
    // Enter in an empty field calls the handler too.
    QObject::connect(decimal, &QLineEdit::returnPressed, decimal, [c] { c->saveDecimalHandler(); });
    addRow(p.body, small, QStringLiteral("Decimal"), decimal);
    QLineEdit* upi = boundEdit(&c->upiIdController, "UPI ID", QStringLiteral("UPI ID"));
    // Focus is given up after saving, so the cursor leaves the field as a sign that the entry was
    // taken.
    QObject::connect(upi, &QLineEdit::returnPressed, upi, [c, upi] {
        c->upiIdHandler();
        upi->clearFocus();
    });
    addRow(p.body, small, QStringLiteral("UPI ID"), upi);
    QLineEdit* country = boundEdit(&c->countryCodeController, "Country Code", QStringLiteral("Country Code"));
    country->setValidator(new QRegularExpressionValidator(digits, country));
    QObject::connect(country, &QLineEdit::returnPressed, country, [c, country] {
        c->countryCodeHandler();
        country->clearFocus();
    });
    addRow(p.body, small, QStringLiteral("Default Country Code"), country);
    auto* layout = new QComboBox;
    layout->setObjectName(QStringLiteral("Default Pos Layout"));
    // Each entry carries its number as text, and the controller's number is converted to match:
    // layout 3 is looked up as "3" and found at index 2. A number outside 1 to 3 selects nothing.
    for (const QString& v : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        layout->addItem(QStringLiteral("Layout ") + v, v);
    layout->setCurrentIndex(layout->findData(QString::number(c->posLayout())));
    QObject::connect(layout, &QComboBox::activated, layout,
                     [c, layout](int i) { c->setPosLayout(layout->itemData(i).toString()); });
    addRow(p.body, small, QStringLiteral("Default Pos Layout"), layout);
    // The tax treatment is offered on large windows only.
    if (!small) {
        auto* treatment = new QComboBox;
        treatment->setObjectName(QStringLiteral("Default Product Tax Treatment"));
        treatment->setPlaceholderText(QStringLiteral("Tax Treatment"));
        treatment->addItems({QStringLiteral("Inclusive"), QStringLiteral("Exclusive")});
        // Here the visible text is itself the value, both for this lookup and for setTaxTreatment,
        // so rewording an entry changes what is passed on. Any other value gives -1, and the
        // placeholder is shown.
        treatment->setCurrentIndex(treatment->findText(c->defaultProductTaxTreatment()));
        QObject::connect(treatment, &QComboBox::activated, treatment,
                         [c, treatment](int i) { c->setTaxTreatment(treatment->itemText(i)); });
        addRow(p.body, small, QStringLiteral("Default Product Tax Treatment"), treatment);
    }
    p.body->addStretch();
    return p.widget;
}

QWidget* printerPage(PrinterSettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("Printer Settings"), small, QStringLiteral("PrinterSettingsView"));
    auto* printers = new SettingsButtonV2(QStringLiteral("Printers"), IconKind::document, QColor(0x3f, 0x51, 0xb5),
                                          [c] { c->openPrinters(); });
    printers->setObjectName(QStringLiteral("Printers"));
    p.body->addWidget(printers, 0, Qt::AlignLeft);
    QGridLayout* grid = switchGrid(p.body, small);
    // Both printer switches go through the same handler, told apart by "v1" and "v2". Each card
    // reads its own getter after a change, so if the handler turns the other printer off, that
    // card follows without extra code here.
    addSwitch(
        grid, c, "Printer V1", "Native Printer Inbuilt Driver", [c] { return c->isPosPrinterActive(); },
        [c](bool v) { c->printerHandler(QStringLiteral("v1"), v); });
    addSwitch(
        grid, c, "Printer V2", "External Printer With Driver", [c] { return c->isPdfPrinterActive(); },
        [c](bool v) { c->printerHandler(QStringLiteral("v2"), v); });
    p.body->addStretch();
    return p.widget;
}

QWidget* voucherPage(VoucherSettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("Voucher Settings"), small, QStringLiteral("DocumentsSettingsView"));
    auto* tiles = new QHBoxLayout;
    // The navigator is looked up when a tile is tapped, not when the page is built. The lambda
    // captures nothing, so the handlers can keep copies of it.
    auto open = [](const QString& route, QVariant args) {
        if (Navigator* nav = Navigator::instance()) start(nav->pushNamed(route, args));
    };
    auto* studio = new SettingsButtonV2(
        QStringLiteral("Design Studio"), IconKind::document, QColor(0x00, 0x96, 0x88),
        [open, small] { open(QStringLiteral("/invoice-gallery"), small ? QVariant() : QVariant(QVariantList{})); });
    studio->setObjectName(QStringLiteral("designStudio"));
    tiles->addWidget(studio);
    auto* studioV2 =
        new SettingsButtonV2(QStringLiteral("Design Studio V2"), IconKind::document, QColor(0x67, 0x3a, 0xb7),
                             [open] { open(QStringLiteral("/invoice-gallery"), QVariantList{true}); });
    studioV2->setObjectName(QStringLiteral("designStudioV2"));
    tiles->addWidget(studioV2);
    SessionState* s = SessionState::current();
    // The permission is checked once, while the page is being built, so a later change shows only
    // after a rebuild. Without a session the tile is left out.
    if (!small && s && s->handlePermissionCheck({QStringLiteral("Modify Settings")}))
        tiles->addWidget(new SettingsButtonV2(QStringLiteral("Voucher Series"), IconKind::grid,
                                              QColor(0xff, 0x98, 0x00),
                                              [open] { open(QStringLiteral("/voucher-series"), {}); }));
    tiles->addStretch();
    p.body->addLayout(tiles);
    auto* design = new QComboBox;
    design->setObjectName(QStringLiteral("Invoice Template"));
    design->setPlaceholderText(QStringLiteral("Invoice Template"));
    const QStringList names{"NORMAL 80MM (MRP)", "ARABIC 80MM", "SMALL BILL POS 80MM", "A4 TAX",
                            "A4 ESTIMATE",       "A5 TAX",      "NORMAL 58MM"};
    // An entry's data is its position as text: "A4 TAX" is "3". The order of the names is thus
    // part of the value given to setInvoiceDesign; inserting a name in the middle would shift the
    // meaning of every number after it.
    for (int i = 0; i < names.size(); ++i) design->addItem(names.at(i), QString::number(i));
    // With no session the lookup falls back to design 0, the first entry.
    design->setCurrentIndex(design->findData(QString::number(s ? s->invoiceDesign.value() : 0)));
    QObject::connect(design, &QComboBox::activated, design,
                     [c, design](int i) { c->setInvoiceDesign(design->itemData(i).toString()); });
    addRow(p.body, small, small ? QStringLiteral("Invoice Template") : QStringLiteral("Invoice Design"), design);
    p.body->addStretch();
    return p.widget;
}

QWidget* barcodePage(BarcodeSettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("Barcode Settings"), small, QStringLiteral("BarcodeSettingsView"));
    auto* row = new QWidget;
    // The cast is required: the two layout classes are siblings, and the conditional operator
    // finds a common type only if one side is already the base pointer.
    auto* box = small ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(boundEdit(&c->barcodeShortCode, "BARCODE MRP CODE", QStringLiteral("10 Codes")));
    // In the column, left alignment keeps the button from being stretched across the full width;
    // in the row it takes its cell as it is.
    box->addWidget(saveButton([c] { c->saveBarcodeHortCodeHandler(); }), 0, small ? Qt::AlignLeft : Qt::Alignment{});
    addRow(p.body, small, QStringLiteral("BARCODE MRP CODE"), row);
    p.body->addStretch();
    return p.widget;
}

QWidget* productionPage(ProductionSettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("Production Settings"), small, QStringLiteral("ProductionSettingsView"));
    QGridLayout* grid = switchGrid(p.body, small);
    addSwitch(
        grid, c, "Enable Negative Stock", QString(), [c] { return c->isNegativeStock(); },
        [c](bool v) { start(c->setIsNegativeStock(v)); });
    p.body->addStretch();
    return p.widget;
}

QWidget* notificationPage(NotificationSettingsController* c, bool small) {
    Page p = makePage(QStringLiteral("Notification Settings"), small, QStringLiteral("NotificationSettingsView"));
    QGridLayout* grid = switchGrid(p.body, small);
    // The three switches share this text and differ in the channel. This page does not make them
    // exclude each other; if a controller's setter turns another channel off, that card follows
    // through its getter.
    const QString description = QStringLiteral("Automated invoice notifications via Whatsapp on sale");
    addSwitch(
        grid, c, "Enable Local WhatsApp", description, [c] { return c->isLocalWhatsapp(); },
        [c](bool v) { start(c->setLocalWhatsApp(v)); });
    addSwitch(
        grid, c, "Enable Cloud WhatsApp Api", description, [c] { return c->isCloudWhatsappApi(); },
        [c](bool v) { start(c->setCloudWhatsAppApi(v)); });
    addSwitch(
        grid, c, "Enable Cloud WhatsApp Bot", description, [c] { return c->isCloudWhatsappBot(); },
        [c](bool v) { start(c->setCloudWhatsAppBot(v)); });
    auto* editor = new QPlainTextEdit;
    editor->setObjectName(QStringLiteral("Whatsapp Template"));
    editor->setPlaceholderText(QStringLiteral("Hello Name!"));
    // Room for about three lines of text plus 16 pixels for margins: a line spacing of 17 gives a
    // height of 67.
    editor->setFixedHeight(editor->fontMetrics().lineSpacing() * 3 + 16);
    editor->setPlainText(c->whatsappTemplateController.text.value());
    // The field is tied to the controller by hand in both directions, and the comparison stops the
    // echo. Typing sets the controller's text, its subscriber below finds both sides equal and
    // does nothing. Without that test, setPlainText would run on each keystroke and throw the
    // cursor back to the start.
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [c, editor] {
        if (editor->toPlainText() != c->whatsappTemplateController.text.value())
            c->whatsappTemplateController.text.set(editor->toPlainText());
    });
    // The way back, for text that the controller changes itself, such as a token appended from the
    // placeholder picker. setPlainText emits textChanged, whose handler then sees equal texts and
    // stops.
    c->whatsappTemplateController.text.subscribe(editor, [c, editor] {
        if (editor->toPlainText() != c->whatsappTemplateController.text.value())
            editor->setPlainText(c->whatsappTemplateController.text.value());
    });
    // The placeholder picker's plus: beside the field on large windows, under it on small ones.
    auto* row = new QWidget;
    auto* box = small ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(editor, 1);
    // The button only asks the controller for the picker; a chosen token comes back through the
    // controller's text and the subscription above.
    box->addWidget(roundButton(IconKind::add, ThemeHelper::primaryColor(), QStringLiteral("addPlaceholder"),
                               QStringLiteral("Add a value"), [c] { c->showWhatsappTemplateDialog(); }),
                   0, small ? Qt::AlignLeft : Qt::Alignment{});
    addRow(p.body, small, small ? QStringLiteral("Whatsapp Template") : QStringLiteral("WhatsApp Template"), row);
    auto* save = new QHBoxLayout;
    save->addStretch();
    save->addWidget(saveButton([c] { start(c->setLocalWhatsAppTemplate()); }));
    p.body->addLayout(save);
    p.body->addStretch();
    return p.widget;
}

// Importing is offered on large windows only. Small ones get a notice view in its place and leave
// the controller unused, but the page keeps the same object name, so its gate is named alike in
// both sizes.
QWidget* importPage(ImportSettingsController* c, bool small) {
    if (small) {
        PageScaffold scaffold = makePageScaffold(QStringLiteral("Import Settings"));
        scaffold.body->addWidget(new SwitchToDesktopModView(true));
        scaffold.page->setObjectName(QStringLiteral("ImportSettingsView"));
        return scaffold.page;
    }
    Page p = makePage(QString(), false, QStringLiteral("ImportSettingsView"));
    // Capturing by reference is fine for this helper because it is called only before the function
    // returns. The tap handlers passed to it live on with the buttons, and so they capture the
    // controller pointer by value.
    auto add = [&](const QString& label, const QString& name, std::function<void()> onTap) {
        auto* browse = new ExcelButton(std::move(onTap), QStringLiteral("Browse"));
        browse->setObjectName(name);
        addRow(p.body, false, label, browse);
    };
    add(QStringLiteral("Import Products"), QStringLiteral("importProducts"), [c] { start(c->productExcelImport()); });
    add(QStringLiteral("Import Accounts"), QStringLiteral("importAccounts"), [c] { start(c->accountExcelImport()); });
    add(QStringLiteral("Import Sales"), QStringLiteral("importSales"), [c] { start(c->salesImport()); });
    p.body->addStretch();
    return p.widget;
}

// The menu's tile: the entry's icon in a small circle, the caption and, on small windows, a forward
// arrow. The list item keeps the caption (drawn clear) so that the list's own selection tints the tile.
QWidget* addMenuTile(QListWidget* menu, int index, bool small) {
    const QString title = settingsMenu().at(index).caption;
    auto* item = new QListWidgetItem(title);
    // The text would otherwise show through behind the tile's own caption.
    item->setForeground(Qt::transparent);
    menu->addItem(item);
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("menuTile"));
    // Clicks have to pass through the tile to the list below it; otherwise the tile would receive
    // them and itemClicked would not fire.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(10);
    auto* circle = new QLabel;
    circle->setObjectName(QStringLiteral("menuIcon"));
    // The radius of 15 pixels set in paintMenuTile is half of this size, which makes the label a
    // full circle; change the two together.
    circle->setFixedSize(30, 30);
    circle->setAlignment(Qt::AlignCenter);
    row->addWidget(circle);
    auto* caption = new QLabel(title);
    caption->setObjectName(QStringLiteral("menuCaption"));
    caption->setFont(appFont(10.5, 400));
    row->addWidget(caption, 1);
    if (small) {
        auto* arrow = new QLabel;
        arrow->setObjectName(QStringLiteral("menuArrow"));
        arrow->setPixmap(iconPixmap(IconKind::chevronRight, inkColor(), 18, arrow->devicePixelRatioF()));
        row->addWidget(arrow);
    }
    // paintMenuTile finds the entry's icon through this property, so it accepts only tiles made
    // here.
    tile->setProperty("iconIndex", index);
    item->setSizeHint(QSize(0, 44));
    // The item must already be in the list for this to work, and the list takes ownership of the
    // tile.
    menu->setItemWidget(item, tile);
    return tile;
}

// The highlighted entry's icon: white in a circle of the primary colour; the others in the primary
// colour at 70 %, on a faint circle. The chosen caption is in medium weight.
void paintMenuTile(QWidget* tile, bool chosen) {
    const QColor primary = ThemeHelper::primaryColor();
    // The labels are found by the object names given in addMenuTile and used without a null test,
    // so a renamed label must be renamed in both places.
    auto* circle = tile->findChild<QLabel*>(QStringLiteral("menuIcon"));
    const IconKind kind = settingsMenu().at(tile->property("iconIndex").toInt()).icon;
    circle->setProperty("highlighted", chosen);
    // HexArgb writes the colour as #AARRGGBB. The default form of name() leaves out the alpha, and
    // the faint circle would turn into a solid one.
    circle->setStyleSheet(QStringLiteral("border-radius: 15px; background: %1;")
                              .arg((chosen ? primary : withOpacity(primary, 0.12)).name(QColor::HexArgb)));
    // On the dark grounds the primary colour at 70 % does not read: a lighter tint of it there.
    const QColor idle = getThemeStatus() ? withOpacity(primary, 0.7) : primary.lighter(170);
    circle->setPixmap(iconPixmap(kind, chosen ? QColor(Qt::white) : idle, 18, circle->devicePixelRatioF()));
    tile->findChild<QLabel*>(QStringLiteral("menuCaption"))->setFont(appFont(10.5, chosen ? 500 : 400));
}

}  // namespace

namespace {

// The page of `page` on its controller; an empty page when the controller is not registered.
template <class C, class Build>
QWidget* onController(Build build) {
    // The caller names the controller type, while the builder's type is deduced.
    C* c = Registry::instance().find<C>();
    return c ? build(c) : new QWidget;
}

QWidget* pageOf(SettingsPage page, bool small) {
    // There is no default label, so a compiler can warn about a page that has no case. `about`
    // needs no controller and leaves the switch for the return at the end.
    switch (page) {
        case SettingsPage::general: {
            // The general page needs both controllers; if either is missing the result is an empty
            // widget, not a page with some switches left out.
            auto* general = Registry::instance().find<GeneralSettingsController>();
            auto* lock = Registry::instance().find<PasscodeSettingsController>();
            return general && lock ? generalPage(general, lock, small) : new QWidget;
        }
        case SettingsPage::company:
            return onController<CompanySettingsController>([small](auto* c) { return companyPage(c, small); });
        case SettingsPage::pos:
            return onController<PosSettingsController>([small](auto* c) { return posPage(c, small); });
        case SettingsPage::printer:
            return onController<PrinterSettingsController>([small](auto* c) { return printerPage(c, small); });
        case SettingsPage::voucher:
            return onController<VoucherSettingsController>([small](auto* c) { return voucherPage(c, small); });
        case SettingsPage::barcode:
            return onController<BarcodeSettingsController>([small](auto* c) { return barcodePage(c, small); });
        case SettingsPage::production:
            return onController<ProductionSettingsController>([small](auto* c) { return productionPage(c, small); });
        case SettingsPage::notification:
            return onController<NotificationSettingsController>(
                [small](auto* c) { return notificationPage(c, small); });
        case SettingsPage::import:
            return onController<ImportSettingsController>([small](auto* c) { return importPage(c, small); });
        case SettingsPage::about:
            break;
    }
    return buildAboutPage(small);
}

}  // namespace

// `index` is a row of settingsMenu(): 0 gives the general page as it is, 1 the company page inside
// a permission gate. An index outside the table, such as -1 for no choice, gives an empty widget,
// so the caller always has something to show.
QWidget* buildSettingsPage(int index, bool small) {
    const QList<SettingsMenuEntry>& menu = settingsMenu();
    if (index < 0 || index >= menu.size()) return new QWidget;
    QWidget* page = pageOf(menu.at(index).page, small);
    const QString permission = menu.at(index).permission;
    if (permission.isEmpty()) return page;
    auto* gate = new PermissionCheckerView({permission}, page, true);
    // The name is taken from the finished page, for example "BusinessSettingsViewGate", so the
    // page must have been named before this point.
    gate->setObjectName(page->objectName() + QStringLiteral("Gate"));
    return gate;
}

// Defines one builder for each layout and hands both to a ResponsiveWidget. The builders capture
// `inShell` by value and look their controller up on each run, so they can be run again at any
// time; the chosen entry lives in SettingsMenuController and survives such a rebuild.
SettingsView::SettingsView(bool inShell, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsView"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    auto large = [inShell]() -> QWidget* {
        SettingsMenuController* c = Registry::instance().find<SettingsMenuController>();
        PageScaffold scaffold = makePageScaffold(QStringLiteral("Settings"), nullptr, false, !inShell);
        QWidget* card = scaffold.page;
        card->setObjectName(QStringLiteral("SettingsLargeViewView"));
        auto* row = new QHBoxLayout;
        scaffold.body->addLayout(row, 1);
        auto* menu = new QListWidget;
        menu->setObjectName(QStringLiteral("settingsMenu"));
        menu->setFrameShape(QFrame::NoFrame);
        // The chosen tile is tinted; its caption is the tile's own label, so the item's text stays clear.
        menu->setStyleSheet(QStringLiteral("QListWidget { border-right: 1px solid palette(mid); }"
                                           "QListWidget::item:selected { background: %1; color: transparent; }")
                                .arg(withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb)));
        auto* pages = new QStackedWidget;
        pages->setObjectName(QStringLiteral("settingsPage"));
        row->addWidget(menu, 1);
        row->addWidget(pages, 4);
        // Without the menu controller the frame is still returned, with an empty menu and no page.
        if (!c) return card;
        QList<QWidget*> tiles;
        for (int i = 0; i < settingsMenu().size(); ++i) tiles << addMenuTile(menu, i, false);
        // Brings the whole large view in line with the controller. The tile pointers are copied
        // into the lambda; they belong to the menu, which sits in the same card as `pages`, the
        // context of the subscription.
        auto show = [c, menu, pages, tiles] {
            const int i = c->selectedIndex.value();
            // The highlighted tile follows pointedIndex, while the list row and the page follow
            // selectedIndex. Only selectedIndex is subscribed to, so a change of pointedIndex
            // alone is not painted until the next run.
            for (int k = 0; k < tiles.size(); ++k) paintMenuTile(tiles.at(k), k == c->pointedIndex.value());
            menu->setCurrentRow(i);
            // removeWidget takes a page out of the stack without deleting it, hence the separate
            // deletion. It is deferred because this code may be running inside a signal from a
            // widget on that very page.
            while (pages->count()) {
                QWidget* old = pages->widget(0);
                pages->removeWidget(old);
                old->deleteLater();
            }
            pages->addWidget(buildSettingsPage(i, false));
        };
        // Draws the first state; the subscription takes care of the later ones.
        show();
        c->selectedIndex.subscribe(pages, show);
        QObject::connect(menu, &QListWidget::itemClicked, menu, [c, menu](QListWidgetItem* item) {
            const int i = menu->row(item);
            if (i == c->selectedIndex.value()) {
                c->selectItem(i);  // the tap action runs again; the page stays
                // The index has not changed in this case, so the subscribers are told explicitly.
                c->selectedIndex.refresh();
            } else {
                c->selectItem(i);
            }
        });
        return card;
    };
    auto small = [inShell]() -> QWidget* {
        SettingsMenuController* c = Registry::instance().find<SettingsMenuController>();
        PageScaffold scaffold = makePageScaffold(QStringLiteral("Settings"), nullptr, false, !inShell);
        scaffold.page->setObjectName(QStringLiteral("SettingsSmallViewView"));
        auto* menu = new QListWidget;
        menu->setObjectName(QStringLiteral("settingsMenu"));
        scaffold.body->addWidget(menu);
        if (!c) return scaffold.page;
        // On small windows no tile is highlighted, because the chosen page covers the menu instead
        // of standing beside it.
        for (int i = 0; i < settingsMenu().size(); ++i) paintMenuTile(addMenuTile(menu, i, true), false);
        QObject::connect(menu, &QListWidget::itemClicked, menu, [c, menu](QListWidgetItem* item) {
            const int i = menu->row(item);
            // The choice is recorded before the page is pushed, so that if the window grows, the
            // large layout opens on the same entry.
            c->selectItem(i);
            // The navigator calls the builder on its own terms, so the controller is held weakly
            // and an empty widget stands in if it has gone. The page's own controllers are looked
            // up only inside buildSettingsPage.
            QPointer<SettingsMenuController> guard(c);
            if (Navigator* nav = Navigator::instance())
                start(nav->push([guard, i]() -> QWidget* { return guard ? buildSettingsPage(i, true) : new QWidget; }));
        });
        return scaffold.page;
    };
    box->addWidget(new ResponsiveWidget(large, {}, small));
    // The pages take their colours when they are built: a switch of theme builds them afresh, on
    // the same entry (the controller keeps the choice and the values).
    if (auto* state = Registry::instance().findIfRegistered<UserstateController>())
        connect(state, &UserstateController::themeChanged, this, [box, large, small] {
            // The old widget is retired before the new one is added; in the other order the fresh
            // view would be retired along with it. The builders were copied into this handler,
            // since the constructor's locals are long gone when the theme changes.
            retireLayoutRows(box);
            box->addWidget(new ResponsiveWidget(large, {}, small));
        });
}

}  // namespace kemora::settings
