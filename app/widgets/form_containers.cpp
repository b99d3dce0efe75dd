/*
 * Builds the frames that forms, filters and option sheets sit in: cards, side dialogues with a
 * title bar and buttons, folding sections and sheet rows. The containers take ready-made child
 * widgets and become their owners by adding them to their layouts. Backgrounds drawn in a
 * paintEvent read the theme at each repaint, while colours put into style sheets, icons or options
 * are fixed at construction. Callbacks may be empty where the code tests them, and the closing
 * filter panel and the sheet tiles go back first and run their callback afterwards.
 */
#include "app/widgets/form_containers.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/responsive_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kemora {

namespace {

// Shared by the cards, the open expansion tiles, the small-screen button strip and the filter box,
// so that they stay the same shade in both themes.
QColor surface2() {
    return getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
}

// A text on its own colour at 10 %: the badges of cards and tiles.
QLabel* badge(const QString& text, const QColor& color, int hPad, int vPad, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("badge"));
    l->setFont(appFont(12, 300));
    // HexArgb keeps the alpha; a plain name() would turn the 10 % background into the full colour
    // and hide the text. The vertical padding goes in first because style sheets list it first:
    // hPad 10 and vPad 4 become "padding: 4px 10px".
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: %3px %4px; }")
                         .arg(color.name(QColor::HexArgb), withOpacity(color, 0.1).name(QColor::HexArgb))
                         .arg(vPad)
                         .arg(hPad));
    // Maximum stops the badge from growing wider than its text when the layout has room to spare.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("divider"));
    line->setFixedHeight(1);
    line->setStyleSheet(
        QStringLiteral("background: %1;").arg(getBorderColor(getThemeStatus(), false).name(QColor::HexArgb)));
    return line;
}

// A bar filled with the primary colour with a bottom line in the border colour.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget* parent) : QWidget(parent) { setFixedHeight(55); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::primaryColor());
        p.setPen(getBorderColor(getThemeStatus(), false));
        // The lowest pixel row is height() - 1, so row 54 of a bar 55 high; one further down would
        // fall outside the widget.
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
};

CustomText* whiteTitle(const QString& text, int weight, QWidget* parent) {
    auto* t = new CustomText(text, {.size = 15, .color = QColor(Qt::white), .weight = weight, .align = Qt::AlignCenter},
                             parent);
    t->setObjectName(QStringLiteral("title"));
    return t;
}

// A side dialogue's body, 16 in from both edges, taking the height left.
void addSideBody(QVBoxLayout* column, QWidget* body, QWidget* parent) {
    auto* bodyBox = new QWidget(parent);
    auto* bodyRow = new QVBoxLayout(bodyBox);
    bodyRow->setContentsMargins(16, 0, 16, 0);
    bodyRow->addWidget(body);
    // The stretch of 1 gives the body the spare height, which holds the button bar at the bottom
    // of the dialogue.
    column->addWidget(bodyBox, 1);
}

QWidget* buttonBar(QWidget* left, QWidget* right, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("buttonBar"));
    bar->setFixedHeight(55);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    // The stretch comes before the buttons and pushes both to the right edge; left and right only
    // give their order.
    row->addStretch(1);
    row->addWidget(left);
    row->addWidget(right);
    return bar;
}

}  // namespace

// ---- ContainerWrapper ---------------------------------------------------------------------------

ContainerWrapper::ContainerWrapper(QWidget* child, ContainerOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_card(new QWidget(this)) {
    auto* column = new QVBoxLayout(this);
    // Leaves one pixel free all round when there is an outer border, as the card would otherwise
    // be painted over that line.
    const int outer = m_options.outerBorder ? 1 : 0;
    column->setContentsMargins(outer, outer, outer, outer);
    column->setSpacing(0);
    // The title goes either above the card or inside it, by titleInside; an empty title makes no
    // label in either place.
    if (!m_options.title.isEmpty() && !m_options.titleInside) {
        auto* t = new CustomText(m_options.title, {.size = 15, .weight = 500}, this);
        t->setObjectName(QStringLiteral("title"));
        column->addWidget(t);
        column->addSpacing(12);
    }
    m_card->setObjectName(QStringLiteral("card"));
    // Chosen once from the parent at construction, so a later resize leaves the padding as it is.
    const int pad = ResponsiveWidget::isSmallScreen(parent) ? 16 : 20;
    auto* inner = new QVBoxLayout(m_card);
    inner->setContentsMargins(pad, pad, pad, pad);
    inner->setSpacing(0);
    // Records whether something stands above the child. Without an inner title or a subtitle no
    // divider is made, and the card begins directly with the child.
    bool header = false;
    if (!m_options.title.isEmpty() && m_options.titleInside) {
        auto* t = new CustomText(m_options.title, {.size = 15, .weight = 500}, m_card);
        t->setObjectName(QStringLiteral("title"));
        inner->addWidget(t);
        header = true;
    }
    if (!m_options.subtitle.isEmpty()) {
        inner->addSpacing(6);
        if (m_options.subtitleAsBadge) {
            inner->addWidget(badge(m_options.subtitle, m_options.badgeColor, 10, 4, m_card), 0, Qt::AlignLeft);
        } else {
            auto* s = new CustomText(m_options.subtitle, {.size = 12, .color = withOpacity(inkColor(), 0.6)}, m_card);
            s->setObjectName(QStringLiteral("subtitle"));
            inner->addWidget(s);
        }
        inner->addSpacing(6);
        header = true;
    }
    if (header) {
        inner->addSpacing(4);
        m_divider = divider(m_card);
        inner->addWidget(m_divider);
        inner->addSpacing(4);
    }
    inner->addWidget(child);
    column->addWidget(m_card);
}

// The wrapper paints the card's background itself, using m_card only for its geometry. Qt paints a
// parent before its children, so the content ends up on top. The outer border comes first and the
// card over it.
void ContainerWrapper::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    if (m_options.outerBorder) paintRounded(p, rect(), 16, Qt::transparent, getBorderColor(light, false), 1);
    // Without an inner border both the colour is transparent and the width 0, so only the fill is
    // drawn.
    const QColor inner = m_options.innerBorder ? getBorderColor(light, true) : QColor(Qt::transparent);
    paintRounded(p, m_card->geometry(), 16, surface2(), inner, m_options.innerBorder ? 1 : 0);
}

// ---- SideDialogueWrapper ------------------------------------------------------------------------

SideDialogueWrapper::SideDialogueWrapper(const QString& title, QWidget* body, Action onSave,
                                         SideDialogueOptions options, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new TitleBar(this);
    bar->setObjectName(QStringLiteral("titleBar"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->addWidget(whiteTitle(title, 500, bar));
    column->addWidget(bar);
    column->addSpacing(5);
    addSideBody(column, body, this);
    // With hideButtons neither button is made, and nothing here will call onSave or onCancel; the
    // body then has to offer its own way to finish.
    if (!options.hideButtons) {
        auto* cancel = new CancelButton(options.onCancel, options.cancelLabel, {.width = 120, .height = 40}, this);
        auto* save =
            new SaveButton(options.saveLabel, std::move(onSave), {.width = 120, .height = 40}, nullptr, {}, this);
        // A hidden widget takes no room in its layout, so Cancel moves to the right edge where
        // Save would have been.
        if (options.hideSave) save->hide();
        column->addWidget(buttonBar(cancel, save, this));
    }
    column->addSpacing(10);
}

// ---- FilterSideDialogueWrapper --------------------------------------------------------------------

QWidget* dividerLine() {
    // Made without a parent: the layout it is added to takes ownership. The half-transparent grey
    // shows on light and dark grounds alike, so no theme is read.
    auto* line = new QWidget;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgba(128,128,128,60);"));
    return line;
}

QList<QWidget*> sheetOptionTiles(const QStringList& titles, const QList<IconKind>& icons,
                                 const QList<Action>& actions) {
    QList<QWidget*> tiles;
    // The three lists run in parallel, so `icons` and `actions` must be at least as long as
    // `titles`. Lines go between tiles but not around them: three titles give five widgets, with
    // tile i at position 2 * i.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (i > 0) tiles << dividerLine();
        // The action is copied into the handler because the list belongs to the caller and may be
        // gone when the tile is tapped.
        auto* tile = new MobileBottomSheetOptionTile(titles.at(i), icons.at(i), [fn = actions.at(i)] {
            navigatorBack();  // the sheet closes first
            if (fn) fn();
        });
        tile->setObjectName(QStringLiteral("sheetEntry"));
        tiles << tile;
    }
    return tiles;
}

FilterSideDialogueWrapper* listFilterPanel(const std::function<void(QVBoxLayout* column)>& fill, Action onFilter,
                                           Action onReset) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    // Called right here and not kept, so `fill` may safely refer to the caller's local variables.
    // The stretch after it keeps the fields at the top when the panel is taller than they are.
    fill(column);
    column->addStretch(1);
    return closingFilterPanel(body, std::move(onFilter), std::move(onReset));
}

FilterSideDialogueWrapper* closingFilterPanel(QWidget* body, Action onFilter, Action onReset) {
    // Going back comes before the callback, so whatever the callback opens is not yet there when
    // the panel closes. An empty callback still leaves a button that closes the panel.
    return new FilterSideDialogueWrapper(
        body,
        [onFilter = std::move(onFilter)] {
            navigatorBack();
            if (onFilter) onFilter();
        },
        [onReset = std::move(onReset)] {
            navigatorBack();
            if (onReset) onReset();
        });
}

FilterSideDialogueWrapper::FilterSideDialogueWrapper(QWidget* body, Action onFilter, Action onReset, QWidget* parent)
    : QWidget(parent), m_largeHeader(new TitleBar(this)), m_smallHeader(new QWidget(this)) {
    // A filter narrows a list, and its controller keeps it for the next opening: closing the panel
    // drops no entry of the user's.
    Navigator::setNothingToLose(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_largeHeader->setObjectName(QStringLiteral("largeHeader"));
    auto* large = new QHBoxLayout(m_largeHeader);
    large->setContentsMargins(20, 0, 20, 0);
    // Read once for the back button's colours; these do not follow a theme change while the panel
    // is open.
    const bool light = getThemeStatus();
    auto* back = new RoundedIconButton(
        IconKind::chevronLeft,
        {.iconColor = withOpacity(Qt::white, 0.8),
         .circleColor = light ? withOpacity(Qt::white, 0.2) : withOpacity(ThemeHelper::getDarkThemeColor(3), 0.2),
         .rippleColor = Qt::white,
         .iconSize = 20,
         .padding = 7,
         .onTap = navigatorBack},
        m_largeHeader);
    back->setObjectName(QStringLiteral("backButton"));
    back->setFixedSize(35, 35);
    large->addWidget(back);
    large->addWidget(whiteTitle(QStringLiteral("Filter"), 600, m_largeHeader), 1);
    // As wide as the back button on the other side, so the title sits in the middle of the whole
    // bar and not of the space left beside the button.
    large->addSpacing(35);

    m_smallHeader->setObjectName(QStringLiteral("smallHeader"));
    m_smallHeader->setFixedHeight(55);
    auto* small = new QHBoxLayout(m_smallHeader);
    small->setContentsMargins(20, 0, 20, 0);
    small->addWidget(new CustomText(QStringLiteral("Filter"), {.size = 15, .weight = 600}, m_smallHeader), 1);
    auto* close = new RoundedIconButton(IconKind::close,
                                        {.iconColor = inkColor(),
                                         .circleColor = Qt::transparent,
                                         .rippleColor = inkColor(),
                                         .iconSize = 20,
                                         .padding = 4,
                                         .onTap = navigatorBack},
                                        m_smallHeader);
    close->setObjectName(QStringLiteral("closeButton"));
    small->addWidget(close);

    // Both headers are built and added, and chooseHeader shows one of them. The hidden one takes
    // no height, and a change of size swaps them without rebuilding the body or losing what was
    // entered.
    column->addWidget(m_largeHeader);
    column->addWidget(m_smallHeader);
    column->addSpacing(5);
    addSideBody(column, body, this);
    // The callbacks go to the buttons as they are given. Closing the panel is not done here but by
    // the callbacks that closingFilterPanel wraps, so a direct user of this class has to close it
    // itself.
    column->addWidget(
        buttonBar(new ResetButton(std::move(onReset), this), new FilterButton(std::move(onFilter), this), this));
    column->addSpacing(10);
    // Picks a header before the first show, so that the two are not both left in the layout.
    chooseHeader();
}

bool FilterSideDialogueWrapper::showsSmallHeader() const {
    // isHidden() tells whether this header itself was hidden. isVisible() would also be false
    // while the panel or its window is not on screen yet.
    return !m_smallHeader->isHidden();
}

// Runs at construction, on each resize and on each show. Setting a visibility that a header
// already has changes nothing, so the repeated calls during a resize are cheap.
void FilterSideDialogueWrapper::chooseHeader() {
    const bool small = ResponsiveWidget::isSmallScreen(this);
    m_smallHeader->setVisible(small);
    m_largeHeader->setVisible(!small);
}

void FilterSideDialogueWrapper::resizeEvent(QResizeEvent* event) {
    chooseHeader();
    QWidget::resizeEvent(event);
}

void FilterSideDialogueWrapper::showEvent(QShowEvent* event) {
    // The panel may have been built before it was placed in its window, so the size is judged
    // again when it appears.
    chooseHeader();
    QWidget::showEvent(event);
}

// ---- CustomExpansionTile ----------------------------------------------------------------------------

namespace {

// A header row that is clicked as a whole: title, optional badge and a chevron.
class HeaderButton : public QAbstractButton {
public:
    explicit HeaderButton(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }
    // QAbstractButton leaves paintEvent pure virtual, so it has to be defined. It stays empty
    // because the labels inside draw themselves and the widget around the header paints the
    // ground.
    void paintEvent(QPaintEvent*) override {}
    // The size follows the layout inside, so the header grows with a badge; 100 by 40 applies only
    // while there is no layout.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(100, 40); }
};

}  // namespace

CustomExpansionTile::CustomExpansionTile(const QString& title, QList<QWidget*> children, ExpansionOptions options,
                                         QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_header(new HeaderButton(this)), m_body(new QWidget(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* headRow = new QVBoxLayout(m_header);
    headRow->setContentsMargins(16, 10, 16, 10);
    headRow->setSpacing(0);
    headRow->addWidget(new CustomText(title, {}, m_header));
    if (!m_options.subtitle.isEmpty()) {
        headRow->addSpacing(6);
        headRow->addWidget(badge(m_options.subtitle, m_options.badgeColor, 8, 8, m_header), 0, Qt::AlignLeft);
        headRow->addSpacing(6);
    }
    auto* bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(16, 0, 16, 16);
    // Adding a child to the body's layout also makes the body its parent, so the children are
    // deleted together with the tile.
    for (QWidget* c : children) bodyColumn->addWidget(c);
    column->addWidget(m_header);
    column->addWidget(m_body);
    // A disabled button emits no clicked signal, so the header of a disabled tile does not react.
    m_header->setEnabled(m_options.enabled);
    connect(m_header, &QAbstractButton::clicked, this, [this] { setExpanded(!m_expanded); });
    // Goes through setExpanded so that the flag and the body's visibility agree from the start.
    setExpanded(m_options.initiallyExpanded && m_options.enabled);
}

// The one place that changes the state. A disabled tile is forced shut, whatever is asked for.
// update() is needed because the background colour depends on m_expanded.
void CustomExpansionTile::setExpanded(bool expanded) {
    if (!m_options.enabled) expanded = false;
    m_expanded = expanded;
    m_body->setVisible(expanded);
    update();
}

void CustomExpansionTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    // The open state is tested first, which is enough because setExpanded never leaves a disabled
    // tile open: open takes the card colour, closed a faint one, disabled a greyer one.
    QColor fill;
    if (m_expanded)
        fill = surface2();
    else if (m_options.enabled)
        fill = light ? QColor::fromRgba(0xFFFAFAFA) : ThemeHelper::getDarkThemeColor(4);
    else
        fill = light ? QColor::fromRgba(0xFFEEEEEE) : ThemeHelper::getDarkThemeColor(3);
    paintRounded(p, rect(), 8, fill, QColor::fromRgba(palette::kFaintOutline), 1);
}

// ---- ActionButtonsSmallScreen -------------------------------------------------------------------------

ActionButtonsSmallScreen::ActionButtonsSmallScreen(Action onSave, Action onCancel, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(5);
    // Without an onCancel the button goes back in the navigator. There is no such fallback for
    // onSave, which is passed on as it is.
    IconButtonOptions cancel{.bgColor = QColor::fromRgba(0xFFF0F5FF),
                             .titleColor = QColor::fromRgba(0xFF333333),
                             .onTap = onCancel ? std::move(onCancel) : Action(navigatorBack),
                             .title = QStringLiteral("Cancel"),
                             .horizontalPadding = 40,
                             .verticalPadding = 10,
                             .showBorder = true};
    IconButtonOptions save{.bgColor = ThemeHelper::primaryColor(),
                           .titleColor = QColor(Qt::white),
                           .onTap = std::move(onSave),
                           .title = QStringLiteral("Save"),
                           .horizontalPadding = 40,
                           .verticalPadding = 10,
                           .showBorder = true};
    // Walks over pointers so that both buttons get the same treatment and the address tells which
    // is which when the object name is chosen. Adding a button here needs a new case for its name.
    for (IconButtonOptions* o : {&cancel, &save}) {
        auto* b = new IconButtonV2(*o, this);
        b->setObjectName(o == &cancel ? QStringLiteral("cancel") : QStringLiteral("save"));
        b->setFixedHeight(56);
        // Expanding together with the equal stretch below splits the row evenly, so neither button
        // is wider because of its text.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumWidth(60);
        row->addWidget(b, 1);
    }
}

void ActionButtonsSmallScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintRounded(p, rect(), 17, surface2(), Qt::transparent, 0);
}

// ---- MobileBottomSheetOptionTile ----------------------------------------------------------------------

MobileBottomSheetOptionTile::MobileBottomSheetOptionTile(const QString& title, IconKind icon, Action onTap,
                                                         QWidget* parent)
    : QAbstractButton(parent), m_icon(icon) {
    // The title is kept as the button's own text, which paintEvent reads back; a later setText()
    // therefore shows up without further work.
    setText(title);
    setFont(appFont(14));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

QSize MobileBottomSheetOptionTile::sizeHint() const {
    return {300, 56};
}

void MobileBottomSheetOptionTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The tint lies under everything else, so it must be filled before the circle, the icons and
    // the text.
    if (isDown()) p.fillRect(rect(), withOpacity(ThemeHelper::primaryColor(), 0.1));
    const QColor primary = ThemeHelper::primaryColor();
    // Centred by height: in a tile 56 high the circle starts at (56 - 36) / 2 = 10. The icon of 20
    // then sits 8 in from the circle's edge, (36 - 20) / 2.
    const QRectF circle(16, (height() - 36) / 2.0, 36, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(primary, 0.1));
    p.drawEllipse(circle);
    p.drawPixmap(QPointF(circle.left() + 8, circle.top() + 8), iconPixmap(m_icon, primary, 20, devicePixelRatioF()));
    p.setPen(inkColor());
    p.setFont(font());
    // The text starts at 68, which is 16 of margin, the 36 of the circle and another 16. The 40
    // kept free on the right hold the arrow: 20 wide, 16 from the edge, with 4 before it.
    p.drawText(QRect(68, 0, width() - 68 - 40, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    p.drawPixmap(width() - 36, height() / 2 - 10,
                 iconPixmap(IconKind::arrowRight, inkColor(), 20, devicePixelRatioF()));
}

// ---- CustomFilterBox ----------------------------------------------------------------------------------

CustomFilterBox::CustomFilterBox(QList<QWidget*> filters, bool initiallyOpen, bool joinedToTable, QWidget* parent)
    : QWidget(parent), m_joined(joinedToTable), m_header(new HeaderButton(this)), m_body(new QWidget(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* headRow = new QHBoxLayout(m_header);
    headRow->setContentsMargins(12, 10, 12, 10);
    headRow->setSpacing(5);
    auto* icon = new QLabel(m_header);
    // The icon is drawn once in the ink colour of the moment and does not change with the theme
    // afterwards.
    icon->setPixmap(iconPixmap(IconKind::filter, inkColor(), 20, devicePixelRatioF()));
    headRow->addWidget(icon);
    headRow->addWidget(new CustomText(QStringLiteral("Filter"), {}, m_header), 1);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(8, 8, 8, 8);
    for (QWidget* f : filters) body->addWidget(f);
    column->addWidget(m_header);
    column->addWidget(m_body);
    m_body->setVisible(initiallyOpen);
    // Toggles on isHidden(), the body's own state, so it is right even while the box's window is
    // not shown. No separate flag is kept, and isOpen reads the same state.
    connect(m_header, &QAbstractButton::clicked, this, [this] { m_body->setVisible(m_body->isHidden()); });
}

bool CustomFilterBox::isOpen() const {
    return !m_body->isHidden();
}

void CustomFilterBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QRectF r = rect();
    if (m_joined) {
        // Only the top corners are rounded; the bottom edge is a faint line to the table below.
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.left(), r.top() + 5);
        // The control point is the corner itself, which bends the edge over 5 pixels, close to the
        // radius of 5 used for the separate box.
        path.quadTo(r.left(), r.top(), r.left() + 5, r.top());
        path.lineTo(r.right() - 5, r.top());
        path.quadTo(r.right(), r.top(), r.right(), r.top() + 5);
        path.lineTo(r.right(), r.bottom());
        path.closeSubpath();
    } else {
        path.addRoundedRect(r, 5, 5);
    }
    p.fillPath(path, surface2());
    if (m_joined) {
        p.setPen(QColor::fromRgba(palette::kFaintOutline));
        // A QRectF's bottom is the edge past the last pixel row. In a box 40 high it is 40, so the
        // line at 39.5 runs through the middle of row 39 and stays crisp with antialiasing on.
        p.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
    }
}

}  // namespace kemora
