/*
 * Paints one account as a card by hand, without child widgets, and turns a mouse release on its
 * menu mark into a bottom sheet of actions. menuMark() is the one source of the mark's geometry,
 * used both for drawing and for hit testing, so the two cannot drift apart. The sheet works on
 * copies of the account and the delete callback, and on a guarded pointer to the list.
 */
#include "app/modules/accounts/kit/widgets/account_card.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/accounts/kit/controllers/account_list_base.h"
#include "app/modules/accounts/kit/views/account_list_views.h"
#include "app/widgets/buttons.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/widget_style.h"

#include <QMouseEvent>
#include <QPainter>

namespace kemora::accounts_kit {

AccountCard::AccountCard(AccountModel account, std::function<void()> onDelete, AccountListBase* list, QWidget* parent)
    : QWidget(parent), m_account(std::move(account)), m_onDelete(std::move(onDelete)), m_list(list) {
    setObjectName(QStringLiteral("AccountCard"));
    // The text rows need this height: four rows of 21 starting at 58 put the last one at 121 to
    // 141, which leaves 9 pixels below it.
    setMinimumHeight(150);
}

QStringList AccountCard::menuEntries() const {
    return rowMenuEntries(RowMenu::card, m_account.type.value_or(QString()));
}

// Computed from the current width, so the mark follows a resize. At width 300 it covers x 256 to
// 288, which leaves a 12 pixel margin on the right.
QRect AccountCard::menuMark() const {
    return QRect(width() - 44, 10, 32, 28);
}

void AccountCard::openMenu() {
    QPointer<AccountCard> self(this);
    const AccountModel account = m_account;
    const std::function<void()> onDelete = m_onDelete;
    // Guarded because the list may be destroyed while the sheet is open; the pointer then reads as
    // null.
    QPointer<AccountListBase> list(m_list);
    const QStringList entries = menuEntries();
    customBottomSheetMobile([entries, account, onDelete, list] {
        QList<QWidget*> out;
        for (const QString& entry : entries) {
            auto* b = new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.08),
                                        .onTap =
                                            [entry, account, onDelete, list] {
                                                navigatorBack();
                                                // Delete is recognised by its entry text, so
                                                // renaming that entry would send it to
                                                // runRowMenuEntry instead of onDelete.
                                                if (entry == QLatin1String("Delete")) {
                                                    if (onDelete) onDelete();
                                                } else {
                                                    runRowMenuEntry(list, RowMenu::card, entry, account);
                                                }
                                            },
                                        .title = entry,
                                        .size = 14,
                                        .icon = IconKind::arrowRight,
                                        .verticalPadding = 10});
            b->setObjectName(QStringLiteral("cardMenu_") + entry);
            out << b;
        }
        return out;
    });
}

void AccountCard::mouseReleaseEvent(QMouseEvent* event) {
    if (menuMark().contains(event->position().toPoint())) openMenu();
    QWidget::mouseReleaseEvent(event);
}

void AccountCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = inkColor();
    // The half-pixel inset centres the 1 pixel border on whole pixels, which keeps it sharp under
    // antialiasing and inside the widget.
    paintRounded(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10,
                 getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2), withOpacity(ink, 0.12), 1);
    const int pad = 12;
    const QString name = m_account.name.value_or(QString());
    const QRectF avatar(pad, pad, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ThemeHelper::primaryColor(), 0.18));
    p.drawEllipse(avatar);
    p.setPen(ThemeHelper::primaryColor());
    p.setFont(appFont(12, 600));
    p.drawText(avatar, Qt::AlignCenter, name.left(1).toUpper());
    p.setPen(ink);
    p.setFont(appFont(15, 500));
    // At width 300 the name spans x 52 to 238, which stops 18 pixels short of the menu mark.
    p.drawText(QRect(pad + 40, pad - 2, width() - pad * 2 - 90, 36),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, name);
    const QRect mark = menuMark();
    paintRounded(p, mark, 6, Qt::transparent, QColor::fromRgba(0xFF2DB976), 1);
    // The insets cut the 32 by 28 mark to 18 by 18, the size the icon is requested in.
    p.drawPixmap(mark.adjusted(7, 5, -7, -5),
                 iconPixmap(IconKind::more, QColor::fromRgba(0xFF2DB976), 18, devicePixelRatioF()));
    p.setPen(withOpacity(ink, 0.12));
    p.drawLine(pad, 50, width() - pad, 50);
    const QString na = QStringLiteral("N/A");
    struct Line {
        QString label, value;
        QColor color;
    };
    QColor balanceColor = ink;
    QString balance;
    // An account without a balance keeps an empty value in the normal ink; zero counts as
    // non-negative and is drawn green.
    if (m_account.balance) {
        balance = balanceText(*m_account.balance);
        balanceColor = QColor::fromRgba(*m_account.balance >= 0 ? 0xFF2DB976 : 0xFFEB6363);
    }
    const QList<Line> lines{
        {QStringLiteral("Phone No"), m_account.phone && !m_account.phone->isEmpty() ? *m_account.phone : na, ink},
        {QStringLiteral("Type"), m_account.type.value_or(QString()), ink},
        {QStringLiteral("Balance"), balance, balanceColor},
        {QStringLiteral("TIN"), m_account.gstin && !m_account.gstin->isEmpty() ? *m_account.gstin : na, ink}};
    int y = 58;
    for (const Line& l : lines) {
        p.setFont(appFont(12));
        p.setPen(withOpacity(ink, 0.7));
        p.drawText(QRect(pad, y, width() / 2, 20), Qt::AlignLeft | Qt::AlignVCenter, l.label);
        p.setFont(appFont(12, 500));
        p.setPen(l.color);
        p.drawText(QRect(width() / 2, y, width() / 2 - pad, 20), Qt::AlignRight | Qt::AlignVCenter, l.value);
        y += 21;
    }
}

}  // namespace kemora::accounts_kit
