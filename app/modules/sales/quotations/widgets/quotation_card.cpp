/*
 * Builds the list card for one quotation in a single pass through its constructor: date, number
 * and customer first, then badges, the amount on the large card, and last the icon buttons. The
 * mobile flag picks the layout, some wording and which controls appear. Taps leave through the
 * callbacks in QuotationCardActions, so the card itself neither opens screens nor changes the
 * quotation. Values are read once while building, so a changed quotation needs a new card.
 */
#include "app/modules/sales/quotations/widgets/quotation_card.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/sales/kit/controllers/sales_controller.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::quotations {

namespace {

IconButtonV2* quoteControl(IconKind icon, const QColor& color, std::function<void()> tap, const char* name,
                           QWidget* parent, bool dim = false) {
    // An empty tap is replaced by a function that does nothing, so the button is handed a callable
    // in either case; the menu button relies on this.
    auto* b = new IconButtonV2({.bgColor = withOpacity(color, dim ? 0.05 : 0.12),
                                .iconColor = dim ? withOpacity(color, 0.45) : color,
                                .onTap = tap ? std::move(tap) : [] {},
                                .icon = icon,
                                .iconsize = 15,
                                .radius = 6,
                                .horizontalPadding = 6,
                                .verticalPadding = 5},
                               parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// The order of the tests is the order on screen. A large card for an order with GST type "lgst"
// gives "LGST", "ORDER" and the location's name.
QStringList quotationCardBadges(const QuotationModel& q, bool mobile) {
    QStringList out;
    if (q.gstType && !q.gstType->isEmpty()) out << q.gstType->toUpper();
    if (q.isForOrder.value_or(false)) out << QStringLiteral("ORDER");
    if (q.isForRepair.value_or(false)) out << QStringLiteral("REPAIR");
    if (q.isForProject.value_or(false)) out << QStringLiteral("PROJECT");
    if (mobile && q.saleReturnTotal && *q.saleReturnTotal > 0) out << QStringLiteral("RETURN");
    // Added without a test, so the list has at least one entry; a quotation with no location looks
    // up an empty id.
    out << SalesController::getLocationName(q.location.value_or(QString()));
    return out;
}

QuotationCard::QuotationCard(const QuotationModel& q, bool mobile, QuotationCardActions actions, QWidget* parent)
    : sales_kit::ListCardFrame(parent) {
    setObjectName(QStringLiteral("quotationCard"));
    // Kept as a dynamic property so that a card can be matched to its quotation from outside
    // without a member for it.
    setProperty("quotationId", q.id.value_or(QString()));
    const QColor ink = inkColor();
    QVBoxLayout* body = cardBody(!mobile);

    // Converted to local time before formatting: 20:00 UTC on 1 March reads 02-03 at five and a
    // half hours ahead. No date gives an empty label, which keeps its row.
    const QString date = q.date ? q.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString();
    auto* when = new CustomText(
        date, {.size = 11, .color = withOpacity(ink, 0.7), .align = Qt::AlignRight | Qt::AlignVCenter}, this);
    when->setObjectName(QStringLiteral("quotationDate"));
    body->addWidget(when);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new CustomText(mobile ? QStringLiteral("Invoice No:") : QStringLiteral("Quote No:"),
                                        {.size = 11, .color = withOpacity(ink, 0.7)}, this));
    auto* number = new CustomText(q.voucherNo.value_or(QString()), {.size = 15, .weight = 600}, this);
    number->setObjectName(QStringLiteral("quoteNo"));
    numberRow->addWidget(number, 1);
    body->addLayout(numberRow);

    auto* customer = new QHBoxLayout;
    customer->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setPixmap(iconPixmap(IconKind::user, withOpacity(ink, 0.7), 16, devicePixelRatioF()));
    customer->addWidget(icon);
    auto* customerName = new CustomText(q.customer ? q.customer->name.value_or(QString()) : QString(),
                                        {.size = 12, .weight = 500}, this);
    customerName->setObjectName(QStringLiteral("customerName"));
    customer->addWidget(customerName, 1);
    body->addLayout(customer);

    addCardBadges(body, quotationCardBadges(q, mobile), QStringLiteral("quotationBadge"));

    if (!mobile) {
        // There may be no current session; the amount is then shown without a symbol. With "$" and
        // 1234.5 the text is " $1234.50".
        const SessionState* s = SessionState::current();
        const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
        const QColor green = QColor::fromRgba(0xFF1E9E63);
        auto* amountRow = new QHBoxLayout;
        auto* amount = new CustomText(QStringLiteral(" ") + symbol + QString::number(q.finalTotal.value_or(0), 'f', 2),
                                      {.size = 13, .color = green, .weight = 600}, this);
        amount->setObjectName(QStringLiteral("amountText"));
        amountRow->addWidget(amount);
        auto* mark = new QLabel(this);
        mark->setPixmap(iconPixmap(IconKind::check, green, 14, devicePixelRatioF()));
        amountRow->addWidget(mark);
        amountRow->addStretch(1);
        body->addLayout(amountRow);
    }
    // Takes up the spare height, so the rows stay together at the top of the fixed-height card.
    body->addStretch(1);

    const QColor primary = ThemeHelper::primaryColor();
    // "View" only where the card gives it something to show (the small card, which has no print
    // button, shows the quotation through its print dialog); a view that did nothing is left out.
    QList<QWidget*> controls;
    if (actions.view) controls << quoteControl(IconKind::arrowRight, primary, actions.view, "viewButton", this);
    if (!mobile)
        controls << quoteControl(IconKind::print, QColor::fromRgba(0xFF2D9CDB), actions.print, "printButton", this);
    controls << quoteControl(IconKind::edit, QColor::fromRgba(0xFF1E9E63), actions.edit, "editButton", this);
    controls << quoteControl(IconKind::remove, QColor::fromRgba(palette::kAccent), actions.remove, "deleteButton",
                             this);
    // The menu callback needs the button itself as its anchor, and that exists only once
    // quoteControl has returned. So the button is made with an empty tap and connected afterwards.
    IconButtonV2* more = quoteControl(IconKind::more, ink, {}, "moreButton", this);
    QObject::connect(more, &QAbstractButton::clicked, this, [more, fn = actions.more] {
        if (fn) fn(more);
    });
    controls << more;
    // Takes the same flag as cardBody above; the two must agree on which layout is being built.
    addCardControls(!mobile, controls);
    setFixedHeight(mobile ? kMobileHeight : kLargeHeight);
}

}  // namespace kemora::quotations
