/*
 * Builds one voucher's card from top to bottom in its constructor: date, number, chips, amount
 * line, an optional note and a coloured strip of buttons. Nothing here refreshes a card
 * afterwards, so a changed voucher needs a new one. The four direct buttons and the rows of the
 * "more" sheet end in the same small function, which finds the list of the voucher's kind and
 * hands runVoucherAction a copy of the voucher with the action's name. The work itself happens
 * there, not in the card.
 */
#include "app/modules/vouchers/kit/widgets/voucher_card.h"

#include "app/helpers/theme_helper.h"
#include "app/helpers/voucher_helper.h"
#include "app/modules/vouchers/kit/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/kit/views/voucher_list_views.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

namespace {

// The list of the voucher's own kind (each list holds vouchers of its kind only).
VoucherListController* listOfType(const QString& type) {
    // Looked up at the tap rather than while the card is built, so the card holds no controller
    // pointer that could outlive its list.
    return VoucherListController::ofType(type);
}

QWidget* chip(const QString& text) {
    auto* label = new CustomText(
        text, {.size = 11, .color = ThemeHelper::primaryColor(), .weight = 500, .align = Qt::AlignCenter});
    label->setObjectName(QStringLiteral("voucherChip"));
    // HexArgb keeps the alpha of the tint; the plain "#rrggbb" name would give a solid background
    // with text of the same colour on it.
    label->setStyleSheet(QStringLiteral("#voucherChip{background:%1;border-radius:6px;padding:3px 6px;}")
                             .arg(withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    return label;
}

}  // namespace

// Missing optional fields become empty text or a zero amount, so an incomplete voucher still gives
// a card.
VoucherCardMobile::VoucherCardMobile(const VoucherModel& v, QWidget* parent) : QWidget(parent), voucher(v) {
    setObjectName(QStringLiteral("voucherCard"));
    setProperty("voucherId", v.id.value_or(QString()));
    // A QWidget subclass does not paint its style sheet's border or background without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#voucherCard{border:1px solid %1;border-radius:10px;}")
                      .arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(this);
    // No bottom margin, so the action strip, added last, sits on the card's lower edge; its bottom
    // corners repeat the card's radius of 10.
    column->setContentsMargins(12, 8, 12, 0);
    column->setSpacing(6);
    // The date is turned to local time before formatting: 20:00 UTC reads as the next day where
    // local time is five hours ahead.
    column->addWidget(new CustomText(v.date ? v.date->toLocalTime().toString(QStringLiteral("dd-MM-yyyy")) : QString(),
                                     {.size = 12, .align = Qt::AlignRight | Qt::AlignVCenter}));
    column->addWidget(
        new CustomText(QStringLiteral("Voucher No: ") + v.voucherNo.value_or(QString()), {.size = 16, .weight = 600}));
    auto* chips = new QHBoxLayout;
    chips->addWidget(chip(v.type.value_or(QString()).toUpper()), 1);
    const QString mode = getVoucherMode(v);
    // Without a mode the chip is left out, and the other two share the row equally through their
    // stretch of 1.
    if (mode != QLatin1String("N/A")) chips->addWidget(chip(mode), 1);
    chips->addWidget(chip(sessionLocationName(v.location.value_or(QString()))), 1);
    column->addLayout(chips);
    auto* amount = new QHBoxLayout;
    auto* cash = new QLabel;
    cash->setPixmap(iconPixmap(IconKind::cash, inkColor(), 16, devicePixelRatioF()));
    amount->addWidget(cash);
    // Without a current session the amount is shown with no currency symbol.
    const SessionState* s = SessionState::current();
    const QString symbol = s ? s->currency().symbol.value_or(QString()) : QString();
    auto* total = new CustomText(QStringLiteral(" ") + symbol + voucherMoney(v.finalTotal.value_or(0)),
                                 {.size = 14, .weight = 500});
    total->setObjectName(QStringLiteral("cardAmount"));
    amount->addWidget(total);
    amount->addStretch(1);
    const QColor paid = QColor::fromRgba(0xFF2DB976);
    auto* seal = new QLabel;
    seal->setPixmap(iconPixmap(IconKind::check, paid, 16, devicePixelRatioF()));
    amount->addWidget(seal);
    amount->addWidget(new CustomText(QStringLiteral("Paid"), {.size = 12, .color = paid, .weight = 500}));
    column->addLayout(amount);
    if (!v.description.value_or(QString()).isEmpty()) {
        auto* note = new CustomText(QStringLiteral("Note : ") + *v.description, {.size = 12, .maxLines = 2});
        note->setObjectName(QStringLiteral("cardNote"));
        column->addWidget(note);
    }
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("cardActions"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(
        QStringLiteral("#cardActions{background:%1;border-bottom-left-radius:10px;border-bottom-right-radius:10px;}")
            .arg(ThemeHelper::primaryColor().name()));
    auto* controls = new QHBoxLayout(bar);
    controls->setContentsMargins(4, 2, 4, 2);
    // Callbacks outlive the constructor's reference, and those of the sheet can outlive the card,
    // so they carry the voucher by value.
    const VoucherModel copy = v;
    auto act = [copy](const QString& action) {
        runVoucherAction(listOfType(copy.type.value_or(QString())), copy, action);
    };
    // Captures by reference, which holds only because it is called inside this constructor. The
    // stretch before each button and the one after the last spread the five buttons evenly.
    auto control = [&](IconKind kind, std::function<void()> tap, const char* name) {
        auto* b = new IconButtonV2({.bgColor = QColor(Qt::transparent),
                                    .iconColor = QColor(Qt::white),
                                    .onTap = std::move(tap),
                                    .icon = kind,
                                    .iconsize = 18});
        b->setObjectName(QString::fromLatin1(name));
        controls->addStretch(1);
        controls->addWidget(b);
    };
    control(
        IconKind::zoom, [act] { act(QStringLiteral("View")); }, "cardView");
    control(
        IconKind::document, [act] { act(QStringLiteral("Print")); }, "cardPrint");
    control(
        IconKind::edit, [act] { act(QStringLiteral("Edit")); }, "cardEdit");
    control(
        IconKind::remove, [act] { act(QStringLiteral("Delete")); }, "cardDelete");
    control(
        IconKind::more,
        [act] {
            customBottomSheetMobile([act]() {
                QList<QWidget*> tiles;
                const QList<std::pair<QString, IconKind>> rows{{QStringLiteral("View"), IconKind::zoom},
                                                               {QStringLiteral("Edit"), IconKind::edit},
                                                               {QStringLiteral("Print"), IconKind::document},
                                                               {QStringLiteral("Delete"), IconKind::remove}};
                for (const auto& row : rows) {
                    // The label is both the text shown and the action passed on, so rewording a
                    // row also changes what it asks for.
                    const QString label = row.first;
                    auto* tile = new MobileBottomSheetOptionTile(label, row.second, [act, label] {
                        navigatorBack();  // the sheet closes first, so what opens comes over the list
                        act(label);
                    });
                    tile->setObjectName(QStringLiteral("sheetEntry"));
                    tiles << tile;
                }
                return tiles;
            });
        },
        "cardMore");
    controls->addStretch(1);
    column->addWidget(bar);
}

}  // namespace kemora::vouchers_kit
