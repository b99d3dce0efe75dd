// The printers list of the settings screen's "Printer" page, in its large and small layout.
#include "app/helpers/theme_helper.h"
#include "app/modules/administration/settings/controllers/printer_settings_controller.h"
#include "app/modules/administration/settings/views/add_printer_view.h"
#include "app/modules/administration/settings/views/settings_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::settings {

namespace {

// Starts a task whose result nobody waits for. The callers pass temporaries, so Task is deduced as
// the plain type and the result is moved into t, which also avoids a warning about a dropped
// return value.
template <class Task>
void startPrinterTask(Task&& task) {
    Task t = std::forward<Task>(task);
    Q_UNUSED(t);
}

// Written as alpha, red, green, blue, with FF for fully opaque. QColor::fromRgba() reads all four
// parts. Green marks a role that is on, orange one that is off, and red is kept for the delete
// button.
constexpr QRgb kGreen = 0xFF2E7D32u;
constexpr QRgb kOrange = 0xFFEF6C00u;
constexpr QRgb kRed = 0xFFD32F2Fu;

// A small round button of the row (the steppers' minus and plus).
QAbstractButton* stepButton(IconKind icon, const QString& name, const std::function<void()>& onTap) {
    // The circle behind the icon uses the same primary colour at a tenth of its strength, so the
    // button follows the theme without a colour of its own.
    auto* b = new RoundedIconButton(icon, {.iconColor = ThemeHelper::primaryColor(),
                                           .circleColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                           .iconSize = 14,
                                           .padding = 6,
                                           .onTap = onTap});
    b->setObjectName(name);
    return b;
}

// The three ways a printer is reached, the printer's own in the primary colour, the others faint.
QWidget* typeIcons(const PrinterModel& p) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("printerTypes"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Takes what follows the first dot: "x.usb" gives "usb", which matches the last entry below. A
    // missing type, or one without a dot such as plain "usb", gives an empty text, and then none
    // of the three icons is highlighted.
    const QString type = p.type.value_or(QString()).section(QLatin1Char('.'), 1);
    const std::pair<IconKind, QString> kinds[] = {{IconKind::bluetooth, QStringLiteral("bluetooth")},
                                                  {IconKind::network, QStringLiteral("network")},
                                                  {IconKind::usb, QStringLiteral("usb")}};
    for (const auto& [icon, name] : kinds) {
        const bool own = type == name;
        auto* l = new QLabel;
        l->setObjectName(QStringLiteral("type_") + name);
        // The match is also kept as a property, so the state can be read from the label without
        // looking at its colour.
        l->setProperty("highlighted", own);
        l->setToolTip(name);
        l->setPixmap(iconPixmap(icon, own ? ThemeHelper::primaryColor() : withOpacity(inkColor(), 0.3), 16,
                                l->devicePixelRatioF()));
        row->addWidget(l);
    }
    return box;
}

// Builds one printer's card. The index is the printer's position in the session's list at this
// moment, and the buttons pass it to the controller, so a card is valid only until the list
// changes. printersLayout() therefore rebuilds the cards on each change it is told of.
QWidget* printerRow(PrinterSettingsController* c, int index, const PrinterModel& p, bool small) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("printer_%1").arg(index));
    // The selector repeats the object name with the index, so the border is drawn around this card
    // only and not around the labels inside it.
    card->setStyleSheet(
        QStringLiteral("#printer_%1 { border: 1px solid rgba(128, 128, 128, 90); border-radius: 8px; }").arg(index));
    // The cast gives the conditional one common type for two sibling layout classes.
    auto* box = small ? static_cast<QBoxLayout*>(new QVBoxLayout(card)) : new QHBoxLayout(card);
    box->setContentsMargins(12, 8, 12, 8);
    box->setSpacing(12);
    auto* head = new QHBoxLayout;
    if (!small) {
        auto* icon = new QLabel;
        icon->setObjectName(QStringLiteral("printerIcon"));
        icon->setPixmap(iconPixmap(IconKind::print, ThemeHelper::primaryColor(), 28, icon->devicePixelRatioF()));
        head->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* name = new QLabel(p.name.value_or(QString()));
    name->setObjectName(QStringLiteral("printerName"));
    name->setFont(appFont(14, 600));
    texts->addWidget(name);
    auto* under = new QHBoxLayout;
    under->setSpacing(10);
    auto* address = new QLabel(p.address.value_or(QStringLiteral("-")));
    address->setObjectName(QStringLiteral("printerAddress"));
    under->addWidget(address);
    under->addWidget(typeIcons(p));
    under->addStretch(1);
    texts->addLayout(under);
    head->addLayout(texts, 1);
    box->addLayout(head, small ? 0 : 1);
    // Adds a row with minus, value and plus. It captures locals by reference, which holds because
    // it is called only inside this function; the step function is copied into the button
    // handlers, since those run later. The key names all three parts: "method" for the value,
    // "methodMinus" and "methodPlus" for the buttons.
    auto stepper = [&](const QString& label, qint64 value, const QString& key, const std::function<void(int)>& step) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(new QLabel(label));
        row->addWidget(stepButton(IconKind::minusCircle, key + QStringLiteral("Minus"), [step] { step(-1); }));
        // The number is a snapshot. The buttons do not change this label; a new value appears when
        // the cards are built again.
        auto* shown = new QLabel(QString::number(value));
        shown->setObjectName(key);
        shown->setMinimumWidth(18);
        shown->setAlignment(Qt::AlignCenter);
        row->addWidget(shown);
        row->addWidget(stepButton(IconKind::add, key + QStringLiteral("Plus"), [step] { step(1); }));
        if (small) row->addStretch(1);  // the stepper kept together at the card's left
        box->addLayout(row);
    };
    // A printer without a stored method shows 0. The step is -1 or 1, and the controller does the
    // changing.
    stepper(QStringLiteral("Method"), p.method.value_or(0), QStringLiteral("method"),
            [c, index](int d) { c->stepPrinterMethod(index, d); });
    // The bill type can be stepped in the large layout only; the small card leaves it out.
    if (!small)
        stepper(QStringLiteral("Bill"), p.billType.value_or(0), QStringLiteral("billType"),
                [c, index](int d) { c->stepPrinterBillType(index, d); });
    auto* roles = new QGridLayout;
    roles->setSpacing(6);
    // A flag that is missing in the model counts as off. The captions also go to
    // togglePrinterRole() as they stand, so changing one changes what the controller receives.
    const std::pair<QString, bool> flags[] = {{QStringLiteral("Invoice"), p.isForInvoice.value_or(false)},
                                              {QStringLiteral("Barcode"), p.isForBarcode.value_or(false)},
                                              {QStringLiteral("Reports"), p.isForReports.value_or(false)},
                                              {QStringLiteral("KOT"), p.isForKot.value_or(false)}};
    int n = 0;
    for (const auto& [role, on] : flags) {
        // The copy "role = role" is needed: the array ends with this function, while the handler
        // runs on a later click.
        auto* b = new IconButtonTo(QColor::fromRgba(on ? kGreen : kOrange), QColor(Qt::white), std::nullopt,
                                   [c, index, role = role] { c->togglePrinterRole(index, role); },
                                   {.title = role, .horizontalPadding = 12, .verticalPadding = 6, .showBorder = false});
        b->setObjectName(role);
        b->setProperty("on", on);
        // Small cards lay the roles out in two columns: the fourth, n = 3, goes to row 1, column
        // 1. Large cards put them all in row 0, one column each.
        roles->addWidget(b, small ? n / 2 : 0, small ? n % 2 : n);
        ++n;
    }
    auto* remove = new IconButtonTo(
        QColor::fromRgba(kRed), QColor(Qt::white), QColor(Qt::white), [c, index] { c->removePrinterHandler(index); },
        {.icon = IconKind::remove, .horizontalPadding = 10, .verticalPadding = 6, .showBorder = false});
    remove->setObjectName(QStringLiteral("delete"));
    remove->setToolTip(QStringLiteral("Delete"));
    // After the loop n is 4, so on a large card the delete button takes column 4, right behind the
    // roles. On a small one it starts row 2, under the two rows of roles.
    roles->addWidget(remove, small ? 2 : 0, small ? 0 : n);
    box->addLayout(roles);
    return card;
}

// Builds the page for one window size: title bar, action buttons and the scrolling list of cards.
// The large and the small layout differ in object names, button labels, the long press and the
// shape of the cards.
QWidget* printersLayout(bool small) {
    PrinterSettingsController* c = Registry::instance().find<PrinterSettingsController>();
    PageScaffold scaffold = makePageScaffold(QStringLiteral("Printers Config"));
    scaffold.page->setObjectName(small ? QStringLiteral("PrintersViewSmallScreen")
                                       : QStringLiteral("PrintersViewLargeScreen"));
    // Without a controller the page shows its title only, since the buttons and cards below would
    // call through a null pointer.
    if (!c) return scaffold.page;
    auto openAdd = [] {
        if (Navigator* nav = Navigator::instance()) startPrinterTask(nav->push([] { return new AddPrinterView; }));
    };
    // The bar's four buttons: labelled on a large window, icons alone on a small one; the large
    // "Add Printer" offers the system's printers on a long press.
    auto barButton = [small](const QString& label, IconKind icon, Action onTap, Action onLongPress = {}) {
        // On a small window the title is empty, the gap is dropped and the padding is narrower.
        // The label still becomes the object name and the tooltip, so the button can be found and
        // understood without its text.
        IconButtonOptions more{.onTap2 = std::move(onLongPress),
                               .title = small ? QString() : label,
                               .icon = icon,
                               .gap = small ? 0 : 6,
                               .horizontalPadding = small ? 8.0 : 12.0,
                               .verticalPadding = 7,
                               .showBorder = true};
        auto* b = new IconButtonTo(Qt::transparent, ThemeHelper::primaryColor(), ThemeHelper::primaryColor(),
                                   std::move(onTap), more);
        b->setObjectName(label);
        b->setToolTip(label);
        return b;
    };
    // The small layout passes an empty action, so a long press has nothing to run there.
    scaffold.actions->addWidget(barButton(QStringLiteral("Add Printer"), IconKind::add, openAdd,
                                          small ? Action{} : Action([c] { startPrinterTask(c->setPrinter()); })));
    scaffold.actions->addWidget(
        barButton(QStringLiteral("Disconnect All"), IconKind::close, [c] { c->disconnectAll(); }));
    scaffold.actions->addWidget(
        barButton(QStringLiteral("Connect All"), IconKind::swap, [c] { startPrinterTask(c->connectAll()); }));
    scaffold.actions->addWidget(
        barButton(QStringLiteral("Save Changes"), IconKind::check, [c] { startPrinterTask(c->savePrinterHandler()); }));
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scaffold.body->addWidget(scroll);
    // Clears the list and builds it again from the session. The pointers are captured by value
    // because the subscription keeps this function after printersLayout() has returned. The
    // session is looked up on each run, and without one the list stays empty.
    auto fill = [c, rows, small] {
        deleteLayoutRowsLater(rows);
        SessionState* s = SessionState::current();
        if (s)
            for (int i = 0; i < s->printers.size(); ++i) rows->addWidget(printerRow(c, i, s->printers.at(i), small));
        // The stretch keeps a short list at the top. It is added on each run because it has to
        // come after the last card.
        rows->addStretch();
    };
    // The first filling is done by hand, so the cards are there before any change is reported.
    fill();
    // The content widget is named as the subscriber because it owns the layout that fill() writes
    // to, so the two belong to the same lifetime.
    if (SessionState* s = SessionState::current()) s->printers.subscribe(content, fill);
    return scaffold.page;
}

}  // namespace

PrintersView::PrintersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PrintersView"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // Hands over functions that build a page rather than finished pages. The first makes the large
    // layout and the last the small one; the middle one is left empty.
    box->addWidget(new ResponsiveWidget([] { return printersLayout(false); }, {}, [] { return printersLayout(true); }));
}

}  // namespace kemora::settings
