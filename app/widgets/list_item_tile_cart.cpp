/*
 * Lays out one cart line and turns input on it into the caller's callbacks. The options are kept
 * whole in the tile and read again when a button, the quantity field or a tap fires, so an unset
 * callback simply does nothing. The tile never changes the quantity itself: plus and minus only
 * report, and the caller's text controller carries the number.
 */
#include "app/widgets/list_item_tile_cart.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora {

namespace {

// A bordered square button with an icon on a pale ground of the icon's colour.
QToolButton* cartTileStepButton(IconKind icon, const QColor& color, const QString& name) {
    // The button has no parent yet; adding it to the tile's layout gives it one.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(makeIcon(icon, color, 18));
    button->setFixedSize(32, 32);
    button->setCursor(Qt::PointingHandCursor);
    // A click on a step button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    QColor ground = color;
    ground.setAlphaF(0.12);
    QColor border = color;
    border.setAlphaF(0.45);
    // `HexArgb` keeps the alpha in the colour text; the default name format would drop it and
    // paint both solid.
    button->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 5px; }")
                              .arg(ground.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    return button;
}

}  // namespace

CartListItemTile::CartListItemTile(CartListItemTileOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("cartListItemTile"));
    setCursor(Qt::PointingHandCursor);
    // The tile may shrink but never grows past its hint, so spare height in a list does not
    // stretch the lines.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(6);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    CustomTextOptions titleStyle;
    titleStyle.size = 14;
    titleStyle.weight = 500;
    titleStyle.maxLines = 3;  // a longer name ends in an ellipsis on the third line
    m_title = new CustomText(m_options.title, titleStyle);
    m_title->setObjectName(QStringLiteral("cartTileTitle"));
    auto* subtitle = new CustomText(m_options.subtitle);
    subtitle->setObjectName(QStringLiteral("cartTileSubtitle"));
    texts->addWidget(m_title);
    texts->addWidget(subtitle);
    texts->addStretch(1);
    row->addLayout(texts, 1);

    m_minus = cartTileStepButton(IconKind::minusCircle, QColor(0xF5, 0x7C, 0x00), QStringLiteral("cartTileMinus"));
    InputFieldOptions field;
    field.controller = m_options.quantityController;
    field.keyboardType = InputKind::decimal;
    field.required = false;
    field.autoSelectValueOnFocus = true;
    // An emptied field is not reported, so clearing "5" to type "12" gives no callback for the
    // empty moment between.
    field.onChanged = [this](const QString& text) {
        if (!text.isEmpty() && m_options.onQuantityChanged) m_options.onQuantityChanged();
    };
    m_quantity = new CustomInputFormField(field);
    m_quantity->setObjectName(QStringLiteral("cartTileQuantity"));
    m_quantity->setFixedWidth(50);
    m_plus = cartTileStepButton(IconKind::add, ThemeHelper::primaryColor(), QStringLiteral("cartTilePlus"));
    connect(m_minus, &QToolButton::clicked, this, [this] {
        if (m_options.onDecrement) m_options.onDecrement();
    });
    connect(m_plus, &QToolButton::clicked, this, [this] {
        if (m_options.onIncrement) m_options.onIncrement();
    });
    row->addWidget(m_minus, 0, Qt::AlignVCenter);
    row->addWidget(m_quantity, 0, Qt::AlignVCenter);
    row->addWidget(m_plus, 0, Qt::AlignVCenter);
}

void CartListItemTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.12);
    p.setPen(line);
    // Neighbours share one line: each tile draws its bottom edge, only the first its top edge.
    if (drawsTopLine()) p.drawLine(0, 0, width(), 0);
    // The last pixel row is `height() - 1`: a tile 60 high draws at 59, and the first tile also at
    // 0.
    p.drawLine(0, height() - 1, width(), height() - 1);
}

void CartListItemTile::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the tile and released outside is no tap. The base call after it still
    // uses the tile, so `onTap` must not delete it directly.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_options.onTap)
        m_options.onTap();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kemora
