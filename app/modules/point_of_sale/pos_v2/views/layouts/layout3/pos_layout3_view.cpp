/*
 * Builds the bill, category, search and camera pages of a touch point of sale around one shared
 * PosV2Controller, which holds the cart, the customer, the discount and the busy flag. A page
 * makes its widgets once in its constructor, then subscribes to the controller's triggers and
 * refills the parts that depend on them. Taps and scans call the controller, and their effect
 * comes back through those triggers. The bill page gets the controller from its caller, while the
 * pages pushed on the navigator look it up in the registry. Cart lines on the bill and camera
 * pages share one tile builder and one signature function, which must agree with each other.
 */
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout3/pos_layout3_view.h"

#include "app/widgets/retire_widget.h"
#include "app/widgets/tile_sync.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/layouts/layout2/widgets/product_card.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_fields.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/dialogue.h"
#include "app/widgets/leave_guard.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/steppers.h"
#include "app/widgets/text_binding.h"
#include "app/widgets/widget_style.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace kemora::pos_v2 {

namespace {

// Kept as text because it goes both into style sheets and into QColor.
constexpr auto kL3Primary = "#1565c0";

// An unfilled button gets no style here, so the caller sets its own. The button has no parent
// until a layout takes it over.
QPushButton* l3Button(const QString& text, const char* name, bool filled = false) {
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    // A tap must not pull the keyboard focus out of a field being edited, such as the discount or
    // the search text.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(36);
    if (filled)
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; "
                                        "padding: 4px 12px; font-weight: 600; }")
                             .arg(QLatin1String(kL3Primary)));
    return b;
}

// Read at the moment of the call: a pixmap already drawn in this colour keeps it when the palette
// changes, until its widget is built again.
QColor l3Ink() {
    return QApplication::palette().color(QPalette::WindowText);
}

// An icon before a text on a button.
void l3Icon(QPushButton* b, const QIcon& icon, int size = 20) {
    b->setIcon(icon);
    b->setIconSize(QSize(size, size));
}

// A heading: its icon, then the text.
QWidget* l3Heading(IconKind icon, QLabel* text) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* mark = new QLabel;
    mark->setPixmap(makeIcon(icon, l3Ink(), 20).pixmap(20, 20));
    row->addWidget(mark);
    row->addWidget(text);
    // As wide as its icon and text: the row it stands in places it.
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return box;
}

void l3Back() {
    if (Navigator* nav = Navigator::instance()) nav->back();
}

// "Continue" of the adding pages (categories, camera): back to the bill.
QPushButton* l3ContinueButton(QWidget* page) {
    auto* next = l3Button(QStringLiteral("Continue"), "continueButton", true);
    // The forward arrow after the text.
    l3Icon(next, makeIcon(IconKind::arrowRight, Qt::white, 18), 18);
    // A push button puts its icon in front of its text in reading direction, so the mirrored
    // direction moves the arrow to the right end.
    next->setLayoutDirection(Qt::RightToLeft);
    QObject::connect(next, &QPushButton::clicked, page, l3Back);
    return next;
}

// The top row of the layout's own pages: a back button, then whatever the page adds to the row.
QHBoxLayout* l3TopBar(QWidget* page, const QMargins& margins, std::function<void()> onBack = &l3Back) {
    // The returned layout has no parent, and neither has the back button until the caller adds the
    // row to the page's own layout. The bill page passes guardedBack and the search page a step
    // that also refreshes the totals; the other pages keep the plain step back.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(margins);
    auto* back =
        posIconPushButton(makeIcon(IconKind::chevronLeft, l3Ink(), 22), "backButton", QStringLiteral("Back"), 40, 22);
    QObject::connect(back, &QPushButton::clicked, page, std::move(onBack));
    bar->addWidget(back);
    return bar;
}

// Hands back two things: the section, which the caller adds to its column, and through `body` the
// layout to fill. The bill page reuses one pointer for its sections, so a section must be filled
// before the next call moves the pointer on. The name is also the style selector, which keeps the
// background off the child widgets.
QWidget* l3Section(QVBoxLayout** body, const char* name) {
    auto* section = new QWidget;
    section->setObjectName(QString::fromLatin1(name));
    section->setAttribute(Qt::WA_StyledBackground);
    section->setStyleSheet(QStringLiteral("#%1 { background: palette(base); }").arg(QLatin1String(name)));
    *body = new QVBoxLayout(section);
    (*body)->setContentsMargins(12, 10, 12, 10);
    return section;
}

// The two ways of adding on the bill page: the camera and the stock pages.
QWidget* l3AddTiles(std::function<void()> scan, std::function<void()> stock) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("addTiles"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    // The icon over its text.
    auto tile = [](const QIcon& icon, const QString& text, const char* name, std::function<void()> action) {
        auto* b = new QPushButton;
        // The button has no text of its own, only labels lying on it, so this is what a screen
        // reader can say.
        b->setAccessibleName(text);
        auto* stack = new QVBoxLayout(b);
        stack->setContentsMargins(6, 10, 6, 10);
        stack->setSpacing(6);
        auto* picture = new QLabel;
        picture->setObjectName(QStringLiteral("tileIcon"));
        picture->setPixmap(icon.pixmap(28, 28));
        auto* caption = new QLabel(text);
        caption->setObjectName(QStringLiteral("tileText"));
        caption->setStyleSheet(QStringLiteral("font-weight: 500; background: transparent;"));
        for (QLabel* l : {picture, caption}) {
            l->setAlignment(Qt::AlignCenter);
            // The labels cover most of the button; letting the mouse through makes presses and
            // hovering land on the button itself.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            stack->addWidget(l);
        }
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        // A push button's size hint counts its own text and icon, not a layout inside it, so the
        // room must be asked for. Margins of 10 and 10, the icon's 28 and the gap of 6 make 54,
        // which leaves 26 of the 80 for the caption.
        b->setMinimumHeight(80);
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: none; border-radius: 8px; font-weight: 500; }")
                .arg(posPale(QStringLiteral("#eceff1"))));
        QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
        return b;
    };
    h->addWidget(tile(posGlyphIcon(PosGlyph::scan, QColor(kL3Primary), 28), QStringLiteral("Scan to add"), "scanToAdd",
                      std::move(scan)),
                 1);
    h->addWidget(tile(makeIcon(IconKind::box, QColor(kL3Primary), 28), QStringLiteral("Add from stock"), "addFromStock",
                      std::move(stock)),
                 1);
    return row;
}

// "Total(3): ₹250.00" of the category page: quantity with no decimals, total with two.
QString l3QuantityTotal(const PosV2Controller* c) {
    // The number is the summed quantity, rounded half away from zero: 2.5 reads "Total(3)". The
    // bill and camera pages show the number of cart lines in the same place and follow the
    // controller's decimalPlaces, so the texts can differ for the same cart.
    return QStringLiteral("Total(") + posFixed(c->cart.qtyTotal(), 0) + QStringLiteral("): ") +
           sessionCurrencySymbol() + posFixed(c->grandTotal(), 2);
}

}  // namespace

// Without a navigator nothing happens. The task of the push is not awaited, because the page hands
// back no result: what is scanned there goes straight into the controller's cart.
void openScanView() {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->push([] { return new ScanView; });
        Q_UNUSED(task);
    }
}

void openProductCategoryViewL3() {
    if (Navigator* nav = Navigator::instance()) {
        auto task = nav->push([] { return new Posv2ProductCategoryViewL3; });
        Q_UNUSED(task);
    }
}

// The forms are passed as functions that build them and all get the same controller. The bill
// therefore lives outside the view, while what only a view holds, such as the opened discount box,
// starts afresh in a newly built one.
PosLayout3View::PosLayout3View(PosV2Controller* c, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posLayout3View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget([c] { return new PosLayout3LargeScreenView(c, 4); },
                                           [c] { return new PosLayout3LargeScreenView(c, 3); },
                                           [c] { return new PosLayout3SmallScreenView(c); }));
}

// ---- the bill page ----

std::pair<QString, QString> PosLayout3SmallScreenView::billNumberAndDate(const PosV2Controller* c) {
    // An edited sale shows its own number and date, and a missing value gives an empty text rather
    // than a made-up one. A new bill shows "(auto)" and the current day, taken from timing::now()
    // and not from the sale.
    if (c->isEditingSale.value()) {
        const QDateTime at = c->sale.saleDate.value_or(QDateTime());
        return {c->sale.invoiceNo.value_or(QString()),
                at.isValid() ? at.toString(QStringLiteral("dd MMM yyyy")) : QString()};
    }
    return {QStringLiteral("(auto)"), timing::now().toString(QStringLiteral("dd MMM yyyy"))};
}

// The frame made here stays for the life of the view. Two layouts in it are refilled later:
// m_customer by rebuildCustomer() and m_products by rebuildProducts(), which also writes m_count
// and m_addMore. Both are first called at the very end, because they need those members to exist.
PosLayout3SmallScreenView::PosLayout3SmallScreenView(PosV2Controller* c, QWidget* parent) : QWidget(parent), m_c(c) {
    setObjectName(QStringLiteral("posLayout3SmallScreenView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = l3TopBar(this, QMargins(8, 6, 8, 6), guardedBack);
    auto* title = new QLabel(c->isEditingSale.value() ? QStringLiteral("Edit Bill") : QStringLiteral("New Bill"));
    title->setObjectName(QStringLiteral("smallTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    bar->addWidget(title, 1);
    bar->addWidget(posOrderModeSwitch(c, true));
    root->addLayout(bar);

    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("billHeader"));
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins(12, 4, 12, 6);
    // Read once while building: the two labels, like the title above, do not follow a later change
    // of the sale.
    const auto [number, date] = billNumberAndDate(c);
    auto* noCaption = new QLabel(QStringLiteral("Bill No"));
    auto* dateCaption = new QLabel(QStringLiteral("Date"));
    for (QLabel* l : {noCaption, dateCaption}) l->setStyleSheet(QStringLiteral("font-weight: 600;"));
    auto* noValue = new QLabel(number);
    noValue->setObjectName(QStringLiteral("billNumber"));
    auto* dateValue = new QLabel(date);
    dateValue->setObjectName(QStringLiteral("billDate"));
    for (QLabel* l : {noValue, dateValue})
        l->setStyleSheet(QStringLiteral("font-size: 14px; color: grey; font-weight: 600;"));
    grid->addWidget(noCaption, 0, 0);
    grid->addWidget(dateCaption, 0, 1, Qt::AlignRight);
    grid->addWidget(noValue, 1, 0);
    grid->addWidget(dateValue, 1, 1, Qt::AlignRight);
    root->addWidget(strip);

    auto* column = new QWidget;
    auto* sections = new QVBoxLayout(column);
    sections->setContentsMargins(0, 5, 0, 5);
    sections->setSpacing(5);
    // Customer.
    QVBoxLayout* body = nullptr;
    sections->addWidget(l3Section(&body, "customerSection"));
    auto* customerHeading = new QLabel(QStringLiteral("Customer details"));
    customerHeading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
    body->addWidget(l3Heading(IconKind::user, customerHeading), 0, Qt::AlignLeft);
    m_customer = new QVBoxLayout;
    body->addLayout(m_customer);
    // Products.
    sections->addWidget(l3Section(&body, "productsSection"));
    auto* head = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Products"));
    heading->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
    head->addWidget(l3Heading(IconKind::box, heading));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("productsCount"));
    head->addWidget(m_count);
    head->addStretch(1);
    auto* addMore = l3Button(QStringLiteral("Add more"), "addMoreButton");
    l3Icon(addMore, makeIcon(IconKind::add, QColor(kL3Primary), 20));
    addMore->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 8px; padding: 2px 10px; }")
            .arg(QLatin1String(kL3Primary)));
    connect(addMore, &QPushButton::clicked, this, [] {
        customBottomSheetMobile([] {
            // The camera opens over the sheet; the stock pages replace it.
            return QList<QWidget*>{l3AddTiles(openScanView, [] {
                // The sheet has to close before the push. In the other order the step back would
                // take away the page that was just opened.
                l3Back();
                openProductCategoryViewL3();
            })};
        });
    });
    m_addMore = addMore;
    head->addWidget(addMore);
    body->addLayout(head);
    m_products = new QVBoxLayout;
    m_products->setSpacing(0);
    body->addLayout(m_products);
    // Discount: collapsed at first.
    sections->addWidget(l3Section(&body, "discountSection"));
    auto* toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("discountToggle"));
    toggle->setText(QStringLiteral("Discount"));
    toggle->setIcon(posGlyphIcon(PosGlyph::discount, l3Ink(), 20));
    toggle->setIconSize(QSize(20, 20));
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setCheckable(true);
    toggle->setStyleSheet(QStringLiteral("QToolButton { border: none; font-size: 16px; font-weight: 600; }"));
    body->addWidget(toggle);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("discountBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#discountBox { background: %1; border: 1px solid #90caf9; border-radius: 8px; }")
                           .arg(posPale(QStringLiteral("#e3f2fd"))));
    auto* boxCol = new QVBoxLayout(box);
    boxCol->setSpacing(10);
    auto* kinds = new QHBoxLayout;
    auto* amount = new QRadioButton(QStringLiteral("Amount"));
    amount->setObjectName(QStringLiteral("discountAmount"));
    auto* percentage = new QRadioButton(QStringLiteral("Percentage"));
    percentage->setObjectName(QStringLiteral("discountPercentage"));
    auto* group = new QButtonGroup(box);
    // The button ids are the values of discountType themselves, 1 for an amount and 2 for a
    // percentage, so a click can store its id unchanged.
    group->addButton(amount, 1);
    group->addButton(percentage, 2);
    kinds->addWidget(amount);
    kinds->addWidget(percentage);
    kinds->addStretch(1);
    boxCol->addLayout(kinds);
    // In an exclusive group the checked button cannot be unchecked directly; checking the other
    // one does that. Going from 1 to 2, the first call leaves "Amount" checked and the second
    // checks "Percentage", which releases it.
    auto showKind = [c, amount, percentage] {
        amount->setChecked(c->discountType.value() == 1);
        percentage->setChecked(c->discountType.value() == 2);
    };
    c->discountType.subscribe(box, showKind);
    showKind();
    // idClicked comes from the user's clicks and not from setChecked(), so showKind cannot set off
    // another write to discountType.
    connect(group, &QButtonGroup::idClicked, this, [c](int id) { c->discountType.set(id); });
    boxCol->addWidget(new QLabel(QStringLiteral("Discount")));
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("discountField"));
    field->setPlaceholderText(QStringLiteral("0.0"));
    // Digits with at most one decimal point, nothing else.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), field));
    bindLineEdit(field, &c->discountController);
    // textEdited reports typing only, so text written into the field by code does not refresh the
    // totals from here. An emptied field is passed over: the totals wait until something is typed
    // or Return is pressed.
    connect(field, &QLineEdit::textEdited, this, [c](const QString& text) {
        if (!text.isEmpty()) c->refreshTrigger.refresh();
    });
    // A line edit sends returnPressed only when its validator accepts the text. The pattern above
    // matches an empty text too, so Return works in an emptied field: it stores "0.0" as the
    // discount and then has the totals worked out again.
    connect(field, &QLineEdit::returnPressed, this, [c, field] {
        if (field->text().isEmpty()) c->discountController.setText(QStringLiteral("0.0"));
        c->refreshTrigger.refresh();
    });
    boxCol->addWidget(field);
    box->setVisible(false);
    connect(toggle, &QToolButton::toggled, box, &QWidget::setVisible);
    body->addWidget(box);
    sections->addStretch(1);
    root->addWidget(posScrollArea(column, "billScroll"), 1);

    // Payment bar.
    auto* pay = new QWidget;
    pay->setObjectName(QStringLiteral("paymentBar"));
    pay->setFixedHeight(90);
    auto* payCol = new QVBoxLayout(pay);
    payCol->setContentsMargins(12, 4, 12, 6);
    auto* totals = new QHBoxLayout;
    auto* count = new QLabel;
    count->setObjectName(QStringLiteral("paymentCount"));
    totals->addWidget(count);
    totals->addStretch(1);
    auto* total = new QLabel;
    total->setObjectName(QStringLiteral("paymentTotal"));
    total->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    totals->addWidget(total);
    payCol->addLayout(totals);
    auto* collect = l3Button(QStringLiteral("Collect Payment"), "collectPayment", true);
    connect(collect, &QPushButton::clicked, this, [c] {
        auto task = c->saveStep1Handler();
        Q_UNUSED(task);
    });
    payCol->addWidget(collect);
    root->addWidget(pay);
    // The count is the number of lines, not of pieces: one product taken three times on one line
    // reads "Total(1)". The cart, the discount text and the kind of discount can each change the
    // amount, hence the three subscriptions.
    auto refreshPay = [c, count, total] {
        count->setText(QStringLiteral("Total(") + QString::number(c->cartLines.size()) + QStringLiteral(")"));
        total->setText(sessionCurrencySymbol() + posFixed(c->grandTotal(), c->decimalPlaces) +
                       c->refreshTrigger.value() + QLatin1Char(' '));
    };
    c->refreshTrigger.subscribe(pay, refreshPay);
    c->cartRefreshTrigger.subscribe(pay, refreshPay);
    c->discountType.subscribe(pay, refreshPay);
    refreshPay();
    posLoadingOverlay(c, this);

    // These two triggers rebuild parts of the page. In this constructor refreshTrigger redraws
    // just the payment bar, so typing a discount does not go through the cart lines.
    c->selectedCustomer.subscribe(this, [this] { rebuildCustomer(); });
    c->cartRefreshTrigger.subscribe(this, [this] { rebuildProducts(); });
    rebuildCustomer();
    rebuildProducts();
}

// Shows either the box for adding a customer or the row of the chosen one. The old contents are
// set aside for later deletion, since the rebuild may be the result of a click on a button that
// stands in this very layout.
void PosLayout3SmallScreenView::rebuildCustomer() {
    deleteLayoutContentsLater(m_customer);
    PosV2Controller* c = m_c;
    QPointer<PosV2Controller> guard(c);
    const AccountModel customer = c->selectedCustomer.value();
    // A missing id and an empty one both mean that no customer is chosen; a customer with an id
    // but no name still gets the row below.
    if (customer.id.value_or(QString()).isEmpty()) {
        auto* add = new QPushButton(QStringLiteral("Add customer details"));
        l3Icon(add, makeIcon(IconKind::add, QColor(kL3Primary), 20));
        add->setObjectName(QStringLiteral("addCustomerBox"));
        add->setFocusPolicy(Qt::NoFocus);
        add->setMinimumHeight(56);
        add->setStyleSheet(
            QStringLiteral(
                "QPushButton { color: %1; border: 1px solid #cfd8dc; border-radius: 10px; font-weight: 500; }")
                .arg(QLatin1String(kL3Primary)));
        connect(add, &QPushButton::clicked, this, [guard] {
            guard->showCustomerDialog(
                [guard] {
                    // The dialog answers at some later time. The guard turns null when the
                    // controller is destroyed meanwhile, and the answer is then dropped.
                    if (!guard) return;
                    // true comes from the empty box and false from the "Change" button, which is
                    // how the controller tells a first customer from a replaced one.
                    auto task = guard->completeCustomer(true);
                    Q_UNUSED(task);
                },
                true);
        });
        m_customer->addWidget(add);
        return;
    }
    auto* row = new QHBoxLayout;
    const QString name = customer.name.value_or(QString());
    // The first letter in upper case stands in for a picture: "corner shop" gives "C", and a
    // customer without a name gives "?".
    auto* avatar = new QLabel(name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper());
    avatar->setObjectName(QStringLiteral("customerAvatar"));
    // The fixed square of 36 and the corner radius of 18, half of it, make the label a circle;
    // change them together.
    avatar->setFixedSize(36, 36);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(
        QStringLiteral("background: #bbdefb; color: #0d47a1; border-radius: 18px; font-weight: 600;"));
    row->addWidget(avatar);
    auto* label = new QLabel(name);
    label->setObjectName(QStringLiteral("customerName"));
    label->setStyleSheet(QStringLiteral("font-weight: 600;"));
    row->addWidget(label, 1);
    auto* change = new QToolButton;
    change->setObjectName(QStringLiteral("changeCustomer"));
    change->setIcon(makeIcon(IconKind::edit, QColor(kL3Primary), 20));
    change->setIconSize(QSize(20, 20));
    change->setAutoRaise(true);
    change->setToolTip(QStringLiteral("Change"));
    connect(change, &QToolButton::clicked, this, [guard] {
        guard->showCustomerDialog(
            [guard] {
                if (!guard) return;
                auto task = guard->completeCustomer(false);
                Q_UNUSED(task);
            },
            true);
    });
    row->addWidget(change);
    m_customer->addLayout(row);
}

// A bill line's tile with the divider above it (not above the first): built only for a line that is
// new or changed, so a line added to a long bill costs one tile.
static QWidget* l3CartTile(PosV2Controller* c, int i, const QString& symbol, bool billTile) {
    // `i` must be a valid line index. The divider belongs to the holder of the lower line, so each
    // line is one widget in the list, and removing it takes its divider along.
    const PosV2CartLine& entry = c->cartLines.at(i);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (i > 0) column->addWidget(posRowDivider());
    TouchCartTileOptions o = posCartTileOptions(c, i, symbol, billTile);
    // A line may have no product, and a product may have no images; value(0) gives an empty text
    // then, which the tile takes as no picture.
    o.imageUrl = entry.line.product ? entry.line.product->images.value(0) : QString();
    auto* tile = new CartListItemTileL3(o);
    tile->setObjectName(QStringLiteral("cartLine_%1").arg(i));
    column->addWidget(tile);
    return holder;
}

// Gives the text by which TileSync tells whether a line's tile is still right. It reads the cart
// at the time of each call, and an index past the end gives an empty text instead of reading
// outside the list.
static std::function<QString(int)> l3CartSignatures(const PosV2Controller* c) {
    return [c](int i) -> QString {
        if (i >= c->cartLines.size()) return QString();
        // The "|d" stands for the divider and must follow the same condition as in l3CartTile.
        // With lines A and B the signatures are "A" and "B|d"; when A is removed, B becomes "B",
        // differs, and is built again without its divider. Whatever else a tile comes to draw
        // depending on its position has to enter the signature too.
        return cartLineSignature(c->cartLines.at(i)) + (i > 0 ? QStringLiteral("|d") : QString());
    };
}

// The current TileSync counts only its own tiles, and it is thrown away when the cart empties.
// After 5 tiles, an emptied cart and 2 more tiles the answer is 5 + 2 = 7.
int PosLayout3SmallScreenView::cartTilesBuilt() const {
    return m_tilesBuiltBefore + (m_productTiles ? m_productTiles->tilesBuilt() : 0);
}

// Switches the section between two states. An empty cart shows the two ways of adding and has no
// TileSync; a cart with lines has one, and the products layout then belongs to it alone.
void PosLayout3SmallScreenView::rebuildProducts() {
    PosV2Controller* c = m_c;
    const int n = int(c->cartLines.size());
    m_count->setText(n > 0 ? QStringLiteral("(%1)").arg(n) : QString());
    m_addMore->setVisible(n > 0);
    if (n == 0) {
        // The count must be saved before the reset destroys it. The TileSync goes before the
        // layout is cleared, so that none is left keeping track of tiles that are being deleted.
        if (m_productTiles) m_tilesBuiltBefore += m_productTiles->tilesBuilt();
        m_productTiles.reset();
        deleteLayoutContentsLater(m_products);
        m_products->addWidget(l3AddTiles(openScanView, openProductCategoryViewL3));
        return;
    }
    if (!m_productTiles) {
        // The layout still holds the add tiles of the empty cart; they have to go before the new
        // TileSync starts placing cart lines there.
        deleteLayoutContentsLater(m_products);
        m_productTiles = std::make_shared<TileSync>(m_products);
    }
    const QString symbol = sessionCurrencySymbol();
    m_productTiles->sync(int(c->cartLines.size()), l3CartSignatures(c),
                         [c, symbol](int i) { return l3CartTile(c, i, symbol, true); });
}

// ---- the category page ----

Posv2ProductCategoryViewL3::Posv2ProductCategoryViewL3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posv2ProductCategoryViewL3"));
    // The navigator builds the page from a function without arguments, so the controller cannot be
    // handed in. It has to be registered before the page is opened, as it is used from here on
    // without a check.
    auto* c = Registry::instance().find<PosV2Controller>();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = l3TopBar(this, QMargins(8, 8, 8, 4));
    // The search box is one button: it opens the search page on the result of an empty search.
    auto* box = new QPushButton(QStringLiteral("Search"));
    l3Icon(box, makeIcon(IconKind::search, QColor(0x78909c), 18), 18);
    box->setObjectName(QStringLiteral("searchBox"));
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumHeight(40);
    {
        // The disabled field's clear icon at its end; a press on it is a press on the box.
        auto* inside = new QHBoxLayout(box);
        inside->setContentsMargins(0, 0, 10, 0);
        inside->addStretch(1);
        auto* clearIcon = new QLabel(box);
        clearIcon->setObjectName(QStringLiteral("searchBoxClear"));
        clearIcon->setPixmap(makeIcon(IconKind::close, QColor(0x78909c), 16).pixmap(16, 16));
        clearIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(clearIcon);
    }
    box->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; color: grey; border: 1px solid #cfd8dc; border-radius: 8px; "
                       "padding-left: 10px; }"));
    connect(box, &QPushButton::clicked, this, [c] {
        // Started but not awaited: the search page opens at once, and the answer reaches its list
        // through the controller when it arrives.
        auto task = c->productPanel.searchProductsHandler();
        Q_UNUSED(task);
        if (Navigator* nav = Navigator::instance()) {
            auto push = nav->push([] { return new Posv2SearchProductViewL3; });
            Q_UNUSED(push);
        }
    });
    bar->addWidget(box, 1);
    root->addLayout(bar);
    auto* addNew = l3Button(QStringLiteral("Add new product"), "addNewProduct");
    l3Icon(addNew, makeIcon(IconKind::add, QColor(kL3Primary), 20));
    addNew->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(QLatin1String(kL3Primary)));
    connect(addNew, &QPushButton::clicked, this, [] {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->pushNamed(QStringLiteral("/add-product"));
            Q_UNUSED(task);
        }
    });
    root->addWidget(addNew, 0, Qt::AlignHCenter);
    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* catHost = new QWidget;
    auto* cats = new QVBoxLayout(catHost);
    cats->setSpacing(10);
    // Stretch 1 here against 2 for the products gives the categories about a third of the width,
    // roughly 120 of 360.
    columns->addWidget(posScrollArea(catHost, "categoryList"), 1);
    posFillCategoryList(c, cats, catHost, [c](int i, const CategoryModel& category, bool selected) {
        return posCategoryBubble(c, i, category, selected);
    });
    // true asks for placeholder rows while a category loads; the search page passes false for its
    // list.
    QScrollArea* productScroll =
        posScrollArea(posProductList(c, PosProductRow::Form::layout3, true, this), "productScroll");
    posReadPagesAsScrolled(c, productScroll);
    columns->addWidget(productScroll, 2);
    root->addWidget(body, 1);
    // The veil covers the two columns only, so the back button and "Continue" stay within reach
    // while products load.
    posLoadingOverlay(c, body);
    // Always shown: quantity and total, and "Continue" back to the bill.
    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("categoryBottomBar"));
    bottom->setFixedHeight(56);
    auto* row = new QHBoxLayout(bottom);
    auto* totals = new QLabel;
    totals->setObjectName(QStringLiteral("categoryTotals"));
    totals->setStyleSheet(QStringLiteral("font-weight: 600;"));
    row->addWidget(totals, 1);
    row->addWidget(l3ContinueButton(this));
    root->addWidget(bottom);
    auto refresh = [c, totals] { totals->setText(l3QuantityTotal(c)); };
    c->cartRefreshTrigger.subscribe(totals, refresh);
    c->refreshTrigger.subscribe(totals, refresh);
    refresh();
}

// Standing in the destructor, this runs however the page is closed, be it by the back button or by
// "Continue".
Posv2ProductCategoryViewL3::~Posv2ProductCategoryViewL3() {
    posLeavePage();
}

// ---- the search page ----

Posv2SearchProductViewL3::Posv2SearchProductViewL3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("posv2SearchProductViewL3"));
    auto* c = Registry::instance().find<PosV2Controller>();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Besides going back, this refreshes the totals, so the page underneath shows what was added
    // here.
    auto* bar = l3TopBar(this, QMargins(8, 8, 8, 8), [c] {
        l3Back();
        c->refreshTrigger.refresh();
    });
    auto* search = posAddSearchField(c, PosProductRow::Form::layout3, bar, this);
    // Return does not start a search, since each keystroke has already done so; it just moves the
    // focus out of the field.
    connect(search, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    auto* scan = posIconPushButton(posGlyphIcon(PosGlyph::scan, Qt::white, 20), "scanButton", QStringLiteral("Scan"),
                                   35, 20, QColor(kL3Primary));
    connect(scan, &QPushButton::clicked, this, [c] {
        auto task = c->scanBarcodeSku();
        Q_UNUSED(task);
    });
    bar->addWidget(scan);
    root->addLayout(bar);
    auto* scroll = posScrollArea(posProductList(c, PosProductRow::Form::layout3, false, this), "productScroll");
    posReadPagesAsScrolled(c, scroll);
    root->addWidget(scroll, 1);
    posLoadingOverlay(c, scroll);
    auto* bottom = posPageBottomBar(c);
    // The bar goes back by itself on a tap; this adds the same refresh that the back button gives.
    connect(bottom, &QPushButton::clicked, this, [c] { c->refreshTrigger.refresh(); });
    root->addWidget(bottom);
    setFocusProxy(search);
}

// Finds the field by the name that posAddSearchField() gives it. If the name changed there, this
// would quietly stop giving it the focus.
void Posv2SearchProductViewL3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The field takes the keyboard at once.
    if (QWidget* field = findChild<QLineEdit*>(QStringLiteral("pageSearch"))) field->setFocus();
}

Posv2SearchProductViewL3::~Posv2SearchProductViewL3() {
    posLeavePage();
}

// ---- the camera page ----

bool ScanRepeatGuard::accept(const QString& code, const QDateTime& at) {
    // Refuses a code that was last seen less than m_quietMs ago. A time before the last sighting,
    // after the clock was set back, gives a negative distance and is refused as well. A different
    // code passes at once and becomes the remembered one.
    const bool same = code == m_last && m_seen.isValid() && m_seen.msecsTo(at) < m_quietMs;
    // A refused sighting also moves the time on, so the quiet time runs from the last sighting and
    // not from the accepted one. With 1000 ms and sightings at 0, 800 and 1600, the last is still
    // refused, being 800 after the one before; the code passes again after a gap of at least 1000.
    if (code == m_last) m_seen = at;
    if (same) return false;
    m_last = code;
    m_seen = at;
    return true;
}

ScanView::ScanView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scanView"));
    m_c = Registry::instance().find<PosV2Controller>();
    PosV2Controller* c = m_c;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = l3TopBar(this, QMargins(8, 6, 8, 6));
    auto* title = new QLabel(QStringLiteral("Scan Barcode"));
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
    bar->addWidget(title, 1);
    root->addLayout(bar);

    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("scanSplitter"));
    m_splitter->setHandleWidth(4);
    m_splitter->setChildrenCollapsible(true);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: %1; }").arg(QLatin1String(kL3Primary)));
    // The camera: its picture stretched over the part, the scan frame drawn over it; empty without one.
    auto* camera = new QWidget;
    camera->setObjectName(QStringLiteral("cameraPart"));
    auto* cameraLayout = new QGridLayout(camera);
    cameraLayout->setContentsMargins(0, 0, 0, 0);
    // May be null. The page then works as a plain list of the cart, with an empty upper part and
    // no reports coming in.
    m_source = createBarcodeScanSource();
    if (m_source) {
        if (QWidget* view = m_source->createView(camera)) cameraLayout->addWidget(view, 0, 0);
        // It shares the grid cell with the picture and is created after it, which is what puts the
        // frame on top.
        cameraLayout->addWidget(new ScannerOverlay(camera), 0, 0);
        // Connected before the start, so that the first report is not missed.
        connect(m_source.get(), &BarcodeScanSource::detected, this, &ScanView::handleReport);
        m_source->start();
    }
    m_splitter->addWidget(camera);
    auto* listPart = new QWidget;
    listPart->setObjectName(QStringLiteral("listPart"));
    auto* col = new QVBoxLayout(listPart);
    col->setContentsMargins(12, 8, 12, 8);
    auto* heading = new QLabel(QStringLiteral("Added Products"));
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 500;"));
    col->addWidget(heading);
    auto* host = new QWidget;
    m_list = new QVBoxLayout(host);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    m_scroll = posScrollArea(host, "scanList");
    col->addWidget(m_scroll, 1);
    auto* totals = new QHBoxLayout;
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("scanTotal"));
    m_total->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    totals->addWidget(m_total, 1);
    auto* next = l3ContinueButton(this);
    next->setMinimumHeight(40);
    totals->addWidget(next);
    col->addLayout(totals);
    m_splitter->addWidget(listPart);
    m_splitter->setStretchFactor(0, 60);
    m_splitter->setStretchFactor(1, 40);
    // The sizes act as proportions, as the splitter fits them to its real height: of 804, the
    // handle takes 4 and the parts get 480 and 320.
    m_splitter->setSizes({600, 400});
    // A splitter numbers its handles by the widget that follows them, and handle 0 is always
    // hidden. The bar between the two parts is therefore handle 1, which exists only after both
    // have been added.
    m_splitter->handle(1)->installEventFilter(this);
    root->addWidget(m_splitter, 1);
    posLoadingOverlay(c, this);
    c->cartRefreshTrigger.subscribe(this, [this] { rebuildList(); });
    c->refreshTrigger.subscribe(this, [this] { rebuildList(); });
    rebuildList();
}

// The source is stopped while the page is still whole, because members and child widgets are
// destroyed only after this body has run.
ScanView::~ScanView() {
    if (m_source) m_source->stop();
}

bool ScanView::eventFilter(QObject* watched, QEvent* event) {
    // A double tap on the bar folds the camera away, another brings it back.
    if (watched == m_splitter->handle(1) && event->type() == QEvent::MouseButtonDblClick) {
        // From 480 and 320 the first double tap remembers both and sets 0 and 800; the next finds
        // 0 and restores them. Other events on the bar are passed on, so dragging it keeps
        // working.
        const QList<int> sizes = m_splitter->sizes();
        if (sizes.value(0) > 0) {
            m_sizesBeforeCollapse = sizes;
            m_splitter->setSizes({0, sizes.value(0) + sizes.value(1)});
        } else {
            const int all = sizes.value(0) + sizes.value(1);
            // Nothing is remembered when the camera was closed by dragging the bar instead. The
            // sixty to forty split is then worked out from the whole, 800 giving 480 and 320.
            m_splitter->setSizes(m_sizesBeforeCollapse.isEmpty() ? QList<int>{all * 6 / 10, all * 4 / 10}
                                                                 : m_sizesBeforeCollapse);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Unlike the bill page, an empty cart has no view of its own here, so one TileSync lasts as long
// as the page. The tiles are built with billTile false, so a tap on one does not open the price
// editor.
void ScanView::rebuildList() {
    PosV2Controller* c = m_c;
    const QString symbol = sessionCurrencySymbol();
    if (!m_listTiles) m_listTiles = std::make_shared<TileSync>(m_list);
    m_listTiles->sync(int(c->cartLines.size()), l3CartSignatures(c),
                      [c, symbol](int i) { return l3CartTile(c, i, symbol, false); });
    m_total->setText(QStringLiteral("Total(") + QString::number(c->cartLines.size()) + QStringLiteral("): ") + symbol +
                     posFixed(c->grandTotal(), c->decimalPlaces) + QLatin1Char(' '));
}

// Without a start value the animation begins at the bar's current position. The end is read once,
// right now, so a line whose tile is not laid out yet would be missed; handleReport() therefore
// calls this through the event queue after a lookup.
void ScanView::scrollToEnd() {
    QScrollBar* bar = m_scroll->verticalScrollBar();
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(100);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// The order of the checks matters. The busy check comes before the repeat guard, so a report
// dropped during a lookup is not noted as seen. The vibration comes after both and so tells the
// user that the report was taken.
void ScanView::handleReport(const QStringList& codes) {
    // A running lookup drops reports: not queued, not even a vibration.
    if (m_c->isLoading.value()) return;
    // Only the first code of a report counts. An empty report, or one whose first code is empty,
    // skips the guard and the lookup and just moves the list to its end.
    const QString code = codes.value(0);
    // A code held in front of the camera is looked up once, until it has left the picture a while.
    if (!code.isEmpty() && !m_guard.accept(code, timing::now())) return;
    posBuzz();
    if (code.isEmpty()) {
        scrollToEnd();
        return;
    }
    QPointer<ScanView> self(this);
    // Everything the coroutine needs comes in as a parameter, because parameters are copied into
    // its frame, while captures would die with the lambda when handleReport() returns. During the
    // wait the controller or the page may go: without the controller it ends, without the page it
    // still shows the message but does not scroll. The list scrolls whether or not an item was
    // added.
    auto lookup = [](QPointer<ScanView> view, PosV2Controller* c, QString text) -> QCoro::Task<> {
        QPointer<PosV2Controller> guard(c);
        const bool added = co_await c->searchProductWithSku(text);
        if (!guard) co_return;
        if (added) snackbarV2(AlertType::success, QStringLiteral("Item has been added"));
        // The list moves once the lookup has put its line in.
        if (view)
            QMetaObject::invokeMethod(
                view,
                [view] {
                    if (view) view->scrollToEnd();
                },
                Qt::QueuedConnection);
    };
    // Dropping the task does not cancel the lookup: a QCoro coroutine runs on to its end without
    // its Task object.
    auto task = lookup(self, m_c, code);
    Q_UNUSED(task);
}

}  // namespace kemora::pos_v2
