/*
 * Builds the gallery page from the controller's observable state and turns taps back into
 * controller calls. The outer view chooses a large or small layout; the layout makes its switch
 * and Sync button once and refills its body whenever the loading mark, the source, the kind or a
 * template list changes. Cards are handed callbacks that copy their template and reach the
 * controller through a QPointer, so a tap after the controller has gone does nothing. The two
 * functions at the end open the sample picker and the enlarged picture as dialogs, sized from the
 * navigator's host.
 */
#include "app/modules/sales/invoice_gallery/views/invoice_gallery_view.h"

#include "app/helpers/theme_helper.h"
#include "app/modules/sales/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"
#include "app/widgets/swap_body.h"
#include "app/widgets/widget_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace kemora::invoice_gallery {

namespace {

// An upper bound, not a fixed width: cardGeometry() adds a column as soon as the cards would grow
// wider than this.
constexpr int kCardMaxWidth = 300;
constexpr double kCardAspect = 0.7;  // width to height
constexpr int kCardGap = 10;

// Without a session the answer is no. The cards ask this while they are being built, so a changed
// permission shows at the next rebuild.
bool maySettings() {
    const SessionState* s = SessionState::current();
    return s && s->handlePermissionCheck({QStringLiteral("Modify Settings")});
}

// The gallery placeholder ("assets/images/gallery_icon.png"), drawn here: no picture file ships.
class GalleryPlaceholder : public QWidget {
public:
    explicit GalleryPlaceholder(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("galleryPlaceholder"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setOpacity(0.5);
        paintImagePlaceholder(p, rect().adjusted(8, 8, -8, -8));
    }
};

// The line is the frame's background, one pixel high; "border: none" removes the frame's own
// drawing. The colour is written with its alpha and read once, so a changed theme needs a new
// divider.
QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    return line;
}

QLabel* cardTitle(const QString& text) {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("templateTitle"));
    label->setFont(appFont(11, 500));
    label->setToolTip(text);
    // With the Ignored policy below, this keeps a long title from widening its card: the label
    // takes the width it is given, and the tooltip still holds the whole text.
    label->setMinimumWidth(1);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setProperty("fullText", text);
    label->setText(text);
    return label;
}

// The preview: the placeholder without a thumbnail, else the picture (placeholder on failure) with
// the eye button over its centre.
QWidget* preview(const QString& thumbnail) {
    // No picture also means no eye button, so the preview dialog is not offered for an empty
    // address.
    if (thumbnail.isEmpty()) return new GalleryPlaceholder;
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 4, 4, 4);
    auto* image = new NetworkImage(thumbnail, {120, 160}, [](QPainter& p, const QRect& r) {
        p.setOpacity(0.5);
        paintImagePlaceholder(p, r.adjusted(4, 4, -4, -4));
    });
    image->setObjectName(QStringLiteral("galleryThumbnail"));
    image->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(image, 0, 0);
    auto* eye = new RoundedIconButtonMobile(
        IconKind::zoom, withOpacity(Qt::black, 0.55), Qt::white,
        [thumbnail] {
            // The controller is looked up at the tap, not when the card is built, so the card
            // needs no pointer to it and the tap does nothing once it is no longer registered.
            if (auto* c = Registry::instance().findIfRegistered<InvoiceGalleryController>())
                c->viewImageDialog(thumbnail);
        },
        QStringLiteral("View"));
    eye->setObjectName(QStringLiteral("galleryEye"));
    // Shares cell 0,0 with the picture. Added after it, the button is stacked above and receives
    // the tap.
    grid->addWidget(eye, 0, 0, Qt::AlignCenter);
    return box;
}

// The selector carries the object name because QLabel is a QFrame too: a plain QFrame rule would
// also draw this border around the labels inside the card. `name` must therefore equal the card's
// objectName.
QString cardFrameStyle(const QString& name, const QColor& border) {
    return QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 8px; }")
        .arg(name, border.name(QColor::HexArgb));
}

// The selected look is fixed when the chip is made. A tap does not restyle it; the change of
// selectedType leads to a rebuild that makes new chips.
QPushButton* kindChip(const QString& text, bool selected, std::function<void()> onTap) {
    auto* chip = new QPushButton(text);
    chip->setObjectName(QStringLiteral("galleryKind"));
    chip->setProperty("selected", selected);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFont(appFont(10.5, selected ? 500 : 400));
    const QColor primary = ThemeHelper::primaryColor();
    chip->setStyleSheet(selected ? QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %1; "
                                                  "border-radius: 16px; padding: 4px 14px; }")
                                       .arg(primary.name())
                                 : QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid "
                                                  "%2; border-radius: 16px; padding: 4px 14px; }")
                                       .arg(inkColor().name(QColor::HexArgb),
                                            ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
    QObject::connect(chip, &QPushButton::clicked, chip, [onTap = std::move(onTap)] { onTap(); });
    return chip;
}

}  // namespace

// ---- the screen ---------------------------------------------------------------------------------

InvoiceGalleryView::InvoiceGalleryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InvoiceGalleryView"));
    auto* c = Registry::instance().find<InvoiceGalleryController>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Without a controller the page stays an empty column.
    if (!c) return;
    // The builders below are kept by the ResponsiveWidget and may run after the controller has
    // gone; they then return an empty widget instead of reading a dead pointer.
    QPointer<InvoiceGalleryController> controller(c);
    column->addWidget(new ResponsiveWidget(
        [controller]() -> QWidget* { return controller ? new InvoiceGalleryLargeScreenView(controller) : new QWidget; },
        nullptr,
        [controller]() -> QWidget* {
            return controller ? new InvoiceGallerySmallScreenView(controller) : new QWidget;
        }));
}

// Makes the parts that outlast a rebuild: the scaffold, the source switch and the Sync button.
// What depends on the templates and the kind is left to rebuild(). The controller is read directly
// here, so it must not be null.
InvoiceGalleryLayout::InvoiceGalleryLayout(InvoiceGalleryController* controller, bool small, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_small(small), m_body(new SwapBody) {
    setObjectName(small ? QStringLiteral("InvoiceGallerySmallScreenView")
                        : QStringLiteral("InvoiceGalleryLargeScreenView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold page = makePageScaffold(QStringLiteral("Design Studio"), this, !small, true);
    column->addWidget(page.page);
    QPointer<InvoiceGalleryController> c(controller);
    auto* segments = new SegmentedControlWithActions({QStringLiteral("Offline"), QStringLiteral("Online")},
                                                     controller->templateSource.value(), [c](int index) {
                                                         if (!c) return;
                                                         // A QCoro task starts at once and runs on after its
                                                         // handle is dropped, so the tap handler returns
                                                         // without waiting. The results come back through the
                                                         // subscriptions below.
                                                         auto task = c->selectSourceHandler(index);
                                                         Q_UNUSED(task);
                                                     });
    segments->setObjectName(QStringLiteral("gallerySource"));
    m_segments = segments;
    page.actions->addWidget(segments);
    const QMargins pad = ThemeHelper::getAppPadding(small);
    page.body->setContentsMargins(pad);
    m_body->place(page.body);

    // A child of the layout widget itself and part of no QLayout, so it floats over the page and
    // placeSyncButton() has to position it.
    m_sync = new RoundedIconButton(IconKind::refresh,
                                   {.circleColor = ThemeHelper::primaryColor(),
                                    .iconSize = 22,
                                    .padding = 14,
                                    .onTap =
                                        [c] {
                                            if (!c) return;
                                            auto task = c->syncHandler();
                                            Q_UNUSED(task);
                                        },
                                    .tooltip = QStringLiteral("Sync")},
                                   this);
    m_sync->setObjectName(QStringLiteral("gallerySync"));

    // The changes below ask for a rebuild through this and do not rebuild directly. Waiting for
    // the next turn of the event loop also lets a chip's or card's click handler return before the
    // widget that was clicked is replaced.
    const auto queue = [this] {
        if (m_rebuildQueued) return;
        m_rebuildQueued = true;
        // One rebuild for a burst of changes (a load sets the list and the loading mark together).
        QTimer::singleShot(0, this, [this] {
            // Cleared before the rebuild, so that a change made while it runs queues another one
            // and is not lost.
            m_rebuildQueued = false;
            rebuild();
        });
    };
    controller->isLoading.subscribe(this, queue);
    // The switch stands outside the rebuilt body, so it is told the source separately; otherwise
    // it would show the old side when the controller changes the source by itself.
    controller->templateSource.subscribe(
        this, [this, segments] { segments->setSelectedIndex(m_controller->templateSource.value()); });
    controller->templateSource.subscribe(this, queue);
    controller->selectedType.subscribe(this, queue);
    controller->offlineTemplates.subscribe(this, queue);
    controller->onlineTemplates.subscribe(this, queue);
    // The first fill is made directly: the subscriptions report later changes, and the controller
    // may already hold its lists.
    rebuild();
}

InvoiceGalleryLayout::~InvoiceGalleryLayout() {
    // Made with new in the constructor and freed here. This runs before the QWidget base deletes
    // the children, so the page that the body fills still exists.
    delete m_body;
}

void InvoiceGalleryLayout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSyncButton();
}

// Keeps the button 24 pixels from the right and bottom edges. In a 1000 by 700 page a 50 pixel
// button goes to 926, 626. adjustSize() comes first because the position depends on the button's
// size, and raise() keeps it above the page.
void InvoiceGalleryLayout::placeSyncButton() {
    if (!m_sync) return;
    m_sync->adjustSize();
    m_sync->move(width() - m_sync->width() - 24, height() - m_sync->height() - 24);
    m_sync->raise();
}

void InvoiceGalleryLayout::rebuild() {
    InvoiceGalleryController* c = m_controller;
    // While a load runs, the kind bar and the cards give way to the loading mark. The Sync button
    // is placed on this path too, since it stays on the page.
    if (c->isLoading.value()) {
        m_body->showLoading();
        placeSyncButton();
        return;
    }
    QVBoxLayout* column = m_body->showColumn(m_small ? 0 : 4);

    // The kind bar.
    auto* bar = new QScrollArea;
    bar->setObjectName(QStringLiteral("galleryKinds"));
    bar->setFrameShape(QFrame::NoFrame);
    bar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolled by the wheel or touchpad; a bar would take half of the small layout's 40.
    bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the chip row fill the bar when there is room; the stretch after the last chip then
    // keeps the chips at the left at their own width.
    bar->setWidgetResizable(true);
    bar->setFixedHeight(m_small ? 40 : 56);
    auto* chips = new QWidget;
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    QPointer<InvoiceGalleryController> self(c);
    // The position in templateTypes is the kind's identity here: the same index is compared with
    // selectedType and handed to selectTypeHandler(), so the chips must keep the list's order.
    for (int i = 0; i < c->templateTypes.size(); ++i) {
        const QString shown = InvoiceGalleryController::getCategoryName(template_types::name(c->templateTypes.at(i)));
        row->addWidget(kindChip(shown, i == c->selectedType.value(), [self, i] {
            if (!self) return;
            auto task = self->selectTypeHandler(i);
            Q_UNUSED(task);
        }));
    }
    row->addStretch();
    bar->setWidget(chips);
    column->addWidget(bar);
    column->addWidget(divider());

    // The cards.
    auto* grid = new TemplateCardGrid;
    grid->setObjectName(QStringLiteral("galleryGrid"));
    const bool online = c->templateSource.value() == 1;
    // A copy of the list of the source on show. Each callback below copies its template as well,
    // so a card still acts on the template it displays if the controller's list is replaced before
    // the tap.
    const QList<TemplateModel> list = online ? c->onlineTemplates.value() : c->offlineTemplates.value();
    for (const TemplateModel& t : list) {
        // A missing title shows as an empty line, and a missing thumbnail becomes the empty string
        // for which preview() draws the placeholder.
        const QString title = t.title.value_or(QString());
        const QString thumbnail = t.thumbnail.value_or(QString());
        if (online) {
            grid->addCard(new TemplateCardOnline(
                thumbnail,
                [self, t] {
                    if (!self) return;
                    auto task = self->importHandler(t);
                    Q_UNUSED(task);
                },
                title));
        } else {
            grid->addCard(new TemplateCardOffline(
                title, thumbnail,
                [self, t] {
                    if (!self) return;
                    auto task = self->applyHandler(t);
                    Q_UNUSED(task);
                },
                [self, t] {
                    if (self) self->selectBillModelDialog(t);
                },
                t.isDefault.value_or(false)));
        }
    }
    column->addSpacing(10);
    column->addWidget(grid);
    // Leaves free room under the last row of the large layout, where the Sync button floats over
    // the bottom right corner.
    if (!m_small) column->addSpacing(100);
    column->addStretch();
    placeSyncButton();
}

// ---- the grid of cards --------------------------------------------------------------------------

TemplateCardGrid::TemplateCardGrid(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The grid has no QLayout of its own, so this flag is what makes the surrounding layout ask
    // heightForWidth(). Without it the height would come from sizeHint(), which assumes a single
    // column.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The order of the calls is the order on screen. The card is not positioned here but in
// resizeEvent(), so cards are best added before the grid is first laid out, as rebuild() does.
void TemplateCardGrid::addCard(QWidget* card) {
    card->setParent(this);
    m_cards.append(card);
    updateGeometry();
}

namespace {
struct CardGeometry {
    int columns = 1;
    int width = kCardMaxWidth;
    // One column at full width: 300 / 0.7 is 428 after the cut.
    int height = static_cast<int>(kCardMaxWidth / kCardAspect);
};
// Takes the fewest columns that keep a card within the maximum width, then shares the width
// evenly. For 1000 pixels: (1000 + 319) / 310 gives 4 columns, (1000 - 30) / 4 a width of 242, and
// 242 / 0.7 a height of 345. The 2 pixels left by the division stay free at the right. At 300
// there is one column, at 301 already two.
CardGeometry cardGeometry(int available) {
    CardGeometry g;
    // A grid not yet laid out can have no width; counting it as 1 keeps the columns, the width and
    // the height at 1 or more.
    const int width = std::max(available, 1);
    g.columns = std::max(1, (width + kCardGap + kCardMaxWidth + kCardGap - 1) / (kCardMaxWidth + kCardGap));
    g.width = std::max(1, (width - kCardGap * (g.columns - 1)) / g.columns);
    g.height = static_cast<int>(g.width / kCardAspect);
    return g;
}
}  // namespace

int TemplateCardGrid::heightForWidth(int width) const {
    // Without this, zero rows would give a height of minus one gap.
    if (m_cards.isEmpty()) return 0;
    const CardGeometry g = cardGeometry(width);
    // Rounds up, so a part-filled last row counts in full: 9 cards in 4 columns make (9 + 3) / 4 =
    // 3 rows, and at a card height of 345 a grid of 3 * 345 + 2 * 10 = 1055.
    const int rows = static_cast<int>((m_cards.size() + g.columns - 1) / g.columns);
    return rows * g.height + (rows - 1) * kCardGap;
}

QSize TemplateCardGrid::sizeHint() const {
    return {kCardMaxWidth, heightForWidth(kCardMaxWidth)};
}

// Places the cards by the same geometry that heightForWidth() measures with; the two must agree or
// the last row would be cut off. With 4 columns of 242 by 345, the card at index 5 falls in row 1,
// column 1, at 252, 355.
void TemplateCardGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const CardGeometry g = cardGeometry(width());
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        const int r = static_cast<int>(i / g.columns);
        const int col = static_cast<int>(i % g.columns);
        m_cards.at(i)->setGeometry(col * (g.width + kCardGap), r * (g.height + kCardGap), g.width, g.height);
    }
    const int wanted = heightForWidth(width());
    // Claims the full height so that the grid is not squeezed. A new minimum makes the parent lay
    // out again and may bring another resize; as the height depends on the width alone, the same
    // width asks for nothing more.
    if (minimumHeight() != wanted) setMinimumHeight(wanted);
}

// ---- the cards ----------------------------------------------------------------------------------

TemplateCardOffline::TemplateCardOffline(const QString& title, const QString& thumbnail, std::function<void()> onApply,
                                         std::function<void()> onEdit, bool isDefault, QWidget* parent)
    : QFrame(parent) {
    // The name has to be set before the style sheet is made, because the frame's rule selects by
    // it.
    setObjectName(QStringLiteral("templateCardOffline"));
    setProperty("isDefault", isDefault);
    const QColor primary = ThemeHelper::primaryColor();
    setStyleSheet(cardFrameStyle(objectName(), isDefault ? primary : ThemeHelper::getCommenBorderColor()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(cardTitle(title));
    column->addWidget(divider());
    // The stretch gives the picture the height that the title and the buttons leave, since the
    // grid fixes the card's size from outside.
    column->addWidget(preview(thumbnail), 1);
    column->addWidget(divider());
    // Without the permission the card has neither Edit nor Apply, and both callbacks go unused;
    // the picture can still be enlarged.
    if (maySettings()) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        auto* edit =
            new IconButtonTo(ThemeHelper::getTableHeaderColor(), primary, primary, std::move(onEdit),
                             {.title = QStringLiteral("Edit"), .icon = IconKind::edit, .gap = 6, .showBorder = false});
        edit->setObjectName(QStringLiteral("galleryEdit"));
        // Equal stretch here and on the second button splits the row in half, whichever of Default
        // and Apply is shown.
        buttons->addWidget(edit, 1);
        IconButtonTo* apply = nullptr;
        if (isDefault) {
            // The default stays the default: its button does nothing.
            apply = new IconButtonTo(
                primary, Qt::white, Qt::white, [] {},
                {.title = QStringLiteral("Default"), .icon = IconKind::check, .gap = 6, .showBorder = false});
            apply->setObjectName(QStringLiteral("galleryDefault"));
        } else {
            apply = new IconButtonTo(
                withOpacity(primary, 0.12), primary, primary, std::move(onApply),
                {.title = QStringLiteral("Apply"), .icon = IconKind::check, .gap = 6, .showBorder = false});
            apply->setObjectName(QStringLiteral("galleryApply"));
        }
        buttons->addWidget(apply, 1);
        column->addLayout(buttons);
    }
}

TemplateCardOnline::TemplateCardOnline(const QString& thumbnail, std::function<void()> onImport, const QString& title,
                                       QWidget* parent)
    : QFrame(parent) {
    // The arguments come in another order than for the offline card: the thumbnail first and the
    // title last. Both are strings, so the compiler does not notice a swap.
    setObjectName(QStringLiteral("templateCardOnline"));
    setStyleSheet(cardFrameStyle(objectName(), ThemeHelper::getCommenBorderColor()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(cardTitle(title));
    column->addWidget(preview(thumbnail), 1);
    // As on the offline card, the action needs the settings permission; without it the card only
    // shows the template.
    if (maySettings()) {
        const QColor primary = ThemeHelper::primaryColor();
        auto* import = new IconButtonTo(
            primary, Qt::white, Qt::white, std::move(onImport),
            {.title = QStringLiteral("Import"), .icon = IconKind::download, .gap = 6, .showBorder = false});
        import->setObjectName(QStringLiteral("galleryImport"));
        column->addWidget(import);
    }
}

// ---- the dialogs --------------------------------------------------------------------------------

namespace {

// What an empty picker says. The sales and the products are taken from their lists as loaded, with
// no request of the gallery's own: until that list has been opened there is nothing to choose.
QString emptyPickerText(TemplateTypes kind) {
    switch (kind) {
        case TemplateTypes::Invoice:
        case TemplateTypes::InvoicePos:
            return QStringLiteral("No bills to show: open the sales list once to load them");
        case TemplateTypes::Barcode:
            return QStringLiteral("No products to show: open the product list once to load them");
        default:
            return QStringLiteral("No records found");
    }
}

// Lets the user choose the record a template is opened with. The kind is read when the picker is
// built and decides its title, its tabs and the lists it follows; the rows are made anew whenever
// one of those lists changes.
class SamplePicker : public QWidget {
public:
    SamplePicker(InvoiceGalleryController* c, TemplateModel t) : m_controller(c), m_template(std::move(t)) {
        setObjectName(QStringLiteral("gallerySamplePicker"));
        setAutoFillBackground(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(10);
        auto* title = new QLabel(template_types::pickerTitle(c->selectedKind()));
        title->setObjectName(QStringLiteral("pickerTitle"));
        title->setFont(appFont(14, 600));
        column->addWidget(title);
        if (c->selectedKind() == TemplateTypes::Voucher) {
            auto* tabs = new QHBoxLayout;
            tabs->setSpacing(0);
            // The order is that of voucherTab's values: 0 payments, 1 receipts, 2 journal
            // vouchers.
            const QStringList names{QStringLiteral("PAYMENT"), QStringLiteral("RECEIPT"), QStringLiteral("JOURNAL")};
            for (int i = 0; i < names.size(); ++i) {
                auto* tab = new MainTabButton(
                    i == c->voucherTab.value(), names.at(i),
                    {.height = 36, .width = 100, .titleSize = 12, .isFirst = i == 0, .isLast = i == 2});
                tab->setObjectName(QStringLiteral("pickerTab"));
                QObject::connect(tab, &QAbstractButton::clicked, this, [this, i] {
                    // Sets the value and nothing else: the subscription below then marks the tab
                    // and fills in the rows, so the tab shown and the list cannot drift apart.
                    if (m_controller) m_controller->voucherTab.set(i);
                });
                m_tabs.append(tab);
                tabs->addWidget(tab);
            }
            tabs->addStretch();
            column->addLayout(tabs);
            // Only this picker follows its lists and the voucher kind while open.
            for (const RxBase* rx : std::initializer_list<const RxBase*>{&c->voucherTab, &c->samplePayments,
                                                                         &c->sampleReceipts, &c->sampleJournals})
                rx->subscribe(this, [this] { fillRows(); });
        } else {
            // The samples of the other kinds may still be on their way when the picker opens (they are
            // asked for when the kind is chosen): it shows them when they come.
            for (const RxBase* rx : std::initializer_list<const RxBase*>{
                     &c->sampleSales, &c->sampleJobSheets, &c->sampleProducts, &c->samplePurchases, &c->sampleKots})
                rx->subscribe(this, [this] { fillRows(); });
        }
        const ScrollingColumn pane = scrollingColumn();
        auto* scroll = pane.scroll;
        m_rows = pane.column;
        m_rows->setContentsMargins(0, 0, 0, 0);
        m_rows->setSpacing(4);
        column->addWidget(scroll, 1);
        // Comes after m_rows is set, because fillRows() writes into it.
        fillRows();
    }

private:
    void fillRows() {
        if (!m_controller) return;
        // For kinds other than Voucher there are no tabs and the loop does nothing.
        for (int i = 0; i < m_tabs.size(); ++i) m_tabs.at(i)->setSelected(i == m_controller->voucherTab.value());
        // The old rows go first, or each change would add the whole list again below them.
        deleteLayoutRowsLater(m_rows);
        const QList<GalleryPickerRow> rows = m_controller->pickerRows();
        if (rows.isEmpty()) {
            auto* none = new QLabel(emptyPickerText(m_controller->selectedKind()));
            none->setObjectName(QStringLiteral("pickerEmpty"));
            none->setWordWrap(true);
            none->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            QPalette ink = none->palette();
            ink.setColor(QPalette::WindowText, withOpacity(inkColor(), 0.6));
            none->setPalette(ink);
            m_rows->addWidget(none);
        }
        for (int i = 0; i < rows.size(); ++i) {
            auto* row = new QPushButton;
            row->setObjectName(QStringLiteral("pickerRow"));
            row->setCursor(Qt::PointingHandCursor);
            // A QPushButton sizes itself by its own text and icon, not by a layout put inside it,
            // so this minimum is what makes room for the two lines of text.
            row->setMinimumHeight(52);
            row->setStyleSheet(
                QStringLiteral("QPushButton { text-align: left; border: 1px solid %1; border-radius: 6px; }")
                    .arg(ThemeHelper::getCommenBorderColor().name(QColor::HexArgb)));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(12, 6, 12, 6);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            auto* title = new QLabel(rows.at(i).title);
            title->setObjectName(QStringLiteral("pickerRowTitle"));
            title->setFont(appFont(11, 500));
            auto* subtitle = new QLabel(rows.at(i).subtitle);
            subtitle->setObjectName(QStringLiteral("pickerRowSubtitle"));
            texts->addWidget(title);
            texts->addWidget(subtitle);
            line->addLayout(texts, 1);
            auto* date = new QLabel(rows.at(i).date);
            date->setObjectName(QStringLiteral("pickerRowDate"));
            line->addWidget(date);
            // The labels cover the button; letting the mouse through makes a tap on the text a tap
            // on the row.
            for (QLabel* l : {title, subtitle, date}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Only the row's index goes to the controller, which finds the record in its own list.
            // The rows must therefore stay in the order of pickerRows(), with none skipped or
            // sorted here.
            QObject::connect(row, &QPushButton::clicked, this, [this, i] {
                if (m_controller) m_controller->pickSample(m_template, i);
            });
            m_rows->addWidget(row);
        }
        // Keeps a short list at the top of the pane.
        m_rows->addStretch();
    }

    QPointer<InvoiceGalleryController> m_controller;
    // The picker's own copy, as the gallery's list may be reloaded while the dialog is open.
    TemplateModel m_template;
    QList<MainTabButton*> m_tabs;
    QVBoxLayout* m_rows = nullptr;
};

}  // namespace

void openSamplePicker(InvoiceGalleryController* controller, TemplateModel t) {
    Navigator* nav = Navigator::instance();
    if (!nav || !controller) return;
    // Without a host, a common desktop size stands in so that the sums below still work.
    const QSize window = nav->host() ? nav->host()->size() : QSize(1366, 768);
    const bool small = ResponsiveWidget::isSmallScreen(nav->host());
    const int side = small ? 20 : window.width() / 5;
    const int top = window.height() / 10;
    QPointer<InvoiceGalleryController> c(controller);
    // The margins are taken off both sides, with 200 as the least. A large 1366 by 768 window has
    // margins of 273 and 76 and a picker of 820 by 616; a small 400 by 800 one gets 360 by 640.
    const QSize size(std::max(200, window.width() - 2 * side), std::max(200, window.height() - 2 * top));
    auto task = nav->showDialog(
        [c, t, size]() -> QWidget* {
            // The controller may be gone when the dialog asks for its content; an empty widget of
            // the same size then takes the picker's place.
            QWidget* picker = c ? new SamplePicker(c, t) : new QWidget;
            picker->setFixedSize(size);
            return picker;
        },
        {.alignment = Qt::Alignment(), .margins = QMargins(side, top, side, top)});
    Q_UNUSED(task);
}

// Needs no controller, just the picture's address. If the picture cannot be loaded, the
// placeholder is painted in the same box.
void openPreviewImage(const QString& url) {
    Navigator* nav = Navigator::instance();
    if (!nav) return;
    const QSize window = nav->host() ? nav->host()->size() : QSize(1366, 768);
    const bool small = ResponsiveWidget::isSmallScreen(nav->host());
    // Multiplied before dividing, because 85 / 100 in whole numbers would be 0. A large 1366 by
    // 768 window gives a box of 455 by 614, a small 400 by 800 one 340 by 640.
    const QSize box(small ? window.width() * 85 / 100 : window.width() / 3, window.height() * 8 / 10);
    auto task = nav->showDialog([url, box]() -> QWidget* {
        auto* image = new NetworkImage(url, box, [](QPainter& p, const QRect& r) { paintImagePlaceholder(p, r); });
        image->setObjectName(QStringLiteral("galleryPreviewImage"));
        image->setFixedSize(box);
        return image;
    });
    Q_UNUSED(task);
}

}  // namespace kemora::invoice_gallery
