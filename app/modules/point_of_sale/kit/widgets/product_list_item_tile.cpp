/*
 * Builds one product card from labels and a picture or icon, and paints a rounded frame behind
 * them. The constructor reads the product, the settings and the session once and keeps none of
 * them, so a changed price, stock or currency needs a new tile. The static helpers settle the
 * texts and the choice of picture without touching a widget.
 */
#include "app/modules/point_of_sale/kit/widgets/product_list_item_tile.h"

#include "app/helpers/settings_helper.h"
#include "app/session/session_state.h"
#include "app/widgets/network_image.h"
#include "app/widgets/widget_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace kemora::point_of_sale_kit {

std::optional<QString> ProductListItemTile::priceText(const ProductModel& product, const QString& symbol,
                                                      bool mrpAsMain) {
    const QList<ProductVariationModel> batches = product.variationLines.value_or(QList<ProductVariationModel>{});
    if (batches.isEmpty()) return std::nullopt;
    // Only the first batch counts, and neither price stands in for the other: with `mrpAsMain` and
    // no MRP the result is the bare symbol, even if a sale price is set.
    const std::optional<double> price = mrpAsMain ? batches.first().mrpInc : batches.first().salePriceInc;
    return price ? symbol + QString::number(*price, 'f', 2) : symbol;
}

QString ProductListItemTile::stockText(const ProductModel& product) {
    if (!product.isStockManaged.value_or(false)) return {};
    // A managed product with no stock figure counts as 0 and reads "0.0".
    const double stock = product.inStock.value_or(0);
    // The shortest decimal form that still shows a point: 12 reads "12.0".
    QString number = QString::number(stock, 'g', 15);
    // 12.5 already has its point and stays; 1e+15 is left alone too, since ".0" after an exponent
    // would spoil the number.
    if (!number.contains('.') && !number.contains('e')) number += QStringLiteral(".0");
    return number + QLatin1Char(' ') + (product.unit ? product.unit->shortName.value_or(QString()) : QString());
}

bool ProductListItemTile::showsPicture(const ProductModel& product, bool showPosImage) {
    return showPosImage && !product.images.isEmpty();
}

ProductListItemTile::ProductListItemTile(const ProductModel& product, QWidget* parent) : QWidget(parent) {
    setObjectName("productListItemTile");
    const SessionState* s = SessionState::current();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    auto placeholder = [](QPainter& p, const QRect& r) {
        const int side = std::min(r.height(), 50);
        p.drawPixmap(QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side),
                     iconPixmap(IconKind::box, QColor(0x9a, 0x9a, 0x9a), side));
    };
    if (showsPicture(product, SettingsHelper::showProductImage())) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // 4 % of the screen height, at least 24: 1080 gives 43 and so an 86 x 43 picture, 500
        // gives 20 and is raised to 24. Without a screen it is 30.
        const int high = std::max(24, screen ? screen->size().height() * 4 / 100 : 30);
        auto* picture = new NetworkImage(product.images.first(), QSize(high * 2, high), placeholder);
        picture->setObjectName("tilePicture");
        column->addWidget(picture, 0, Qt::AlignHCenter);
    } else {
        auto* icon = new QLabel;
        icon->setObjectName("tilePlaceholder");
        icon->setPixmap(iconPixmap(IconKind::box, QColor(0x9a, 0x9a, 0x9a), 50));
        icon->setAlignment(Qt::AlignCenter);
        column->addWidget(icon);
    }
    auto* name = new QLabel(product.name.value_or(QString()));
    name->setObjectName("tileName");
    name->setAlignment(Qt::AlignCenter);
    name->setWordWrap(true);
    // Room for two lines; the rest of a longer name is cut off.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(name);
    const QString symbol = s ? s->currency().symbol.value_or(QStringLiteral("₹")) : QStringLiteral("₹");
    // No batches means no price label at all, while a missing price still shows the symbol.
    // Without a session the sale price is used.
    if (const std::optional<QString> price = priceText(product, symbol, s && s->isMrpAsMainPrice.value())) {
        auto* priceLabel = new QLabel(*price);
        priceLabel->setObjectName("tilePrice");
        priceLabel->setAlignment(Qt::AlignCenter);
        priceLabel->setStyleSheet("font-weight: 600;");
        column->addWidget(priceLabel);
    }
    auto* stock = new QLabel(stockText(product));
    stock->setObjectName("tileStock");
    stock->setAlignment(Qt::AlignCenter);
    stock->setWordWrap(true);
    column->addWidget(stock);
}

void ProductListItemTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Half a pixel inwards keeps the 1 wide outline wholly inside the widget; on the edge itself
    // its outer half would be cut off.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(card, palette().base());
    p.setPen(QPen(palette().mid().color(), 1));
    p.drawPath(card);
}

}  // namespace kemora::point_of_sale_kit
