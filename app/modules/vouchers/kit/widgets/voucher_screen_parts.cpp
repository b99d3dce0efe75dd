/*
 * Assembles the title rows, cards, tiles and footers from which the voucher screens are put
 * together. The functions keep no state and return loose widgets or layouts that the caller must
 * place, and Qt's parent ownership takes over from there. Widgets passed in, such as the back
 * button or a tile's amount, are adopted by the layout that receives them. The one type with
 * behaviour of its own is the tile, which turns a left click into a callback.
 */
#include "app/modules/vouchers/kit/widgets/voucher_screen_parts.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/form_pieces.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora::vouchers_kit {

TapTile::TapTile(std::function<void()> onTap, QWidget* parent) : QFrame(parent), m_onTap(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
}

void TapTile::mouseReleaseEvent(QMouseEvent* event) {
    // Labels pass mouse events up, so a click on a tile's text arrives here, while a push button
    // keeps its own. The base class is called after the callback, so the callback must not delete
    // the tile directly; deleteLater is fine.
    if (event->button() == Qt::LeftButton && m_onTap) m_onTap();
    QFrame::mouseReleaseEvent(event);
}

QLabel* boldLabel(const QString& text, const QString& name) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    return l;
}

QHBoxLayout* largeTitleRow(QWidget* back, const QString& title) {
    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    top->addWidget(back);
    auto* label = new QLabel(title);
    label->setObjectName(QStringLiteral("voucherTitle"));
    label->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    top->addWidget(label);
    top->addStretch(1);
    return top;
}

QHBoxLayout* smallTitleRow(QWidget* back, const QString& title) {
    auto* top = new QHBoxLayout;
    top->setContentsMargins(8, 8, 8, 8);
    top->addWidget(back);
    auto* label = new QLabel(title);
    label->setObjectName(QStringLiteral("voucherTitle"));
    label->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600;"));
    top->addWidget(label, 1, Qt::AlignCenter);
    // Balances the back widget on the left, so that the title sits near the middle of the row and
    // not of the space left over.
    top->addSpacing(36);
    return top;
}

SmallBody smallBody(const QString& scrollName) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(scrollName);
    // Lets the body follow the width of the viewport; otherwise it would stay at its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(12, 0, 12, 12);
    column->setSpacing(10);
    // `body` has no parent yet and belongs to the caller until it is set into the scroll area.
    return {scroll, body, column};
}

QFrame* entryCard(const QString& name) {
    auto* card = new QFrame;
    card->setObjectName(name);
    card->setFrameShape(QFrame::StyledPanel);
    // The constructor installs the layout on the card, which owns it; callers reach it through
    // card->layout().
    new QVBoxLayout(card);
    return card;
}

QPushButton* entryPlusButton() {
    auto* plus = new IconPushButton(IconKind::add, QStringLiteral("Add"), 20);
    plus->setFramed();
    plus->setObjectName(QStringLiteral("addLineButton"));
    plus->setFixedSize(40, 34);
    return plus;
}

QWidget* linesHeadWithIcon(const QString& name, const QList<std::pair<QString, int>>& columns, int iconStretch) {
    QWidget* head = lineTableHeader(name, columns);
    auto* icon = new QLabel(head);
    icon->setObjectName(QStringLiteral("linesHeadIcon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(iconPixmap(IconKind::settings, inkColor(), 16, icon->devicePixelRatioF()));
    // The cast relies on lineTableHeader giving its widget a QHBoxLayout; another layout type
    // there would make this undefined. `iconStretch` has to match the stretch of the buttons'
    // column in the rows, or the head and rows drift apart.
    static_cast<QHBoxLayout*>(head->layout())->addWidget(icon, iconStretch);
    return head;
}

QLabel* smallTotal(const QString& styleSheet) {
    auto* total = new QLabel;
    total->setObjectName(QStringLiteral("voucherTotal"));
    total->setAlignment(Qt::AlignCenter);
    total->setStyleSheet(styleSheet);
    return total;
}

QHBoxLayout* smallButtons(QWidget* cancel, QWidget* save) {
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 4, 12, 12);
    // Equal stretches give the two buttons an equal claim on the width.
    buttons->addWidget(cancel, 1);
    buttons->addWidget(save, 1);
    return buttons;
}

QFrame* linesCard(const QString& name, QVBoxLayout* tiles) {
    auto* lines = new QFrame;
    lines->setObjectName(name);
    lines->setFrameShape(QFrame::StyledPanel);
    auto* lv = new QVBoxLayout(lines);
    auto* band = new QHBoxLayout;
    band->addWidget(boldLabel(QStringLiteral("Perticulars")), 1);
    band->addWidget(boldLabel(QStringLiteral("Amount")));
    lv->addLayout(band);
    // The card's layout takes ownership of `tiles`, which must not belong to another layout. The
    // caller can keep the pointer and refill it as lines change.
    lv->addLayout(tiles);
    return lines;
}

TapTile* lineTile(const QString& name, std::function<void()> onTap, const QString& account, const QString& accountName,
                  const QString& narration, QLabel* amount, QWidget* remove) {
    auto* tile = new TapTile(std::move(onTap));
    tile->setObjectName(name);
    auto* h = new QHBoxLayout(tile);
    h->setContentsMargins(4, 6, 4, 6);
    auto* texts = new QVBoxLayout;
    texts->addWidget(boldLabel(account, accountName));
    auto* note = new QLabel(narration);
    note->setStyleSheet(QStringLiteral("color: grey;"));
    texts->addWidget(note);
    // The texts take all spare width, which pushes the amount and the remove button to the right
    // edge.
    h->addLayout(texts, 1);
    h->addWidget(amount);
    h->addWidget(remove);
    return tile;
}

// This is a label and stores nothing; keeping the changes is up to the sheet that shows it.
QLabel* autosaveNote() {
    auto* note = new QLabel(QStringLiteral("*Changes will be autosaved"));
    note->setStyleSheet(QStringLiteral("color: #f08c00;"));
    return note;
}

}  // namespace kemora::vouchers_kit
