/*
 * Builds the card of one sale and the frame it shares with other cards, and feeds such cards to a
 * lazy grid. The constructor asks cardBody for a column, fills it from the top with number, date,
 * customer, badges and amount, and then passes the buttons to addCardControls, which needs the
 * layout that cardBody installed. The card's kind settles its height, the arrangement of its head
 * and the side its buttons take. The text functions work from the sale they are given, so they can
 * be used without a card. setSaleCards makes each card by index from the list as it stands at that
 * moment.
 */
#include "app/modules/sales/kit/widgets/sale_card.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/platform/rx.h"
#include "app/session/session_state.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::sales_kit {

namespace {

// Always two decimals, without digit grouping and with a point whatever the system's locale:
// 1234.5 gives "1234.50".
QString money(double v) {
    return QString::number(v, 'f', 2);
}

// Without a session, or with a currency that has no symbol, the result is empty and the amounts
// show as bare numbers.
QString cardSymbol() {
    const SessionState* s = SessionState::current();
    return s ? s->currency().symbol.value_or(QString()) : QString();
}

// One button of the strip. An empty `tap` means off: the button is drawn fainter and disabled, and
// gets a function that does nothing, so that onTap can be called in either state.
IconButtonV2* control(IconKind icon, const QColor& color, std::function<void()> tap, std::function<void()> longPress,
                      const char* name, QWidget* parent) {
    // Taken before `tap` is moved into the button below; afterwards its content can no longer be
    // relied on.
    const bool off = !tap;
    auto* b = new IconButtonV2({.bgColor = withOpacity(color, off ? 0.05 : 0.12),
                                .iconColor = off ? withOpacity(color, 0.35) : color,
                                .onTap = tap ? std::move(tap) : [] {},
                                .onTap2 = std::move(longPress),
                                .icon = icon,
                                .iconsize = 15,
                                .radius = 6,
                                .horizontalPadding = 6,
                                .verticalPadding = 5},
                               parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setEnabled(!off);
    return b;
}

}  // namespace

// Only the paid flag chooses the form, not the due amount. Unset values count as unpaid and zero,
// so a sale with a total of 118 and nothing else set reads "0.00 of  118.00", each with the symbol
// before it.
QString saleAmountText(const SaleModel& sale, const QString& symbol) {
    const QString total = symbol + money(sale.finalTotal.value_or(0));
    if (sale.isPaid.value_or(false)) return QStringLiteral(" ") + total;
    return QStringLiteral(" ") + symbol + money(sale.dueAmount.value_or(0)) + QStringLiteral(" of  ") + total;
}

// Follows the same flag as saleAmountText: a sale with nothing due but no paid flag still reads
// "Due".
QString saleAmountStatus(const SaleModel& sale) {
    return sale.isPaid.value_or(false) ? QStringLiteral("Paid") : QStringLiteral("Due");
}

// The order here is the order on the card. A sale with GST type "igst", made for an order and with
// a return total of 0, gives "IGST", "ORDER" and the location's name; a return total counts only
// above zero.
QStringList saleCardBadges(const SaleModel& sale, bool withTreatment) {
    QStringList out;
    if (sale.gstType && !sale.gstType->isEmpty()) out << sale.gstType->toUpper();
    if (sale.isForOrder.value_or(false)) out << QStringLiteral("ORDER");
    if (sale.isForRepair.value_or(false)) out << QStringLiteral("REPAIR");
    if (sale.isForProject.value_or(false)) out << QStringLiteral("PROJECT");
    if (sale.saleReturnTotal && *sale.saleReturnTotal > 0) out << QStringLiteral("RETURN");
    if (withTreatment && sale.taxData && sale.taxData->customerTreatment) out << *sale.taxData->customerTreatment;
    out << SalesController::getLocationName(sale.location.value_or(QString()));
    return out;
}

// The small card is the taller one, 200 against 156, because its buttons lie under the lines and
// not beside them.
int SaleCard::heightOf(SaleCardKind kind) {
    return kind == SaleCardKind::saleLarge || kind == SaleCardKind::draftLarge || kind == SaleCardKind::returnLarge
               ? kLargeHeight
               : kMobileHeight;
}

QWidget* cardBadge(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new CustomText(
        text, {.size = 10, .color = ThemeHelper::primaryColor(), .weight = 500, .align = Qt::AlignCenter}, parent);
    label->setObjectName(name);
    label->setMinimumWidth(60);
    label->setFixedHeight(22);
    // The colour is written with its alpha (#AARRGGBB). The plain name() drops it, and the badge
    // would be filled with the full primary colour, the same as its text.
    label->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;padding:0 6px;")
                             .arg(withOpacity(ThemeHelper::primaryColor(), 0.12).name(QColor::HexArgb)));
    return label;
}

// The sale is read only while the card is built: texts, colours and buttons do not follow a later
// change, which needs a new card.
SaleCard::SaleCard(const SaleModel& sale, SaleCardKind kind, SaleCardActions actions, QWidget* parent)
    : ListCardFrame(parent) {
    setObjectName(QStringLiteral("saleCard"));
    setProperty("saleId", sale.id.value_or(QString()));
    const bool large =
        kind == SaleCardKind::saleLarge || kind == SaleCardKind::draftLarge || kind == SaleCardKind::returnLarge;
    const bool draft = kind == SaleCardKind::draftLarge || kind == SaleCardKind::draftMobile;
    const bool saleReturn = kind == SaleCardKind::returnLarge || kind == SaleCardKind::returnMobile;
    const QColor ink = inkColor();
    QVBoxLayout* body = cardBody(large);

    // Converted to local time before the day is taken, as the day itself may differ: a sale at
    // 20:30 UTC shows the next day's date where the clock is 5:30 ahead.
    const QString date =
        sale.saleDate ? sale.saleDate->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
    const QString number = QStringLiteral(" ") + sale.invoiceNo.value_or(QString());
    // Only the large sale card puts number and date on one line over a rule. Large drafts and
    // returns take the other branch, though their buttons stand at the right edge too.
    if (kind == SaleCardKind::saleLarge) {
        auto* first = new QHBoxLayout;
        auto* invoice = new CustomText(number, {.size = 14, .weight = 600}, this);
        invoice->setObjectName(QStringLiteral("invoiceNo"));
        first->addWidget(invoice, 1);
        auto* when = new CustomText(
            date, {.size = 11, .color = withOpacity(ink, 0.7), .align = Qt::AlignRight | Qt::AlignVCenter}, this);
        when->setObjectName(QStringLiteral("saleDate"));
        first->addWidget(when);
        body->addLayout(first);
        auto* line = new QWidget(this);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background:%1;").arg(withOpacity(ink, 0.12).name(QColor::HexArgb)));
        body->addWidget(line);
    } else {
        auto* when = new CustomText(
            date, {.size = 11, .color = withOpacity(ink, 0.7), .align = Qt::AlignRight | Qt::AlignVCenter}, this);
        when->setObjectName(QStringLiteral("saleDate"));
        body->addWidget(when);
        auto* row = new QHBoxLayout;
        row->addWidget(
            new CustomText(QStringLiteral("Invoice No:"), {.size = 11, .color = withOpacity(ink, 0.7)}, this));
        auto* invoice = new CustomText(number, {.size = 15, .weight = 600}, this);
        invoice->setObjectName(QStringLiteral("invoiceNo"));
        row->addWidget(invoice, 1);
        body->addLayout(row);
    }

    auto* customer = new QHBoxLayout;
    customer->setSpacing(6);
    // Empty when the sale has no customer or the customer no name. A sale card then leaves out the
    // initials, but the name label is still added, so the row stays in place.
    const QString name = sale.customer ? sale.customer->name.value_or(QString()) : QString();
    if (draft || saleReturn) {
        // A person icon before the name (the sales list shows the customer's initials instead).
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("customerIcon"));
        icon->setPixmap(iconPixmap(IconKind::user, withOpacity(ink, 0.7), 16, devicePixelRatioF()));
        customer->addWidget(icon);
    } else if (!name.isEmpty()) {
        customer->addWidget(getAvatharCustomSize(name, 20, 8, this));
    }
    auto* customerName = new CustomText(name, {.size = 12, .weight = 500}, this);
    customerName->setObjectName(QStringLiteral("customerName"));
    customer->addWidget(customerName, 1);
    body->addLayout(customer);

    addCardBadges(body, saleCardBadges(sale, !draft && !saleReturn), QStringLiteral("saleBadge"));

    // This one flag sets the colour of amount, status and mark as well as the icon, and it is the
    // flag the two text functions read, so the row cannot contradict itself.
    const bool paid = sale.isPaid.value_or(false);
    const QColor tone = paid ? QColor::fromRgba(0xFF1E9E63) : QColor::fromRgba(palette::kError);
    auto* amountRow = new QHBoxLayout;
    auto* amount = new CustomText(saleAmountText(sale, cardSymbol()), {.size = 13, .color = tone, .weight = 600}, this);
    amount->setObjectName(QStringLiteral("amountText"));
    amountRow->addWidget(amount);
    auto* status = new CustomText(saleAmountStatus(sale), {.size = 12, .color = tone, .weight = 500}, this);
    status->setObjectName(QStringLiteral("amountStatus"));
    amountRow->addWidget(status);
    auto* mark = new QLabel(this);
    mark->setPixmap(iconPixmap(paid ? IconKind::check : IconKind::clear, tone, 14, devicePixelRatioF()));
    amountRow->addWidget(mark);
    amountRow->addStretch(1);
    body->addLayout(amountRow);
    // Takes up the height left over in the fixed-height card, which keeps the lines together at
    // the top.
    body->addStretch(1);

    const QColor primary = ThemeHelper::primaryColor();
    // The strip shows the buttons in this order. An action that is not set leaves a dimmed button
    // and no gap, so a button has the same place on every card of a kind.
    QList<QWidget*> controls{
        control(IconKind::arrowRight, primary, actions.view, {}, "viewButton", this),
        control(IconKind::print, QColor::fromRgba(0xFF2D9CDB), actions.print, actions.printLong, "printButton", this),
        control(IconKind::edit, QColor::fromRgba(0xFF1E9E63), actions.edit, actions.editLong, "editButton", this),
        control(IconKind::remove, QColor::fromRgba(palette::kAccent), actions.remove, {}, "deleteButton", this)};
    // Its menu opens from the click below; a card without one shows the control off.
    IconButtonV2* more =
        control(IconKind::more, ink, actions.more ? std::function<void()>([] {}) : std::function<void()>(), {},
                "moreButton", this);
    // Connected here because the menu needs the button itself as its anchor, which the function
    // given to control() has no way to pass. The action is copied into the connection, as
    // `actions` ends with the constructor.
    QObject::connect(more, &QAbstractButton::clicked, this, [more, fn = actions.more] {
        if (fn) fn(more);
    });
    controls << more;
    addCardControls(large, controls);
    setFixedHeight(heightOf(kind));
}

// Call this once per card and before addCardControls: it installs the card's own layout, to which
// the buttons are added later. The body has the stretch, so it gets the room the buttons leave.
QVBoxLayout* ListCardFrame::cardBody(bool wide) {
    // The casts give both arms one type; the two layout pointers do not convert to each other.
    auto* outer =
        wide ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(8);
    auto* body = new QVBoxLayout;
    body->setSpacing(6);
    outer->addLayout(body, 1);
    return body;
}

// `wide` must be the value given to cardBody, or the strip runs the wrong way for the side it is
// on. The stretch goes after the buttons in a column and before them in a row, which packs them to
// the top or to the right.
void ListCardFrame::addCardControls(bool wide, const QList<QWidget*>& controls) {
    auto* strip = wide ? static_cast<QBoxLayout*>(new QVBoxLayout) : static_cast<QBoxLayout*>(new QHBoxLayout);
    strip->setSpacing(4);
    for (QWidget* w : controls) strip->addWidget(w);
    if (wide)
        strip->addStretch(1);
    else
        strip->insertStretch(0, 1);
    // Holds only after cardBody: the card's layout is then a box layout, and before it there is
    // none.
    static_cast<QBoxLayout*>(layout())->addLayout(strip);
}

// All badges of the row get the same object name, so a search by name finds several. The closing
// stretch keeps them at the left and at their own width.
void ListCardFrame::addCardBadges(QVBoxLayout* body, const QStringList& texts, const QString& name) {
    auto* badges = new QHBoxLayout;
    badges->setSpacing(6);
    for (const QString& text : texts) badges->addWidget(cardBadge(text, name, this));
    badges->addStretch(1);
    body->addLayout(badges);
}

void ListCardFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    // Drawn half a pixel in on each side, so the one-wide edge fills whole pixels and is not cut
    // off: on a card 300 wide it runs from 0.5 to 299.5.
    paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10,
                 light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2), withOpacity(inkColor(), 0.12), 1);
}

// The number of cards is taken now, so call this again when the list changes. `sales` is kept by
// address and must live as long as `owner`.
void setSaleCards(LazyCardGrid* cards, const QObject* owner, const RxList<SaleModel>& sales, SaleCardKind kind,
                  std::function<SaleCardActions(const SaleModel&)> actions) {
    QPointer<const QObject> alive(owner);
    const RxList<SaleModel>* list = &sales;
    cards->setCards(int(sales.size()), [alive, list, kind, actions = std::move(actions)](int i) -> QWidget* {
        // The owner is tested first, since the list may be read only while it lives. The index is
        // tested because the list can shrink after the count was given: from 10 sales to 7, a
        // request for card 8 gives no card.
        if (!alive || i >= list->size()) return nullptr;
        const SaleModel& sale = list->at(i);
        return new SaleCard(sale, kind, actions(sale));
    });
}

}  // namespace kemora::sales_kit
