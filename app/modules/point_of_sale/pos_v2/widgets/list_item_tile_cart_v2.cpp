/*
 * Builds one cart row as a horizontal strip of labels and three small buttons, taking its texts
 * and callbacks from the options. The texts are read once, in the constructor, and the class has
 * no setter for them, so a changed line is shown by building a new tile. Button clicks run their
 * own callbacks, while a left click elsewhere on the row runs onTap.
 */
#include "app/modules/point_of_sale/pos_v2/widgets/list_item_tile_cart_v2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora::pos_v2 {

namespace {

// The button comes back without a parent; adding it to the tile's layout hands it over. NoFocus
// lets a tap leave the keyboard focus where it was.
QToolButton* v2TileButton(const QString& text, const char* name) {
    auto* b = new QToolButton;
    b->setText(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(28, 28);
    return b;
}

}  // namespace

V2cartListItemTile::V2cartListItemTile(V2cartListItemTileOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    // The object name counts from 0 and the visible number from 1: index 0 gives "cartLine_0" and
    // shows "1".
    setObjectName(QStringLiteral("cartLine_%1").arg(m_options.index));
    // A plain QWidget subclass does not draw a style sheet border without this attribute. The
    // selector below spells the namespace's "::" as "--", which Qt style sheets require.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("kemora--pos_v2--V2cartListItemTile { border-bottom: 1px solid palette(mid); }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    auto* number = new QLabel(QString::number(m_options.index + 1));
    number->setFixedWidth(22);
    row->addWidget(number);
    auto* nameBox = new QVBoxLayout;
    nameBox->setSpacing(0);
    auto* name = new QLabel(m_options.name);
    name->setObjectName(QStringLiteral("lineName"));
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("font-weight: 600;"));
    nameBox->addWidget(name);
    if (!m_options.purchaseCost.isEmpty()) {
        auto* cost = new QLabel(QStringLiteral("Cost: ") + m_options.purchaseCost);
        cost->setObjectName(QStringLiteral("purchaseCost"));
        cost->setStyleSheet(QStringLiteral("color: palette(dark);"));
        nameBox->addWidget(cost);
    }
    row->addLayout(nameBox, 3);
    m_minus = v2TileButton(QStringLiteral("−"), "minusButton");
    m_plus = v2TileButton(QStringLiteral("+"), "plusButton");
    auto* qty = new QLabel(m_options.quantity);
    qty->setObjectName(QStringLiteral("lineQuantity"));
    qty->setAlignment(Qt::AlignCenter);
    qty->setMinimumWidth(40);
    row->addWidget(m_minus);
    row->addWidget(qty);
    row->addWidget(m_plus);
    auto* price = new QLabel(m_options.unitPrice);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    price->setMinimumWidth(70);
    row->addWidget(price, 1);
    auto* total = new QLabel(m_options.subTotal);
    total->setObjectName(QStringLiteral("lineTotal"));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMinimumWidth(80);
    total->setStyleSheet(QStringLiteral("font-weight: 600;"));
    row->addWidget(total, 1);
    m_remove = v2TileButton(QStringLiteral("✕"), "removeButton");
    row->addWidget(m_remove);
    // Each click handler keeps its own copy of the callback. The check matters because calling an
    // empty std::function throws, and a callback may be left unset.
    auto hook = [this](QToolButton* b, const std::function<void()>& fn) {
        connect(b, &QToolButton::clicked, this, [fn] {
            if (fn) fn();
        });
    };
    hook(m_minus, m_options.onDecrement);
    hook(m_plus, m_options.onIncrement);
    hook(m_remove, m_options.onRemove);
}

void V2cartListItemTile::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the tile counts as a cancelled tap. The buttons take their own mouse
    // events, so pressing one does not also run onTap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_options.onTap) m_options.onTap();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kemora::pos_v2
