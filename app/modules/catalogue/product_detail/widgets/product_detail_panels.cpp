/*
 * Builds the picture area and the information cards of a product from the state in
 * ProductDetailController. The photo widget subscribes to the product and the current image index
 * and rebuilds itself when either changes; its buttons just set the index, and the redraw follows
 * from that. The card functions read the controller once and subscribe to nothing, so they have to
 * be called again to show changed data. They share one look through panelCard, panelText and
 * panelChip, and panelColumn decides which of the optional cards appear. The barcode is drawn
 * directly in its widget's paintEvent.
 */
#include "app/modules/catalogue/product_detail/widgets/product_detail_panels.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/platform/pdf/pdf_codes.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/network_image.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <cmath>

namespace kemora::product_detail {

namespace {

// QColor::fromRgba reads the number as alpha, red, green, blue, so the leading FF makes both
// colours fully opaque.
const QColor kPanelGreen = QColor::fromRgba(0xFF3BCF88);
const QColor kPanelRed = QColor::fromRgba(0xFFEB6363);

CustomText* panelText(const QString& t, double size = 12, int weight = 400,
                      std::optional<QColor> color = std::nullopt) {
    auto* label = new CustomText(t, {.size = size, .color = color, .weight = weight});
    return label;
}

// A missing value and an empty string are treated alike, so neither leaves a blank on a card.
QString naIfEmpty(const std::optional<QString>& v) {
    return v && !v->isEmpty() ? *v : QStringLiteral("N/A");
}

QFrame* rule() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    // The colour is written with HexArgb because it carries an alpha; the plain name() would drop
    // it and draw the line at full strength.
    line->setStyleSheet(QStringLiteral("color:%1;").arg(withOpacity(inkColor(), 0.12).name(QColor::HexArgb)));
    return line;
}

// A full-width card: the title, a divider, then the body.
QFrame* panelCard(const QString& name, const QString& title, QVBoxLayout** body) {
    // The layout handed back through `body` is the card's own, so whatever a caller adds to it
    // becomes a child of the card.
    auto* card = new QFrame;
    card->setObjectName(name);
    const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
    // The "#name" selector keeps the ground and the rounded corners on the card itself; without it
    // they would cascade to the widgets inside. The name therefore has to be a valid selector,
    // with no spaces.
    card->setStyleSheet(QStringLiteral("#%1{background:%2;border-radius:8px;}").arg(name, ground.name()));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(14, 12, 14, 12);
    // An empty title leaves out the divider as well. The stock and barcode cards rely on this to
    // lay out their own first row.
    if (!title.isEmpty()) {
        col->addWidget(panelText(title, 14, 600));
        col->addWidget(rule());
    }
    *body = col;
    return card;
}

QLabel* panelChip(const QString& text, const QColor& ground, const QColor& ink, bool bordered = false) {
    auto* l = new QLabel(text);
    // This is a default name; callers that need to tell their chips apart set another one
    // afterwards.
    l->setObjectName(QStringLiteral("panelChip"));
    l->setFont(appFont(11, 500));
    l->setStyleSheet(
        QStringLiteral("background:%1;color:%2;border-radius:4px;padding:3px 8px;%3")
            .arg(ground.name(QColor::HexArgb), ink.name(QColor::HexArgb),
                 bordered
                     ? QStringLiteral("border:1px solid %1;").arg(withOpacity(inkColor(), 0.25).name(QColor::HexArgb))
                     : QString()));
    return l;
}

// Chips three to a row: the wrapping row of the combo and tags panels.
QWidget* chipRows(const QList<QLabel*>& chips) {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Position i goes to row i / 3, column i % 3, so the fifth chip (i = 4) lands in row 1, column
    // 1.
    for (int i = 0; i < chips.size(); ++i) grid->addWidget(chips.at(i), i / 3, i % 3, Qt::AlignLeft);
    // Column 3 holds no chip. Its stretch takes the spare width, which keeps the chips packed to
    // the left.
    grid->setColumnStretch(3, 1);
    return box;
}

// Draws the icon in a centred square whose side is half the shorter edge: an area of 300 by 415
// gives a side of 150.
void paintProductPlaceholder(QPainter& p, const QRect& r) {
    QSvgRenderer svg(QStringLiteral(":/assets/svg/item_icon.svg"));
    const int side = std::min(r.width(), r.height()) / 2;
    svg.render(&p, QRectF(r.center().x() - side / 2.0, r.center().y() - side / 2.0, side, side));
}

}  // namespace

ProductPhotoWidget::ProductPhotoWidget(ProductDetailController* c, bool small, QWidget* parent)
    : QWidget(parent), m_c(c), m_small(small) {
    setObjectName(QStringLiteral("productPhoto"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    // A new product and a moved index both redraw the whole area. The direct call below fills it
    // the first time.
    c->product.subscribe(this, [this] { rebuild(); });
    c->currentImageIndex.subscribe(this, [this] { rebuild(); });
    rebuild();
}

// Lays the picture, the left strip and the badges into the same grid cell, so they overlap. The
// order in which they are added is their stacking order.
void ProductPhotoWidget::rebuild() {
    // The old content goes before the controller is tested, so a widget that has lost its
    // controller ends up empty and not showing stale pictures.
    retireFromLayout(m_column, m_content);
    if (!m_c) return;
    auto* box = new QWidget;
    m_content = box;
    m_column->addWidget(box);
    const QStringList images = m_c->product.value().images;
    const int count = int(images.size());
    // Brings the stored index into 0..count-1, even if it was set for a product with more
    // pictures: 7 with 3 pictures gives 1. The sign of % follows the left operand in C++, so count
    // is added before the second %: -1 with 5 pictures gives -1, then 4. With no pictures the
    // division is skipped.
    const int index = count ? ((m_c->currentImageIndex.value() % count) + count) % count : 0;
    auto* stack = new QGridLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    QPointer<ProductDetailController> c(m_c);
    // Wraps around at both ends: with 5 pictures, stepping on from index 4 asks for 5 and sets 0.
    // The captured count stays right because a change of product rebuilds the buttons along with
    // it.
    const auto show = [c, count](int at) {
        if (c && count) c->currentImageIndex.set(((at % count) + count) % count);
    };
    if (count == 0) {
        auto* placeholder = new NetworkImage(QString(), QSize(300, m_small ? 300 : 415), &paintProductPlaceholder);
        placeholder->setObjectName(QStringLiteral("photoPlaceholder"));
        placeholder->setFixedHeight(m_small ? 300 : 415);
        placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        stack->addWidget(placeholder, 0, 0);
    } else {
        auto* carousel = new QWidget;
        auto* col = new QVBoxLayout(carousel);
        col->setContentsMargins(0, 0, 0, 0);
        auto* pictureRow = new QHBoxLayout;
        auto* previous = new QPushButton;
        previous->setIcon(makeIcon(IconKind::chevronLeft, inkColor(), 20));
        previous->setToolTip(QStringLiteral("Previous picture"));
        previous->setObjectName(QStringLiteral("previousPhoto"));
        previous->setFlat(true);
        // The index is captured by value for this build. The rebuild that follows a tap creates
        // new buttons with the new index.
        QObject::connect(previous, &QPushButton::clicked, previous, [show, index] { show(index - 1); });
        auto* picture = new NetworkImage(images.at(index), QSize(400, m_small ? 300 : 360), &paintImagePlaceholder);
        picture->setObjectName(QStringLiteral("carouselPicture"));
        picture->setProperty("url", images.at(index));
        // The height is fixed while the width expands, so the bars below stay in place whatever
        // shape the picture has.
        picture->setFixedHeight(m_small ? 300 : 360);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* next = new QPushButton;
        next->setIcon(makeIcon(IconKind::chevronRight, inkColor(), 20));
        next->setToolTip(QStringLiteral("Next picture"));
        next->setObjectName(QStringLiteral("nextPhoto"));
        next->setFlat(true);
        QObject::connect(next, &QPushButton::clicked, next, [show, index] { show(index + 1); });
        pictureRow->addWidget(previous);
        pictureRow->addWidget(picture, 1);
        pictureRow->addWidget(next);
        col->addLayout(pictureRow);
        auto* bars = new QHBoxLayout;
        bars->addStretch(1);
        for (int i = 0; i < count; ++i) {
            auto* bar = new QPushButton;
            bar->setObjectName(QStringLiteral("indicator"));
            bar->setProperty("current", i == index);
            bar->setFixedSize(i == index ? 18 : 12, 5);
            bar->setStyleSheet(
                QStringLiteral("background:%1;border:none;border-radius:2px;")
                    .arg(i == index ? ThemeHelper::primaryColor().name() : QColor::fromRgba(0xFFBAB7B7).name()));
            QObject::connect(bar, &QPushButton::clicked, bar, [show, i] { show(i); });
            bars->addWidget(bar);
        }
        bars->addStretch(1);
        col->addLayout(bars);
        stack->addWidget(carousel, 0, 0);
    }
    // Top left: "Active" and the thumbnails; top right: the badges.
    auto* left = new QWidget;
    auto* leftCol = new QVBoxLayout(left);
    leftCol->setContentsMargins(4, 4, 4, 4);
    leftCol->addWidget(panelChip(QStringLiteral("Active"), withOpacity(kPanelGreen, 0.1), kPanelGreen), 0,
                       Qt::AlignLeft);
    for (int i = 0; i < count; ++i) {
        auto* thumb = new QPushButton;
        thumb->setObjectName(QStringLiteral("photoThumbnail"));
        thumb->setProperty("current", i == index);
        thumb->setFixedSize(41, 41);
        // The QPushButton selector keeps the border off the image placed inside the button.
        thumb->setStyleSheet(
            QStringLiteral("QPushButton{border:1px solid %1;border-radius:4px;background:transparent;}")
                .arg(i == index ? ThemeHelper::primaryColor().name()
                                : getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
        // Margins of 2 on each side of the 41 pixel button leave exactly the 37 by 37 the image
        // asks for.
        auto* inner = new QVBoxLayout(thumb);
        inner->setContentsMargins(2, 2, 2, 2);
        auto* image = new NetworkImage(images.at(i), QSize(37, 37), &paintImagePlaceholder);
        // The image covers the inside of the button and would otherwise be the widget under the
        // mouse; this lets the click reach the button.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(image);
        QObject::connect(thumb, &QPushButton::clicked, thumb, [show, i] { show(i); });
        leftCol->addWidget(thumb);
        // Tested after the thumbnail is added, so index 5 is still shown.
        if (i >= 5) break;  // the strip holds six; the bars reach the rest
    }
    leftCol->addStretch(1);
    // Added after the picture, so it lies on top of it. The alignment keeps the strip at its own
    // size in the corner, where without it the widget would stretch over the whole cell.
    stack->addWidget(left, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* right = new QWidget;
    auto* rightCol = new QVBoxLayout(right);
    rightCol->setContentsMargins(4, 4, 4, 4);
    const QColor badgeGround =
        getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.1) : ThemeHelper::getDarkThemeColor(4);
    for (const QString& badge : m_c->product.value().badges) {
        auto* chip = panelChip(badge, badgeGround, inkColor());
        chip->setObjectName(QStringLiteral("badgeChip"));
        rightCol->addWidget(chip, 0, Qt::AlignRight);
    }
    rightCol->addStretch(1);
    stack->addWidget(right, 0, 0, Qt::AlignTop | Qt::AlignRight);
}

BarcodeStrip::BarcodeStrip(const QString& sku, QWidget* parent) : QWidget(parent), m_sku(sku) {
    setObjectName(QStringLiteral("barcodeStrip"));
    setMinimumHeight(55);
    // The widget has no layout and sets no size hint, so under the Fixed policy the minimum height
    // of 55 becomes its height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BarcodeStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The ground is white in both themes, because dark bars need a light ground to be read.
    p.fillRect(rect(), Qt::white);
    auto code = pdf::Barcode::create(pdf::Symbology::Code128, m_sku, 100, 35);
    // A SKU that gives no element or no modules leaves just the white strip. The test also keeps
    // the division below from dividing by zero.
    if (!code.element || code.element->modules().width() <= 0) return;
    // Whole pixels per module keep every bar sharp enough to read back.
    const int modules = code.element->modules().width();
    // Integer division rounds down to whole pixels, and the 20 taken off leaves room at the sides.
    // At a width of 400 with 150 modules, 380 / 150 gives 2 pixels each and a code 300 wide. The
    // result is held at 1 or more, so the size cannot become zero.
    const int perModule = std::max(1, (width() - 20) / modules);
    const QSizeF size(perModule * modules, 35);
    // Layout has to come before paint. The tight constraint imposes the size worked out above in
    // place of the 100 by 35 given at creation.
    code.element->layout(pdf::Constraints::tight(size));
    pdf::PaintContext ctx{&p};
    // Flooring puts the origin on a whole pixel: a strip 401 wide with a 300 wide code starts at
    // 50, not 50.5, which would blur the edges of the bars.
    code.element->paint(ctx, QPointF(std::floor((width() - size.width()) / 2), std::floor((height() - 35) / 2.0)));
}

// The small form gives each item one row, label left and value right. The other form sets two
// items side by side with the label above the value. Both draw from the same list, so an item
// added there appears in both.
QWidget* productInfoWdiget(ProductDetailController* c, bool small) {
    const ProductModel& p = c->product.value();
    const ProductInfo& info = c->productInfo.value();
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("productDetailsPanel"), QStringLiteral("Product details"), &body);
    // Just the exact text "Exclusive" gives "Exc"; a missing or different tax type reads as "Inc".
    const bool exclusive = p.salePriceTaxType.value_or(QString()) == QLatin1String("Exclusive");
    const QString saleLabel = QStringLiteral("Sale Price (") +
                              (exclusive ? QStringLiteral("Exc") : QStringLiteral("Inc")) +
                              (small ? QStringLiteral(")") : QStringLiteral(") : "));
    // Generic, so one lambda serves category, brand, unit and tax scheme whatever their types. A
    // missing record and a record with an empty name both give "N/A".
    const auto named = [](const auto& box) { return box ? naIfEmpty(box->name) : QStringLiteral("N/A"); };
    const QList<std::pair<QString, QString>> items{
        {small ? QStringLiteral("Mrp (Inc) ") : QStringLiteral("Mrp (Inc) : "),
         info.mrpText.value_or(QStringLiteral("0.00"))},
        {saleLabel, info.salePriceText.value_or(QStringLiteral("0.00"))},
        {small ? QStringLiteral("Purchase Price (Exc)") : QStringLiteral("Purchase Price (Exc) : "),
         info.purchasePriceText.value_or(QStringLiteral("0.00"))},
        {small ? QStringLiteral("Category") : QStringLiteral("Category : "), named(p.category)},
        {small ? QStringLiteral("Brand") : QStringLiteral("Brand : "), named(p.brand)},
        {small ? QStringLiteral("Unit") : QStringLiteral("Unit : "), named(p.unit)},
        {small ? QStringLiteral("HSN/SAC") : QStringLiteral("HSN/SAC : "), naIfEmpty(p.taxId)},
        {small ? QStringLiteral("Tax Scheme") : QStringLiteral("Tax Scheme : "), named(p.taxScheme)},
        {small ? QStringLiteral("Price Type") : QStringLiteral("Price Type: "), naIfEmpty(p.salePriceTaxType)},
        {small ? QStringLiteral("Sku") : QStringLiteral("Sku: "), naIfEmpty(p.sku)}};
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(6);
    for (int i = 0; i < items.size(); ++i) {
        auto* value = panelText(items.at(i).second, 12, 500);
        // The label is cut at the first colon, then at the first bracket, and trimmed, so the name
        // is the same in both forms: "Mrp (Inc) : " and "Mrp (Inc) " both give "detail:Mrp".
        value->setObjectName(
            QStringLiteral("detail:") +
            items.at(i).first.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('('), 0, 0).trimmed());
        if (small) {
            // Item i sits on row 2i and its divider on row 2i + 1 across both columns; the last
            // item gets no divider.
            grid->addWidget(panelText(items.at(i).first, 12), i * 2, 0);
            grid->addWidget(value, i * 2, 1, Qt::AlignRight);
            if (i + 1 < items.size()) grid->addWidget(rule(), i * 2 + 1, 0, 1, 2);
        } else {
            // Each pair of items takes three rows: label, value, divider. Item 5 has its label in
            // row 6, column 1, its value in row 7 and its divider in row 8.
            const int row = (i / 2) * 3, column = i % 2;
            grid->addWidget(panelText(items.at(i).first, 11, 400, QColor(Qt::gray)), row, column);
            grid->addWidget(value, row + 1, column);
            // The ten items form five pairs, and items 8 and 9 are the last one, which has no
            // divider. This bound has to change with the length of the list.
            if (i < 8) grid->addWidget(rule(), row + 2, column);
        }
    }
    body->addLayout(grid);
    return card;
}

QWidget* stockBlock(ProductDetailController* c, bool small) {
    const ProductModel& p = c->product.value();
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("stockBlock"), QString(), &body);
    // Appends a row to the card at the moment of the call, so the order of the calls is the order
    // on screen.
    const auto pair = [&](const QString& label, QWidget* value) {
        auto* row = new QHBoxLayout;
        row->addWidget(panelText(label, 12), 1);
        row->addWidget(value);
        body->addLayout(row);
    };
    auto* method = panelText(p.stockManagementMethod.value_or(QStringLiteral("Normal")), 12, 500);
    method->setObjectName(QStringLiteral("managementMode"));
    pair(QStringLiteral("Management Mode"), method);
    // An opening stock that was not recorded reads "N/A", while a recorded zero reads "0.00".
    auto* opening =
        panelText(p.openingStock ? QString::number(*p.openingStock, 'f', 2) : QStringLiteral("N/A"), 12, 500);
    opening->setObjectName(QStringLiteral("openStock"));
    pair(QStringLiteral("Open Stock"), opening);
    // In the larger form the stretch pushes the last row to the bottom when the card is made
    // taller than its content; the small form uses a fixed gap.
    if (small)
        body->addSpacing(12);
    else
        body->addStretch(1);
    body->addWidget(rule());
    // An unset flag counts as not managed and shows the red "OFF".
    const bool managed = p.isStockManaged.value_or(false);
    auto* badge =
        panelChip(managed ? QStringLiteral("ON") : QStringLiteral("OFF"), managed ? kPanelGreen : kPanelRed, Qt::white);
    badge->setObjectName(QStringLiteral("stockManagedBadge"));
    pair(QStringLiteral("Stock Managed"), badge);
    return card;
}

QWidget* barcodeSkuWidget(ProductDetailController* c) {
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("barcodePanel"), QString(), &body);
    auto* header = new QHBoxLayout;
    header->addWidget(panelText(QStringLiteral("Barcode"), 14, 600), 1);
    // The print button can outlive the controller, so its callback goes through a guarded pointer.
    QPointer<ProductDetailController> self(c);
    auto* print = new RoundedIconButtonMobile(IconKind::document, ThemeHelper::primaryColor(), Qt::white, [self] {
        if (self) self->labelPrintHandler();
    });
    print->setObjectName(QStringLiteral("barcodePrintButton"));
    header->addWidget(print);
    body->addLayout(header);
    body->addWidget(new BarcodeStrip(c->product.value().sku.value_or(QString())));
    return card;
}

QWidget* additionalInfoWidget(ProductDetailController* c) {
    const ProductModel& p = c->product.value();
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("additionalInfoPanel"), QStringLiteral("Additional Info"), &body);
    // The flags stay optional in this list; one that is unset is shown further down as a switch
    // that is off.
    const QList<std::pair<QString, std::optional<bool>>> flags{{QStringLiteral("Stock Managed"), p.isStockManaged},
                                                               {QStringLiteral("Fixed Price"), p.isPriceFixed},
                                                               {QStringLiteral("Digital Menu"), p.isDigitalMenu},
                                                               {QStringLiteral("Variation"), p.isVariable},
                                                               {QStringLiteral("Combo"), p.isCombo},
                                                               {QStringLiteral("Active"), p.isEnabled},
                                                               {QStringLiteral("Featured"), p.isFeatured},
                                                               {QStringLiteral("Pos Hidden"), p.isPosHidden}};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    for (int i = 0; i < flags.size(); ++i) {
        // buildDetailItem: the label, and the flag on a switch whose taps change nothing.
        auto* item = new QHBoxLayout;
        item->addWidget(panelText(flags.at(i).first, 12), 1);
        auto* toggle = new CustomSwitch(flags.at(i).second.value_or(false), nullptr);
        toggle->setObjectName(QStringLiteral("flag:") + flags.at(i).first);
        item->addWidget(toggle);
        // Two items to a row, filled left to right: item 3 goes to row 1, column 1.
        grid->addLayout(item, i / 2, i % 2);
    }
    body->addLayout(grid);
    return card;
}

QWidget* variationInfoWidget(ProductDetailController* c) {
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("variationPanel"), QStringLiteral("Variation"), &body);
    // value_or returns the list by value, and the loop keeps that copy alive until it ends. A
    // missing list gives no rows.
    for (const VariationModel& v : c->product.value().variations.value_or(QList<VariationModel>())) {
        body->addWidget(panelText(v.name.value_or(QString()) + QStringLiteral(" :"), 12, 600));
        QString values;
        const QStringList items = v.itemLines;
        for (const QString& item : items)
            values += (item.isEmpty() ? QStringLiteral("Dynamic") : item) + QStringLiteral(", ");
        // A variation without any lines reads "Dynamic", the same word that replaces an empty line
        // in the loop above.
        if (items.isEmpty()) values = QStringLiteral("Dynamic");
        auto* line = new QLabel(values);
        line->setObjectName(QStringLiteral("variationValues"));
        // Wrapping lets a long list of values run on to more lines instead of widening the card.
        line->setWordWrap(true);
        line->setFont(appFont(12));
        body->addWidget(line);
    }
    return card;
}

QWidget* comboInfoWidget(ProductDetailController* c) {
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("comboPanel"), QStringLiteral("Combo"), &body);
    QList<QLabel*> chips;
    for (const product_model::ComboLine& l : c->product.value().comboLines) {
        // These chips have a transparent ground, so the border is what outlines them. A missing
        // quantity is passed on as 0.
        auto* chip = panelChip(
            shortestDecimalText(l.quantity.value_or(0)) + QStringLiteral(" x ") + l.productName.value_or(QString()),
            Qt::transparent, inkColor(), true);
        chip->setObjectName(QStringLiteral("comboChip"));
        chips << chip;
    }
    body->addWidget(chipRows(chips));
    return card;
}

QWidget* tagInfoWidget(ProductDetailController* c) {
    QVBoxLayout* body = nullptr;
    QFrame* card = panelCard(QStringLiteral("tagsPanel"), QStringLiteral("Tags"), &body);
    // The light theme's ground is the primary colour at a tenth of its strength. That works
    // because panelChip writes colours with their alpha.
    const QColor ground =
        getThemeStatus() ? withOpacity(ThemeHelper::primaryColor(), 0.1) : ThemeHelper::getDarkThemeColor(3);
    QList<QLabel*> chips;
    for (const QString& tag : c->product.value().tags) {
        auto* chip = panelChip(tag, ground, inkColor());
        chip->setObjectName(QStringLiteral("tagChip"));
        chips << chip;
    }
    body->addWidget(chipRows(chips));
    return card;
}

// The first card is added for every product, and the others depend on the data. Variation follows
// the isVariable flag, so a variable product without variations still gets the titled card. Combo
// follows the lines themselves and not the isCombo flag.
QWidget* panelColumn(ProductDetailController* c) {
    const ProductModel& p = c->product.value();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("panelColumn"));
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(15);
    col->addWidget(additionalInfoWidget(c));
    if (p.isVariable.value_or(false)) col->addWidget(variationInfoWidget(c));
    if (!p.comboLines.isEmpty()) col->addWidget(comboInfoWidget(c));
    if (!p.tags.isEmpty()) col->addWidget(tagInfoWidget(c));
    // Takes up the spare height, so the cards keep their own heights at the top when the column is
    // taller than they are.
    col->addStretch(1);
    return box;
}

}  // namespace kemora::product_detail
