/*
 * Turns orders and tickets into cards, and taps on the cards into calls on the controllers. Small
 * functions derive texts, flags and button titles from the models and supply fallbacks for missing
 * values; the card constructors lay these out once, so a changed order needs a new card. An order
 * card calls the controller it was given, while a ticket card looks up the registered one at the
 * tap. Cards fix their own height, which the page grids must match, and the item lines scroll in
 * the space left. TabBarButton, used by the screen's bar, carries its selected state in its
 * colour.
 */
#include "app/modules/point_of_sale/orders/widgets/order_cards.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/point_of_sale/kit/controllers/orders_controller.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::orders {

// ---- texts ------------------------------------------------------------------------------------------

QString orderTypeLine(const OrderModel& order) {
    // Table names are added only to the exact type "Dine In" with a table list: tables T1 and T2
    // give "Dine In - T1, T2". Any other type comes back bare, even if the order has tables, and a
    // missing type gives an empty text.
    const QString type = order.orderType.value_or(QString());
    if (type != QLatin1String("Dine In") || !order.table) return type;
    QStringList names;
    for (const TableModel& t : *order.table) names << t.name.value_or(QString());
    return type + QStringLiteral(" - ") + names.join(QStringLiteral(", "));
}

QString orderTimeText(const OrderModel& order) {
    // A date that is present but invalid is treated like a missing one. Otherwise the time is
    // turned into local time first, and the AP mark makes hh a twelve-hour field, so 13:05 local
    // time reads "01:05 PM".
    if (!order.date || !order.date->isValid()) return QStringLiteral("N/A");
    return order.date->toLocalTime().toString(QStringLiteral("hh:mm AP"));
}

QString quantityText(double quantity) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3". Whole numbers get
    // a decimal, 2 becoming "2.0", while 2.5 stays as it is. A text with an exponent, such as
    // "1e+20", is left alone because ".0" after it would not be a number.
    QString text = QString::number(quantity, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

bool orderHasInvoice(const OrderModel& order) {
    // An invoice without an id counts as none. The "Complete" button and printInvoice both rely on
    // this one test, so they agree on which orders have an invoice.
    return order.invoiceId && order.invoiceId->id.has_value();
}

bool orderShowsActions(const OrderModel& order) {
    // The flag has three states here: only a present false shows the buttons. An order marked as
    // cancelled and an order without the flag both get no action bar.
    return order.isCanceled.has_value() && !*order.isCanceled;
}

QStringList orderActionTitles(const OrderModel& order) {
    // An order with an invoice gets four titles, one without gets three, as "Complete" is left
    // out. The texts also decide what a tap does in OrderDetailsCard, so a new or renamed title
    // needs a matching branch there.
    if (!orderShowsActions(order)) return {};
    QStringList out{QStringLiteral("Print KOT")};
    if (orderHasInvoice(order)) out << QStringLiteral("Complete");
    out << QStringLiteral("Invoice") << QStringLiteral("Print Invoice");
    return out;
}

QString userNameOrNa(const Box<UserModel>& user) {
    // "N/A" covers both a missing user and a user without a name. A name that is present but empty
    // is returned as it is.
    return user && user->name ? *user->name : QStringLiteral("N/A");
}

QString userIdOf(const Box<UserModel>& user) {
    // A missing user and a user without an id both give an empty text, so ordersUserRow can pass
    // the result to isMyOrder without a check of its own.
    return user ? user->id.value_or(QString()) : QString();
}

KotStatus kotStatus(const KotModel& kot) {
    // The order of the tests matters: a ticket with both flags set counts as cancelled. A missing
    // flag is read as false, so a ticket with neither flag is pending.
    if (kot.isCancelled.value_or(false)) return KotStatus::cancelled;
    if (kot.isCompleted.value_or(false)) return KotStatus::completed;
    return KotStatus::pending;
}

QString kotNumberLine(const KotModel& kot) {
    // Each half falls back on its own: ticket 7 of order 31 gives "7/31", and the same ticket
    // without an order, or with an order that has no number, gives "7/N/A".
    const QString order = kot.order && kot.order->orderNo ? *kot.order->orderNo : QStringLiteral("N/A");
    return kot.kotNo.value_or(QStringLiteral("N/A")) + QLatin1Char('/') + order;
}

QStringList kotPlaceLines(const KotModel& kot) {
    // A ticket for tables T1 and T2 gives the lines "T1, T2" and "DINE IN". An order without a
    // table list gives just the type, and a ticket without an order gives no line, which leaves
    // the header cell blank.
    QStringList out;
    if (!kot.order) return out;
    if (kot.order->table) {
        QStringList names;
        for (const TableModel& t : *kot.order->table) names << t.name.value_or(QString());
        out << names.join(QStringLiteral(", "));
    }
    out << kot.order->orderType.value_or(QString()).toUpper();
    return out;
}

// ---- pieces -----------------------------------------------------------------------------------------

namespace {

// A rule of `segments` dashes, alternately clear and grey at half opacity, 1 high.
class OrdersDashedRule : public QWidget {
public:
    // The count covers clear and grey pieces together, so the default 50 draws 25 grey dashes. It
    // is also a divisor in paintEvent and must not be zero.
    explicit OrdersDashedRule(int segments = 50, QWidget* parent = nullptr) : QWidget(parent), m_segments(segments) {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The width is kept as a fraction so that the pieces fill the rule exactly without
        // rounding errors adding up. At 300 pixels each piece is 6 wide, and the grey ones start
        // at 6, 18, 30 and so on, since the loop begins at piece 1 and skips every other one.
        const double w = double(width()) / m_segments;
        for (int i = 1; i < m_segments; i += 2) p.fillRect(QRectF(i * w, 0, w, 1), withOpacity(QColor(Qt::gray), 0.5));
    }

private:
    int m_segments;
};

// A chip that is on is white text on the primary colour. One that is off takes the ink colour on
// white, or on a dark shade in the dark theme. The minimum width keeps short captions such as
// "KOT" and "Due" equally wide.
QWidget* ordersChip(const QString& text, bool on, QWidget* parent) {
    const bool light = getThemeStatus();
    const QColor fill = on      ? ThemeHelper::primaryColor()
                        : light ? QColor(Qt::white)
                                : ThemeHelper::getDarkThemeColor(3);
    auto* chip = new CustomText(
        text, {.size = 11, .color = on ? QColor(Qt::white) : inkColor(), .weight = 500, .align = Qt::AlignCenter},
        parent);
    chip->setObjectName(QStringLiteral("orderChip"));
    chip->setProperty("highlighted", on);
    chip->setFixedHeight(22);
    chip->setMinimumWidth(52);
    chip->setStyleSheet(
        QStringLiteral("background:%1;border-radius:5px;padding:0 6px;").arg(fill.name(QColor::HexArgb)));
    return chip;
}

// "Added by" / "Assigned by": the user icon and caption, then "You" in a tinted box or the name.
QWidget* ordersUserRow(const QString& caption, const Box<UserModel>& user, double size, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    auto* icon = new QLabel(row);
    // The user glyph (the program bundles no user picture), white on the dark theme.
    icon->setPixmap(
        iconPixmap(IconKind::user, getThemeStatus() ? inkColor() : QColor(Qt::white), 16, row->devicePixelRatioF()));
    h->addWidget(icon);
    h->addWidget(new CustomText(caption, {.size = size}, row));
    h->addStretch(1);
    // The test uses the id, not the name, so two users with the same name are not mixed up. When
    // it fails, the name is shown, or "N/A" for a missing user.
    if (OrdersController::isMyOrder(userIdOf(user))) {
        auto* you = new CustomText(
            QStringLiteral("You"),
            {.size = size - 2, .color = ThemeHelper::primaryColor(), .weight = 600, .align = Qt::AlignCenter}, row);
        you->setObjectName(QStringLiteral("youBadge"));
        you->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;padding:1px 8px;")
                               .arg(withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb)));
        h->addWidget(you);
    } else {
        auto* name = new CustomText(userNameOrNa(user),
                                    {.size = size, .weight = 500, .align = Qt::AlignRight | Qt::AlignVCenter}, row);
        name->setObjectName(QStringLiteral("userName"));
        h->addWidget(name);
    }
    // The row's object name is derived from the caption: the exact text "Added by" gives
    // addedByRow and anything else assignedByRow. Changing that caption without this test would
    // give both rows the same name.
    row->setObjectName(caption == QLatin1String("Added by") ? QStringLiteral("addedByRow")
                                                            : QStringLiteral("assignedByRow"));
    return row;
}

// A scroll area without frame for the item lines, so a long order scrolls inside its card.
QScrollArea* ordersItemScroll(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Letting the area resize its content makes the lines follow the card's width, which matters
    // because the horizontal bar is switched off and overflow could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setWidget makes the scroll area the owner of the content, which is why both cards create
    // their lines widget without a parent.
    scroll->setWidget(content);
    // The child selectors reach the area and the content widget directly inside its viewport, so
    // the card's own fill shows through. They do not name widgets deeper down.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    return scroll;
}

PrintInvoiceControllerV2* ordersPrinter(QObject* owner) {
    // The registered controller is preferred, and asking isRegistered first keeps find from being
    // called for a type nobody has registered. In the other case the calling card is passed as the
    // owner.
    Registry& r = Registry::instance();
    if (r.isRegistered<PrintInvoiceControllerV2>()) return r.find<PrintInvoiceControllerV2>();
    return documents_kit::newPrintInvoiceController(owner);  // a dispatch of its own serves without being registered
}

}  // namespace

// ---- order card ------------------------------------------------------------------------------------

OrderDetailsCard::OrderDetailsCard(const OrderModel& order, OrdersController* controller, bool small, QWidget* parent)
    : QWidget(parent), m_order(order), m_controller(controller), m_small(small) {
    setObjectName(small ? QStringLiteral("orderCardSmall") : QStringLiteral("orderCard"));
    setProperty("orderId", order.id.value_or(QString()));
    const bool light = getThemeStatus();
    const double text = small ? 13 : 14;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header band.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("orderHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    const QColor band = light ? QColor(0xEE, 0xE7, 0xFD) : ThemeHelper::getDarkThemeColor(4);
    // The upper corners use the same radius as the outline in paintEvent, 12 or 0 on a small card;
    // with a different one, the band would stick out past the rounded edge or leave a gap. The one
    // radius value fills both %2 places, and the #orderHeader selector keeps the style off the
    // labels inside.
    header->setStyleSheet(
        QStringLiteral("#orderHeader{background:%1;border-top-left-radius:%2px;border-top-right-radius:%2px;}")
            .arg(band.name(QColor::HexArgb))
            .arg(small ? 0 : 12));
    auto* hv = new QVBoxLayout(header);
    hv->setContentsMargins(12, 8, 12, 8);
    hv->setSpacing(4);
    auto* timeRow = new QHBoxLayout;
    timeRow->addStretch(1);
    auto* clock = new QLabel(header);
    clock->setPixmap(iconPixmap(IconKind::clock, inkColor(), 14, devicePixelRatioF()));
    timeRow->addWidget(clock);
    auto* time = new CustomText(orderTimeText(order), {.size = text - 1}, header);
    time->setObjectName(QStringLiteral("orderTime"));
    timeRow->addWidget(time);
    hv->addLayout(timeRow);
    auto* type = new CustomText(orderTypeLine(order), {.size = text + 1, .weight = 600}, header);
    type->setObjectName(QStringLiteral("orderType"));
    hv->addWidget(type);
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    auto* status =
        new CustomText(order.status.value_or(QString()).toUpper(), {.size = text - 2, .weight = 500}, header);
    status->setObjectName(QStringLiteral("orderStatus"));
    statusRow->addWidget(status, 1);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    const bool paid = order.isPaid.value_or(false);
    // The first two chips keep their caption and show their state by colour alone. The third also
    // changes its text, "Paid" or "Due". A missing flag counts as false, so an order without
    // isPaid reads "Due".
    chips->addWidget(ordersChip(QStringLiteral("KOT"), order.isKotPrinted.value_or(false), header));
    chips->addWidget(ordersChip(QStringLiteral("Invoice"), order.isInvoicePrinted.value_or(false), header));
    chips->addWidget(ordersChip(paid ? QStringLiteral("Paid") : QStringLiteral("Due"), paid, header));
    // On the small card the chips get a row of their own, pushed left by the stretch. On the large
    // one they share the row with the status, which takes the spare width.
    if (small) {
        hv->addLayout(statusRow);
        chips->addStretch(1);
        hv->addLayout(chips);
    } else {
        statusRow->addLayout(chips);
        hv->addLayout(statusRow);
    }
    column->addWidget(header);

    // Body.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    body->setSpacing(6);
    auto* numbers = new QHBoxLayout;
    auto* orderNo = new CustomText(QStringLiteral("Order No:") + order.orderNo.value_or(QString()),
                                   {.size = text, .weight = 600}, this);
    orderNo->setObjectName(QStringLiteral("orderNo"));
    numbers->addWidget(orderNo, 1);
    auto* kots = new CustomText(QStringLiteral("KOTS:") + order.kotNos.join(QStringLiteral(", ")),
                                {.size = text - 1, .align = Qt::AlignRight | Qt::AlignVCenter}, this);
    kots->setObjectName(QStringLiteral("orderKots"));
    numbers->addWidget(kots);
    body->addLayout(numbers);
    // The delivery row is added for the exact type "Delivery" only. It shows the same staff member
    // as the "Assigned by" row below, but always by name and without the "You" badge.
    if (order.orderType.value_or(QString()) == QLatin1String("Delivery")) {
        auto* delivery = new QHBoxLayout;
        auto* icon = new QLabel(this);
        icon->setPixmap(iconPixmap(IconKind::box, inkColor(), 14, devicePixelRatioF()));
        delivery->addWidget(icon);
        delivery->addWidget(new CustomText(QStringLiteral("Delivery"), {.size = text}, this));
        delivery->addStretch(1);
        auto* who = new CustomText(userNameOrNa(order.staff), {.size = text, .weight = 500}, this);
        who->setObjectName(QStringLiteral("deliveryStaff"));
        delivery->addWidget(who);
        body->addLayout(delivery);
    }
    auto* rule = new QWidget(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    body->addWidget(rule);
    body->addWidget(ordersUserRow(QStringLiteral("Added by"), order.addedBy, text, this));
    body->addWidget(ordersUserRow(QStringLiteral("Assigned by"), order.staff, text, this));
    // Customer block.
    auto* customerRow = new QHBoxLayout;
    auto* person = new QLabel(this);
    person->setPixmap(iconPixmap(IconKind::idCard, inkColor(), 14, devicePixelRatioF()));
    customerRow->addWidget(person);
    auto* customer = new CustomText(order.customer ? order.customer->name.value_or(QString()) : QString(),
                                    {.size = text, .weight = 500}, this);
    customer->setObjectName(QStringLiteral("customerName"));
    customerRow->addWidget(customer, 1);
    body->addLayout(customerRow);
    // The row is left out altogether for a missing customer, a missing phone or an empty one, so
    // no blank line takes height from the item list.
    if (order.customer && order.customer->phone && !order.customer->phone->isEmpty()) {
        auto* phone =
            new CustomText(*order.customer->phone, {.size = text - 2, .color = withOpacity(inkColor(), 0.7)}, this);
        phone->setObjectName(QStringLiteral("customerPhone"));
        phone->setContentsMargins(22, 0, 0, 0);
        body->addWidget(phone);
    }
    const QString address =
        order.customer && order.customer->address ? order.customer->address->address.value_or(QString()) : QString();
    // An address made only of blanks is treated as missing. The trimmed text serves the test
    // alone; the label shows the address as stored.
    if (!address.trimmed().isEmpty()) {
        auto* where = new CustomText(address, {.size = text - 2, .color = withOpacity(inkColor(), 0.7)}, this);
        where->setObjectName(QStringLiteral("customerAddress"));
        where->setContentsMargins(22, 0, 0, 0);
        body->addWidget(where);
    }
    const SessionState* s = SessionState::current();
    // Without a session or a currency symbol the amount is shown with no symbol. It has two
    // decimals, so 12.5 reads "12.50" and a missing total "0.00".
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch(1);
    totalRow->addWidget(new CustomText(QStringLiteral("Total Amount: "), {.size = small ? 15.0 : 16.0}, this));
    auto* total = new CustomText(symbol + QLatin1Char(' ') + QString::number(order.finalTotal.value_or(0), 'f', 2),
                                 {.size = small ? 15.0 : 16.0, .color = QColor(0x2E, 0x9D, 0x4E), .weight = 600}, this);
    total->setObjectName(QStringLiteral("orderTotal"));
    totalRow->addWidget(total);
    body->addLayout(totalRow);
    body->addWidget(new OrdersDashedRule(50, this));
    auto* lines = new QWidget;
    auto* lv = new QVBoxLayout(lines);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(4);
    // A line is never skipped: a missing product leaves its name blank, and a missing quantity
    // reads "0.0". Ticket lines differ on the last point, as they leave a missing quantity blank.
    for (const sale_model::ItemLine& line : order.itemLines) {
        auto* row = new QHBoxLayout;
        auto* name =
            new CustomText(line.product ? line.product->name.value_or(QString()) : QString(), {.size = text}, lines);
        name->setObjectName(QStringLiteral("lineName"));
        row->addWidget(name, 1);
        auto* qty = new CustomText(quantityText(line.quantity.value_or(0)),
                                   {.size = text, .align = Qt::AlignRight | Qt::AlignVCenter}, lines);
        qty->setObjectName(QStringLiteral("lineQuantity"));
        row->addWidget(qty);
        lv->addLayout(row);
    }
    // The stretch after the last line gathers the spare height at the bottom; without it, the rows
    // of a short order would spread over the whole area.
    lv->addStretch(1);
    // This is the body's only stretching part. As the card's height is fixed, optional rows such
    // as the phone, the address or the delivery take their room from the item list, which then
    // scrolls.
    body->addWidget(ordersItemScroll(lines, this), 1);
    column->addLayout(body, 1);

    // Action bar.
    if (orderShowsActions(order)) {
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("orderActions"));
        bar->setFixedHeight(50);
        auto* h = new QHBoxLayout(bar);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        const QColor primary = ThemeHelper::primaryColor();
        const QStringList titles = orderActionTitles(order);
        for (int i = 0; i < titles.size(); ++i) {
            // A separator goes before each button but the first, so four buttons have three lines
            // between them and none at the edges.
            if (i > 0) {
                auto* sep = new QWidget(bar);
                sep->setFixedWidth(1);
                sep->setStyleSheet(QStringLiteral("background:rgba(255,255,255,200);"));
                h->addWidget(sep);
            }
            auto* b = new IconButtonV2({.bgColor = primary,
                                        .titleColor = QColor(Qt::white),
                                        .title = titles.at(i),
                                        .size = small ? 13.0 : 14.0,
                                        .titleWeight = small ? 600 : 400,
                                        .radius = 0},
                                       bar);
            b->setObjectName(QStringLiteral("orderAction"));
            b->setProperty("title", titles.at(i));
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            const QString t = titles.at(i);
            // The tap is matched by title and not by position, because "Complete" is optional:
            // position 1 is "Complete" for an order with an invoice and "Invoice" for one without.
            // The last branch needs no test, as "Print Invoice" is the only title left. The title
            // is captured by value since the list is local to the constructor.
            connect(b, &QAbstractButton::clicked, this, [this, t] {
                if (t == QLatin1String("Print KOT"))
                    printKot();
                else if (t == QLatin1String("Complete"))
                    complete();
                else if (t == QLatin1String("Invoice"))
                    openInvoice();
                else
                    printInvoice();
            });
            h->addWidget(b, 1);
        }
        column->addWidget(bar);
    }
    // This has to equal the card height that the order pages give their grids, and they read it
    // from the same two constants.
    setFixedHeight(small ? kSmallHeight : kLargeHeight);
}

void OrderDetailsCard::printKot() {
    // The printer is looked up at each tap rather than when the card is built, so a print
    // controller registered in the meantime is used.
    fire(ordersPrinter(this)->printKotFromOrder(m_order));
}

void OrderDetailsCard::complete() {
    // The button exists only when isCanceled is present and false, so a tap sends false as the
    // first argument. A card without a controller ignores the tap.
    if (m_controller)
        fire(m_controller->orderStatusUpdate(m_order.isCanceled.value_or(false), m_order.id.value_or(QString())));
}

void OrderDetailsCard::openInvoice() {
    if (m_controller) m_controller->openOrderInPos(m_order);
}

void OrderDetailsCard::printInvoice() {
    // "Print Invoice" is offered whether or not there is an invoice, so the check belongs here.
    // The early return is needed because the line after it dereferences invoiceId.
    if (!orderHasInvoice(m_order)) {
        snackbarV2(AlertType::error, QStringLiteral("Invoice Not Available"));
        return;
    }
    documents_kit::sale_print::showPrintDialogue(*m_order.invoiceId, this);
}

void OrderDetailsCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3);
    // The half-pixel inset puts the middle of the 1 pixel outline half a pixel inside the edge, so
    // all of it is drawn. On a card 300 wide it runs from 0.5 to 299.5; on the bare rectangle the
    // outer half would be cut off.
    paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_small ? 0 : 12, fill,
                 withOpacity(inkColor(), 0.12), 1);
}

// ---- ticket card ------------------------------------------------------------------------------------

int KotDetailsCard::heightFor(bool compact, bool small) {
    // small is tested first, so compact has no effect on a small card. The page grids call this
    // with the flags their cards get, which keeps cell and card equally high.
    return small ? kSmallHeight : compact ? kCompactHeight : kHeight;
}

KotDetailsCard::KotDetailsCard(const KotModel& kot, bool compact, bool small, QWidget* parent)
    : QWidget(parent), m_kot(kot), m_small(small) {
    setObjectName(small ? QStringLiteral("kotCardSmall") : QStringLiteral("kotCard"));
    setProperty("kotId", kot.id.value_or(QString()));
    const bool light = getThemeStatus();
    const KotStatus status = kotStatus(kot);
    setProperty("status", int(status));
    // The status decides before the theme: cancelled and completed look the same in light and
    // dark, and only a pending ticket takes a shade of the theme.
    const QColor cell = status == KotStatus::cancelled   ? QColor(0xF6, 0x76, 0x1A)
                        : status == KotStatus::completed ? ThemeHelper::primaryColor()
                        : light                          ? QColor(0xEE, 0xE7, 0xFD)
                                                         : ThemeHelper::getDarkThemeColor(4);
    // White ink is used on the completed colour and everywhere in the dark theme. That leaves dark
    // ink for pending and cancelled tickets in the light theme.
    const QColor headInk = status == KotStatus::completed || !light ? QColor(Qt::white) : QColor(0x07, 0x15, 0x24);
    // Where small comes first, compact counts only for the large card: the header is 80 high on a
    // small card, 50 on a compact large one and 80 on a full one. The text size looks at compact
    // alone, so a small compact card has 12 point headings in an 80 high header.
    const int cellHeight = small ? 80 : compact ? 50 : 80;
    const double headSize = compact ? 12 : 15;
    const std::optional<int> headWeight = small ? std::optional<int>(600) : std::nullopt;
    const int inset = small ? 10 : compact ? 5 : 10;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setSpacing(2);
    // Builds one header cell and adds it to the row, so the order of the calls below is the order
    // on screen. The stretches above and below centre the texts, whether there are none, one or
    // two. The name also serves as the style selector and must differ from cell to cell.
    auto headerCell = [&](const QStringList& texts, int stretch, const char* name) {
        auto* box = new QWidget(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAttribute(Qt::WA_StyledBackground);
        box->setFixedHeight(cellHeight);
        box->setProperty("fill", cell.name(QColor::HexArgb));
        box->setStyleSheet(
            QStringLiteral("#%1{background:%2;}").arg(QString::fromLatin1(name), cell.name(QColor::HexArgb)));
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(2, 2, 2, 2);
        v->setSpacing(2);
        v->addStretch(1);
        for (const QString& t : texts) {
            auto* label = new CustomText(
                t, {.size = headSize, .color = headInk, .weight = headWeight, .align = Qt::AlignCenter}, box);
            label->setObjectName(QStringLiteral("kotHeaderText"));
            v->addWidget(label);
        }
        v->addStretch(1);
        header->addWidget(box, stretch);
    };
    // The three cells share the width 2 to 3 to 2. On a card 354 wide, the two gaps of 2 leave
    // 350, which gives 100, 150 and 100 as long as the texts fit.
    headerCell(kotPlaceLines(kot), 2, "kotPlace");
    headerCell({kotNumberLine(kot), QStringLiteral("KOT/ORDER")}, 3, "kotNumbers");
    QStringList timeTexts;
    // Without a valid date the cell keeps only its "TIME" caption, where an order card would show
    // "N/A".
    if (kot.date && kot.date->isValid()) timeTexts << kot.date->toLocalTime().toString(QStringLiteral("hh:mm AP"));
    timeTexts << QStringLiteral("TIME");
    headerCell(timeTexts, 2, "kotTime");
    column->addLayout(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(inset, inset, inset, inset);
    body->setSpacing(6);
    // Stands for the user when the ticket has no order, so both rows are still drawn and the body
    // keeps its shape. It must be a named object of the same type as the order's fields for the
    // conditional to yield a reference to either.
    const Box<UserModel> none;
    body->addWidget(
        ordersUserRow(QStringLiteral("Added by"), kot.order ? kot.order->addedBy : none, compact ? 12 : 14, this));
    body->addWidget(
        ordersUserRow(QStringLiteral("Assigned by"), kot.order ? kot.order->staff : none, compact ? 12 : 14, this));
    auto* itemHead = new QWidget(this);
    itemHead->setFixedHeight(compact ? 40 : 50);
    auto* ih = new QHBoxLayout(itemHead);
    ih->setContentsMargins(0, 0, 0, 0);
    const std::optional<int> itemWeight = small ? std::optional<int>(600) : std::optional<int>(500);
    ih->addWidget(new CustomText(QStringLiteral("Item"), {.size = 14, .weight = itemWeight}, itemHead), 1);
    ih->addWidget(new CustomText(QStringLiteral("Oty"), {.size = 14, .weight = itemWeight}, itemHead));
    body->addWidget(itemHead);
    body->addWidget(new OrdersDashedRule(50, this));
    body->addSpacing(compact ? 5 : 10);
    auto* lines = new QWidget;
    auto* lv = new QVBoxLayout(lines);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(4);
    for (const order_model::OrderItem& item : kot.orderItems) {
        auto* row = new QHBoxLayout;
        // A cancelled item stays in the list and is marked only by its colour, the same orange as
        // the header of a cancelled ticket. A missing flag counts as not cancelled.
        const bool off = item.isCancelled.value_or(false);
        auto* name = new CustomText(item.name.value_or(QString()),
                                    {.size = 14,
                                     .color = off ? std::optional<QColor>(QColor(0xF6, 0x76, 0x1A)) : std::nullopt,
                                     .weight = small ? std::optional<int>(600) : std::nullopt},
                                    lines);
        name->setObjectName(QStringLiteral("kotItemName"));
        name->setProperty("cancelled", off);
        row->addWidget(name, 1);
        // A line without a quantity shows nothing there.
        auto* qty = new CustomText(item.quantity ? quantityText(*item.quantity) : QString(),
                                   {.size = 14, .align = Qt::AlignRight | Qt::AlignVCenter}, lines);
        qty->setObjectName(QStringLiteral("kotItemQuantity"));
        row->addWidget(qty);
        lv->addLayout(row);
    }
    lv->addStretch(1);
    body->addWidget(ordersItemScroll(lines, this), 1);
    column->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    const double captionSize = small ? 15 : compact ? 12 : 16;
    auto* cancel = new IconButtonV2({.bgColor = QColor(0xFE, 0xEA, 0xED),
                                     .titleColor = QColor(0x07, 0x15, 0x24),
                                     .title = QStringLiteral("Cancel"),
                                     .size = captionSize,
                                     .titleWeight = small ? 600 : 400,
                                     .radius = 0,
                                     .verticalPadding = 12},
                                    this);
    cancel->setObjectName(QStringLiteral("kotCancel"));
    // The explicit this-> is needed: inside the constructor the local button variable is also
    // called cancel and hides the method.
    connect(cancel, &QAbstractButton::clicked, this, [this] { this->cancel(); });
    buttons->addWidget(cancel, 1);
    auto* ready = new IconButtonV2({.bgColor = light ? QColor(0xE0, 0xFF, 0xE8) : QColor(0x3E, 0x60, 0x50),
                                    .titleColor = light ? QColor(0x07, 0x15, 0x24) : QColor(Qt::white),
                                    .title = QStringLiteral("Food is ready"),
                                    .size = captionSize,
                                    .titleWeight = small ? 600 : 400,
                                    .radius = 0,
                                    .verticalPadding = 12},
                                   this);
    ready->setObjectName(QStringLiteral("kotReady"));
    connect(ready, &QAbstractButton::clicked, this, [this] { foodIsReady(); });
    buttons->addWidget(ready, 1);
    column->addLayout(buttons);
    // The flags are the ones the page used for its grid, so the card fills its cell exactly.
    setFixedHeight(heightFor(compact, small));
}

namespace {
// Only looks the controller up and never registers one, unlike ordersController, so a tap on a
// ticket cannot start a new controller. The result is null when none is registered, and both
// callers then do nothing.
OrdersController* ticketController() {
    Registry& r = Registry::instance();
    return r.isRegistered<OrdersController>() ? r.find<OrdersController>() : nullptr;
}
}  // namespace

void KotDetailsCard::cancel() {
    // The first flag asks for cancelling and the second for completing; this method sets only the
    // first and foodIsReady only the second. A missing number or id is sent as an empty text.
    if (OrdersController* c = ticketController())
        fire(c->kotStatusUpdate(true, false, m_kot.kotNo.value_or(QString()), m_kot.id.value_or(QString())));
}

void KotDetailsCard::foodIsReady() {
    // The controller is fetched anew at each tap because the ticket card keeps no pointer to one.
    // The card itself changes nothing; a new status shows once the page builds a new card from the
    // changed ticket.
    if (OrdersController* c = ticketController())
        fire(c->kotStatusUpdate(false, true, m_kot.kotNo.value_or(QString()), m_kot.id.value_or(QString())));
}

void KotDetailsCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_small ? 0 : 16, fill,
                 withOpacity(inkColor(), 0.12), 1);
}

// ---- tab --------------------------------------------------------------------------------------------

TabBarButton::TabBarButton(const QString& title, const QColor& color, QWidget* parent)
    : QAbstractButton(parent), m_color(color) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    // The width is fixed while the height policy expands, so the tab fills the bar it is placed
    // in, 50 high on the large layout and 48 on the small one, and its underline sits at the bar's
    // lower edge.
    setFixedWidth(120);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

bool TabBarButton::isSelectedTab() const {
    // The colour is the only record of the state, so a tab counts as selected only with exactly
    // the primary colour. A lighter tint or one with another alpha would be drawn as not selected.
    return m_color == ThemeHelper::primaryColor();
}

void TabBarButton::setColor(const QColor& color) {
    // The colour is only stored here, so update() is needed to schedule the repaint; otherwise the
    // old state would stay on screen until something else redrew the tab.
    m_color = color;
    update();
}

QSize TabBarButton::sizeHint() const {
    return {120, 44};
}

void TabBarButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool selected = isSelectedTab();
    // The tint goes down first so that the underline and the text lie over it. On a tab 50 high
    // the underline covers rows 47 to 49, and the text is centred in the 47 above. A transparent
    // colour makes the underline of an unselected tab invisible.
    if (selected) p.fillRect(rect(), withOpacity(m_color, 0.1));
    p.fillRect(QRect(0, height() - 3, width(), 3), m_color);
    p.setFont(appFont(15, selected ? 600 : 400));
    p.setPen(selected ? m_color : inkColor());
    p.drawText(rect().adjusted(0, 0, 0, -3), Qt::AlignCenter, text());
}

}  // namespace kemora::orders
