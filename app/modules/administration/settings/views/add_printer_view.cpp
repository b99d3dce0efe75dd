/*
 * Builds the printer set-up page and ties it to its controller. Clicks, typing and the type choice
 * go to the controller, which holds the state; its observable values come back through
 * subscriptions that redraw the device list or the status parts. The widgets keep no state of
 * their own beyond what is typed or chosen. The constructor must create the widgets before it
 * subscribes, and subscribe before it starts the controller, because both redraw methods use the
 * widgets without checking them.
 */
#include "app/modules/administration/settings/views/add_printer_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/administration/settings/controllers/add_printer_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/filled_button.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::settings {

using printing::TransportType;

// The controller is a child of the view and goes with it, so the handlers below can use
// m_controller for as long as the view exists.
AddPrinterView::AddPrinterView(QWidget* parent) : QWidget(parent), m_controller(new AddPrinterController(this)) {
    setObjectName(QStringLiteral("AddPrinterView"));
    setAutoFillBackground(true);
    const QColor primary = ThemeHelper::primaryColor();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("appBar"));
    bar->setFixedHeight(56);
    bar->setStyleSheet(QStringLiteral("#appBar { background: %1; }").arg(primary.name()));
    auto* barRow = new QHBoxLayout(bar);
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22, QColor(Qt::white), bar);
    back->setObjectName(QStringLiteral("back"));
    // Without a navigator the click does nothing.
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) nav->back();
    });
    auto* title = new QLabel(QStringLiteral("Printer Configuration Panel v1.0.1"), bar);
    title->setObjectName(QStringLiteral("title"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 17px; font-weight: 600;"));
    barRow->addWidget(back);
    barRow->addWidget(title, 1);
    page->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QWidget(scroll);
    auto* centre = new QHBoxLayout(outer);
    auto* columnHost = new QWidget(outer);
    // The column stays between 280 and 400 pixels wide; the stretches on both sides keep it
    // centred on a wide window.
    columnHost->setMaximumWidth(400);
    columnHost->setMinimumWidth(280);
    auto* column = new QVBoxLayout(columnHost);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignTop);
    centre->addStretch(1);
    centre->addWidget(columnHost, 4);
    centre->addStretch(1);
    scroll->setWidget(outer);
    page->addWidget(scroll, 1);

    auto* actions = new QHBoxLayout;
    auto* connectButton = filledButton(QStringLiteral("Connect"), QStringLiteral("connect"), primary, columnHost);
    auto* disconnectButton =
        filledButton(QStringLiteral("Disconnect"), QStringLiteral("disconnect"), QColor(0xB9, 0x3A, 0x32), columnHost);
    actions->addWidget(connectButton);
    actions->addWidget(disconnectButton);
    column->addLayout(actions);
    connect(connectButton, &QPushButton::clicked, this, [this] { m_controller->connectPrinter(); });
    connect(disconnectButton, &QPushButton::clicked, this, [this] { m_controller->disconnectPrinter(); });

    m_state = new QLabel(columnHost);
    m_state->setObjectName(QStringLiteral("state"));
    column->addWidget(m_state);

    auto* typeBox = new QGroupBox(QStringLiteral("Printer Type"), columnHost);
    auto* typeRow = new QVBoxLayout(typeBox);
    m_type = new QComboBox(typeBox);
    m_type->setObjectName(QStringLiteral("printerType"));
    // Each entry carries its transport as item data, and the handler reads that data rather than
    // the index. Entries can therefore be reordered or renamed without changing what they select.
    m_type->addItem(QStringLiteral("usb"), int(TransportType::usb));
    m_type->addItem(QStringLiteral("Wifi"), int(TransportType::network));
    m_type->addItem(QStringLiteral("Bluetooth"), int(TransportType::bluetooth));
    typeRow->addWidget(m_type);
    column->addWidget(typeBox);
    // Connected only after the entries are in. The first addItem() on an empty box makes that
    // entry current and emits this signal, which would otherwise call setPrinterType() in the
    // middle of construction.
    connect(m_type, &QComboBox::currentIndexChanged, this,
            [this](int) { m_controller->setPrinterType(TransportType(m_type->currentData().toInt())); });

    auto* list = new QWidget(columnHost);
    list->setObjectName(QStringLiteral("devices"));
    // The device rows live in a widget of their own, so redrawDevices() can clear this layout
    // without touching the rest of the column.
    m_devices = new QVBoxLayout(list);
    m_devices->setContentsMargins(0, 0, 0, 0);
    column->addWidget(list);
    m_empty = new QLabel(QStringLiteral("No printers found"), columnHost);
    m_empty->setObjectName(QStringLiteral("empty"));
    m_empty->setStyleSheet(QStringLiteral("color: #777;"));
    column->addWidget(m_empty);

    // Address, port and their two buttons share one container, so that redrawState() can show or
    // hide them in a single step.
    m_networkBox = new QWidget(columnHost);
    auto* net = new QVBoxLayout(m_networkBox);
    net->setContentsMargins(0, 0, 0, 0);
    m_address = new QLineEdit(m_networkBox);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(QStringLiteral("Ip Address"));
    // Digits and dots (an IPv4 address) or a host name; no spaces or control characters.
    m_address->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9.:-]{0,253}")), m_address));
    m_port = new QLineEdit(QStringLiteral("9100"), m_networkBox);
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setPlaceholderText(QStringLiteral("Port"));
    // The validator keeps out numbers above 65535, but an empty field counts as unfinished input
    // and is still reported while typing, so onPortTyped() can receive an empty text.
    m_port->setValidator(new QIntValidator(0, 65535, m_port));
    auto* testTicket =
        filledButton(QStringLiteral("Print test ticket"), QStringLiteral("printTestTicket"), primary, m_networkBox);
    net->addWidget(new QLabel(QStringLiteral("Ip Address"), m_networkBox));
    net->addWidget(m_address);
    net->addWidget(new QLabel(QStringLiteral("Port"), m_networkBox));
    net->addWidget(m_port);
    auto* addNetwork = filledButton(QStringLiteral("Add"), QStringLiteral("addNetworkPrinter"),
                                    QColor(0x2E, 0x9E, 0x4F), m_networkBox);
    auto* netButtons = new QHBoxLayout;
    netButtons->addWidget(testTicket, 1);
    netButtons->addWidget(addNetwork, 1);
    net->addLayout(netButtons);
    column->addWidget(m_networkBox);
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString& t) { m_controller->onAddressTyped(t); });
    // textEdited is emitted for the user's typing only, not for text set by code. The preset
    // "9100" is therefore not reported to the controller through this connection.
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString& t) { m_controller->onPortTyped(t); });
    connect(testTicket, &QPushButton::clicked, this, [this] { m_controller->printTestTicketFromFields(); });
    connect(addNetwork, &QPushButton::clicked, this, [this] { m_controller->addNetworkPrinter(); });

    // Subscribed before onInit(), so that changes made during the start are not missed.
    m_controller->devices.subscribe(this, [this] { redrawDevices(); });
    // The check mark is set only while a row is being built, so a new selection needs the whole
    // list drawn again.
    m_controller->selectedPrinter.subscribe(this, [this] { redrawDevices(); });
    m_controller->connected.subscribe(this, [this] { redrawState(); });
    m_controller->printerType.subscribe(this, [this] { redrawState(); });
    m_controller->bluetoothAvailable.subscribe(this, [this] { redrawState(); });
    m_controller->onInit();
    // Both parts are drawn once by hand, so the page is right even when onInit() changed no value
    // and no subscription ran.
    redrawDevices();
    redrawState();
}

// Brings the network fields, the hint under the list and the connection text in line with the
// controller. It reads current values only, so it may run at any time and in any order with
// redrawDevices().
void AddPrinterView::redrawState() {
    const bool network = m_controller->printerType.value() == TransportType::network;
    m_networkBox->setVisible(network);
    // The network has no discovery: its list is empty by design, so "No printers found" says nothing there.
    m_empty->setVisible(!network && m_controller->devices.value().isEmpty());
    // Only the hint's wording depends on the adapter. With Bluetooth chosen, no adapter and an
    // empty list, the user reads why nothing can be found; if the list has entries the hint stays
    // hidden, whatever its text.
    const bool noAdapter =
        m_controller->printerType.value() == TransportType::bluetooth && !m_controller->bluetoothAvailable.value();
    m_empty->setText(noAdapter ? AddPrinterController::bluetoothUnavailableText()
                               : QStringLiteral("No printers found"));
    const bool on = m_controller->connected.value();
    m_state->setText(on ? QStringLiteral("Connected") : QStringLiteral("Not connected"));
    m_state->setStyleSheet(on ? QStringLiteral("color: #2e9e4f; font-weight: 600;") : QStringLiteral("color: #777;"));
}

// Throws the rows away and builds them anew from the controller's list, instead of comparing old
// and new.
void AddPrinterView::redrawDevices() {
    // A redraw can be set off by a click on a button inside one of these rows, so the old rows
    // must not be destroyed while that click is still being handled.
    deleteLayoutRowsLater(m_devices);
    const QList<BluetoothPrinter> devices = m_controller->devices.value();
    // The same rule as in redrawState(), repeated here because the device list can change without
    // the type or the connection changing.
    m_empty->setVisible(devices.isEmpty() && m_controller->printerType.value() != TransportType::network);
    const QColor primary = ThemeHelper::primaryColor();
    for (const BluetoothPrinter& entry : devices) {
        // parentWidget() of the layout is the "devices" widget it was set on, so the new row
        // belongs to that widget from the start.
        auto* row = new QWidget(m_devices->parentWidget());
        row->setObjectName(QStringLiteral("device"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 2, 4, 2);
        auto* mark = new QLabel(row);
        mark->setObjectName(QStringLiteral("mark"));
        mark->setFixedWidth(18);
        if (m_controller->isSelected(entry))
            mark->setPixmap(iconPixmap(IconKind::check, QColor(0x2E, 0x9E, 0x4F), 16, row->devicePixelRatioF()));
        auto* name = new QPushButton(entry.name, row);
        name->setObjectName(QStringLiteral("name"));
        name->setFlat(true);
        name->setStyleSheet(QStringLiteral("text-align: left; border: none;"));
        auto* test = filledButton(QStringLiteral("Test"), QStringLiteral("test"), primary, row);
        auto* add = filledButton(QStringLiteral("Add"), QStringLiteral("add"), QColor(0x2E, 0x9E, 0x4F), row);
        line->addWidget(mark);
        line->addWidget(name, 1);
        // A printer without an address gets no label at all, rather than an empty one.
        if (!entry.address.isEmpty()) {
            auto* address = new QLabel(entry.address, row);
            address->setObjectName(QStringLiteral("deviceAddress"));
            address->setStyleSheet(QStringLiteral("color: #777;"));
            line->addWidget(address);
        }
        line->addWidget(test);
        line->addWidget(add);
        // The entry is captured by value: the loop's reference and the local list are gone when
        // the button is clicked.
        connect(name, &QPushButton::clicked, this, [this, entry] { m_controller->selectPrinter(entry); });
        connect(test, &QPushButton::clicked, this, [this, entry] { m_controller->testLine(entry); });
        connect(add, &QPushButton::clicked, this, [this] { m_controller->addPrinter(); });
        m_devices->addWidget(row);
    }
}

}  // namespace kemora::settings
