/*
 * Builds the button family on two painted bases, IconButtonV2 and RoundedIconButton, along with
 * menu buttons, a segmented control, tabs and tiles. The named buttons mostly fill an options
 * struct in a lambda and hand it to their base, which measures, paints and runs the callbacks from
 * that stored struct. A mouse press arms a single-shot timer when a long-press action is set; if
 * the timer finds the button still down, it runs that action in place of the tap. Colours come
 * from the theme helpers, some at construction and some at each paint, so a colour stored in the
 * options stays until new options are set.
 */
#include "app/widgets/buttons.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/responsive_widget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace kemora {

namespace {

// How long, in milliseconds, a button must be held before its second action runs; IconButtonV2 and
// RoundedIconButton share it.
constexpr int kLongPressMs = 500;

// Picks by the current theme, where getThemeStatus() is true for light. `dark` is a ready colour,
// so the caller works it out in both themes.
QColor lightOr(QRgb light, const QColor& dark) {
    return getThemeStatus() ? QColor::fromRgba(light) : dark;
}
// White in the light theme, dark colour 3 in the dark theme: the surface of small buttons.
QColor surface3() {
    return lightOr(0xFFFFFFFF, ThemeHelper::getDarkThemeColor(3));
}
QColor defaultBorder() {
    return getBorderColor(getThemeStatus(), true);
}

// Builds a menu owned by `parent` that can be opened again and again, since closing it does not
// delete it. Its look is fixed here: white with dark text in both themes, and with the primary
// colour as it is at this moment. HexArgb keeps the alpha in the style sheet; the plain name()
// would drop it and give solid colours.
QMenu* themedMenu(QWidget* parent, const QStringList& labels, const QList<Action>& actions) {
    auto* menu = new QMenu(parent);
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: white; border: 1px solid %1; border-radius: 6px; padding: 4px; }"
                       "QMenu::item { color: #071524; padding: 6px 18px; }"
                       "QMenu::item:selected { background: %2; }")
            .arg(withOpacity(ThemeHelper::primaryColor(), 0.3).name(QColor::HexArgb),
                 withOpacity(ThemeHelper::primaryColor(), 0.1).name(QColor::HexArgb)));
    for (int i = 0; i < labels.size(); ++i) {
        QAction* a = menu->addAction(labels.at(i));
        // Labels and actions are paired by index. A label past the end of `actions` gets an empty
        // Action: with three labels and two actions the third item is shown, and choosing it only
        // closes the menu.
        const Action run = i < actions.size() ? actions.at(i) : Action();
        QObject::connect(a, &QAction::triggered, menu, [run] {
            if (run) run();
        });
    }
    return menu;
}

}  // namespace

// ---- IconButtonV2 -----------------------------------------------------------------------------

IconButtonV2::IconButtonV2(IconButtonOptions options, QWidget* parent)
    : QAbstractButton(parent), m_longPress(new QTimer(this)) {
    // Single shot, so one hold runs the second action once, however long the button stays down.
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(kLongPressMs);
    connect(m_longPress, &QTimer::timeout, this, [this] {
        // Nothing stops the timer on release, so this check is what tells a hold from a tap: a
        // button let go before the time is up is no longer down, and the timeout does nothing.
        if (!isDown() || !m_options.onTap2) return;
        setDown(false);  // the release that follows is no tap
        m_options.onTap2();
    });
    // The handlers read m_options when they run and keep no copy of the callbacks, so setOptions
    // can replace an action without connecting again.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_options.onTap) m_options.onTap();
    });
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Goes last because it moves `options` away; from here on only m_options holds them.
    setOptions(std::move(options));
}

// Replaces the whole set of options; a field the caller leaves out goes back to its default and
// does not keep its earlier value. The font must be set before updateGeometry(), because the size
// hint measures the title with font().
void IconButtonV2::setOptions(IconButtonOptions options) {
    m_options = std::move(options);
    setText(m_options.title);
    setFont(appFont(m_options.size, m_options.titleWeight));
    bindFocus(this, m_options.focusNode);
    updateGeometry();
    update();
}

// Focus replaces the button's own fill with a translucent success colour. currentTitleColor tests
// the same flag first, so fill and caption change together.
QColor IconButtonV2::currentBackground() const {
    return m_focused ? withOpacity(QColor::fromRgba(palette::kSuccess), 0.6) : m_options.bgColor;
}

// Chooses a caption colour that can be read on what lies behind it. A focused button uses
// near-black or white by theme, because its fill is then the focus colour and not bgColor. A
// translucent or unset fill lets the surface behind show through, so contrast with the fill alone
// would mean little and only the theme's ink rule applies.
QColor IconButtonV2::currentTitleColor() const {
    if (m_focused) return getThemeStatus() ? QColor::fromRgba(0xFF111111) : QColor(Qt::white);
    const QColor asked = m_options.titleColor.value_or(inkColor());
    const QColor fill = m_options.bgColor;
    // On a fill of its own (the light "Cancel" and "Reset" in the dark theme too) the caption reads on
    // that fill: as asked when it does, else in the theme's ink rule, else in the darker or lighter ink.
    if (fill.isValid() && fill.alpha() == 255) {
        if (contrastRatio(asked, fill) >= kReadableText) return asked;
        const QColor inked = readableInk(asked, kReadableText);
        if (contrastRatio(inked, fill) >= kReadableText) return inked;
        // Last resort when neither the asked colour nor its inked form reaches the limit:
        // near-black or white, whichever contrasts more with the fill, near-black on a tie.
        return contrastRatio(QColor::fromRgba(0xFF111111), fill) >= contrastRatio(QColor(Qt::white), fill)
                   ? QColor::fromRgba(0xFF111111)
                   : QColor(Qt::white);
    }
    // The caption's colour is often a status colour chosen as the button's fill: as text it takes the ink rule.
    return readableInk(asked, kReadableText);
}

// Gives a null pixmap when no image is named, or when it cannot be loaded and has no drawn
// substitute. layoutContent tests the result and not the name, so such an image takes up no room.
QPixmap IconButtonV2::image() const {
    if (m_options.imageIcon.isEmpty()) return {};
    QPixmap pm(QStringLiteral(":/") + m_options.imageIcon);
    if (!pm.isNull()) return pm;
    // The program draws its own export glyphs where the image is not bundled.
    if (m_options.imageIcon.endsWith(QLatin1String("excel.png")))
        return iconPixmap(IconKind::excel, Qt::black, 16, devicePixelRatioF());
    if (m_options.imageIcon.endsWith(QLatin1String("pdf.png")))
        return iconPixmap(IconKind::pdf, Qt::black, 16, devicePixelRatioF());
    return {};
}

// Places icon, image and title as one centred group and reports its size; painting, the size hint
// and the rect getters all use it, so they agree. Example: area 200 wide, icon 16, gap 0, title 40
// gives w = 16 + 3 + 40 = 59; the icon starts at (200 - 59) / 2 = 70 and the title at 70 + 16 + 3
// = 89.
IconButtonV2::Layout IconButtonV2::layoutContent(const QRect& area) const {
    Layout l;
    const bool hasIcon = m_options.icon != IconKind::none;
    const bool hasImage = !image().isNull();
    const bool hasTitle = !m_options.title.isEmpty();
    const QFontMetrics fm(font());
    int w = 0;
    int h = 0;
    int iconW = 0;
    if (hasIcon) iconW += m_options.iconsize;
    if (hasImage) iconW += 16;
    // The gap counts even with no title or no icon, so a caller showing only one of them should
    // leave it 0 to keep the content centred. ExcelButton does this when its title is empty.
    w += iconW + m_options.gap;
    if (hasIcon && hasTitle) w += 3;
    const int titleW = hasTitle ? fm.horizontalAdvance(m_options.title) : 0;
    w += titleW;
    h = qMax(hasIcon ? m_options.iconsize : 0, hasImage ? 16 : 0);
    if (hasTitle) h = qMax(h, fm.height());
    l.content = QSize(w, h);
    // When the content is wider than the area the offset would be negative; starting at the left
    // edge keeps the icon visible and lets the title lose its end.
    int x = qMax(area.left(), area.left() + (area.width() - w) / 2);
    if (iconW > 0) {
        const int iconH = qMax(hasIcon ? m_options.iconsize : 0, hasImage ? 16 : 0);
        l.icon = QRect(x, area.top() + (area.height() - iconH) / 2, iconW, iconH);
    }
    x += iconW + m_options.gap + ((hasIcon && hasTitle) ? 3 : 0);
    // QRect::right() is the last pixel inside, so right() - x + 1 is the width left from x on.
    // When nothing is left the rectangle is empty, and paintEvent then skips the title.
    if (hasTitle) l.title = QRect(x, area.top(), qMin(titleW, area.right() - x + 1), area.height());
    return l;
}

QRect IconButtonV2::iconRect() const {
    return layoutContent(rect()).icon;
}
QRect IconButtonV2::titleRect() const {
    return layoutContent(rect()).title;
}

QSize IconButtonV2::sizeHint() const {
    // The content size does not depend on the area; only the positions do, and they are not used
    // here. The area just has to be some rectangle.
    const Layout l = layoutContent(QRect(0, 0, 10000, 100));
    // Padding counts on both sides, plus one pixel a side for the border. With paddings of 5 and
    // 5.5 the width grows by 10 + 2 and the height by 11 + 2; rounding after doubling keeps the
    // half pixel.
    return {l.content.width() + qRound(2 * m_options.horizontalPadding) + 2,
            l.content.height() + qRound(2 * m_options.verticalPadding) + 2};
}

// Equal to the size hint, so a layout does not squeeze the button below its content. A fixed size,
// as applySize sets, still takes precedence.
QSize IconButtonV2::minimumSizeHint() const {
    return sizeHint();
}

void IconButtonV2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor border =
        m_options.showBorder ? m_options.borderColor.value_or(defaultBorder()) : QColor(Qt::transparent);
    paintRounded(p, rect(), m_options.radius, currentBackground(), border, 1);
    // The pressed tint goes over the fill but under the icon and caption, which are drawn after it
    // and keep their full colour.
    if (isDown())
        paintRounded(p, rect(), m_options.radius, withOpacity(ThemeHelper::primaryColor(), 0.3), Qt::transparent, 0);
    const Layout l = layoutContent(rect());
    if (!l.icon.isEmpty()) {
        int x = l.icon.left();
        if (m_options.icon != IconKind::none) {
            const QColor ic = m_options.iconColor.value_or(inkColor());
            // For an even height center() is the upper of the two middle pixels, hence the + 1. In
            // a button 30 high center().y() is 14, so an icon of 16 starts at 14 - 8 + 1 = 7 and
            // leaves 7 pixels above and below. The image's - 7 further down gives the same row.
            p.drawPixmap(x, rect().center().y() - m_options.iconsize / 2 + 1,
                         iconPixmap(m_options.icon, ic, m_options.iconsize, devicePixelRatioF()));
            x += m_options.iconsize;
        }
        const QPixmap img = image();
        if (!img.isNull()) p.drawPixmap(QRect(x, rect().center().y() - 7, 16, 16), img);
    }
    if (!l.title.isEmpty()) {
        p.setPen(currentTitleColor());
        p.setFont(font());
        p.drawText(l.title, Qt::AlignLeft | Qt::AlignVCenter, m_options.title);
    }
}

void IconButtonV2::focusInEvent(QFocusEvent* event) {
    m_focused = true;
    update();
    QAbstractButton::focusInEvent(event);
}

void IconButtonV2::focusOutEvent(QFocusEvent* event) {
    m_focused = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

void IconButtonV2::keyPressEvent(QKeyEvent* event) {
    // Enter does what a click does, through the same clicked signal. Returning without the base
    // call keeps the key here, so it does not go on to the parent widget as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void IconButtonV2::mousePressEvent(QMouseEvent* event) {
    // The base call comes first because it sets the down state that the timer checks. A press the
    // base does not take, such as the right button, leaves the button up, and the timeout then
    // does nothing.
    QAbstractButton::mousePressEvent(event);
    // start() on a running timer begins again, so a quick second press is timed from itself:
    // pressed at 0, let go at 100 and pressed at 200, the hold is reached at 700 and not at 500.
    if (m_options.onTap2) m_longPress->start();
}

// The three colours and the tap action given as arguments overwrite those in `more`; the rest of
// `more` is kept. Such lambdas run before the base is constructed, so they may use the
// constructor's parameters but no members.
IconButtonTo::IconButtonTo(const QColor& bgColor, const QColor& titleColor, std::optional<QColor> iconColor,
                           Action onTap, IconButtonOptions more, QWidget* parent)
    : IconButtonV2(
          [&] {
              more.bgColor = bgColor;
              more.titleColor = titleColor;
              more.iconColor = iconColor;
              more.onTap = std::move(onTap);
              return more;
          }(),
          parent) {}

// ---- the family -------------------------------------------------------------------------------

namespace {

// Either lets the layout stretch the widget both ways or pins it to the given size, in which case
// the size hint no longer counts. It needs a finished widget, so the buttons call it in the
// constructor's body.
void applySize(QWidget* w, const ActionButtonSize& size) {
    if (size.expand) {
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        w->setFixedSize(size.width, size.height);
    }
}

// The options the named buttons have in common: colours, tap action, horizontal (`h`) and vertical
// (`v`) padding, and a border. Callers add the title, icon or image afterwards; what they leave
// out keeps the struct's defaults.
IconButtonOptions family(const QColor& bg, const QColor& title, std::optional<QColor> icon, Action onTap, double h,
                         double v) {
    IconButtonOptions o;
    o.bgColor = bg;
    o.titleColor = title;
    o.iconColor = icon;
    o.onTap = std::move(onTap);
    o.horizontalPadding = h;
    o.verticalPadding = v;
    o.showBorder = true;
    return o;
}

}  // namespace

SaveButton::SaveButton(const QString& label, Action onTap, ActionButtonSize size, FocusNode* focusNode,
                       Action onLongPress, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o =
                  family(ThemeHelper::primaryColor(), Qt::white, QColor(Qt::white), std::move(onTap), 40, 10);
              o.title = label;
              o.focusNode = focusNode;
              o.onTap2 = std::move(onLongPress);
              return o;
          }(),
          parent) {
    applySize(this, size);
}

// With no action given the button goes back through navigatorBack, so a plain "Cancel" needs no
// callback. The light fill and dark caption are the same in both themes.
CancelButton::CancelButton(Action onTap, const QString& label, ActionButtonSize size, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(QColor::fromRgba(0xFFF0F5FF), QColor::fromRgba(0xFF333333),
                                           QColor(Qt::white), onTap ? std::move(onTap) : Action(navigatorBack), 40, 10);
              o.title = label;
              return o;
          }(),
          parent) {
    applySize(this, size);
}

FilterButton::FilterButton(Action onTap, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o =
                  family(ThemeHelper::primaryColor(), Qt::white, QColor(Qt::white), std::move(onTap), 20, 10);
              o.title = QStringLiteral("Filter");
              o.icon = IconKind::filter;
              return o;
          }(),
          parent) {}

FilterButtonMobile::FilterButtonMobile(Action onTap, IconKind icon, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(surface3(), Qt::white, inkColor(), std::move(onTap), 7, 5);
              // This button has no caption, so IconKind::none is replaced by the filter icon;
              // otherwise it would be blank.
              o.icon = icon == IconKind::none ? IconKind::filter : icon;
              return o;
          }(),
          parent) {}

ResetButton::ResetButton(Action onTap, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(QColor::fromRgba(0xFFF0F5FF), QColor::fromRgba(0xFF333333),
                                           QColor::fromRgba(palette::kInkLight), std::move(onTap), 20, 10);
              o.title = QStringLiteral("Reset");
              o.icon = IconKind::clear;
              return o;
          }(),
          parent) {}

RefreshButton::RefreshButton(Action onTap, bool showTitle, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(surface3(), inkColor(), inkColor(), std::move(onTap), 7, 5);
              if (showTitle) o.title = QStringLiteral("Refresh");
              o.icon = IconKind::refresh;
              return o;
          }(),
          parent) {}

RefreshButtonMobile::RefreshButtonMobile(Action onTap, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(surface3(), Qt::white, inkColor(), std::move(onTap), 7, 5);
              o.icon = IconKind::refresh;
              return o;
          }(),
          parent) {}

// A small window gets the icon alone, a larger one a tinted button with a caption. In the latter,
// icon and caption stand 6 + 3 = 9 pixels apart, as the layout adds its own 3 to the gap. The cast
// gives both branches of the conditional one type.
QWidget* listFilterButton(Action onFilter, bool small, QWidget* parent) {
    QWidget* filter = small
                          ? static_cast<QWidget*>(new FilterButtonMobile(std::move(onFilter), IconKind::filter, parent))
                          : new IconButtonV2({.bgColor = withOpacity(ThemeHelper::primaryColor(), 0.1),
                                              .onTap = std::move(onFilter),
                                              .title = QStringLiteral("Filter"),
                                              .icon = IconKind::filter,
                                              .gap = 6,
                                              .showBorder = true},
                                             parent);
    // The object name is the same for both forms, so a lookup by name does not depend on the
    // window's size.
    filter->setObjectName(QStringLiteral("filterButton"));
    return filter;
}

// Appends refresh and then filter to `bar`. Whether they are small is decided once, by the caller;
// the buttons do not change form when the window is resized later.
void addRefreshAndFilter(QHBoxLayout* bar, bool small, Action onRefresh, Action onFilter, QWidget* parent) {
    QWidget* refresh = small ? static_cast<QWidget*>(new RefreshButtonMobile(std::move(onRefresh), parent))
                             : new RefreshButton(std::move(onRefresh), true, parent);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    bar->addWidget(refresh);
    bar->addWidget(listFilterButton(std::move(onFilter), small, parent));
}

// Opens a one-off menu with its top left corner at the anchor's bottom left. Unlike themedMenu, it
// needs a callable action for each label, since the two lists are read at the same index.
void popupMenuUnder(QWidget* anchor, const QString& objectName, const QStringList& labels,
                    const QList<Action>& actions) {
    auto* menu = new QMenu(anchor);
    menu->setObjectName(objectName);
    // popup() returns at once, so the menu has to outlive this call and delete itself when closed.
    // Without this, each opening would leave another menu on the anchor until the anchor is
    // destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (qsizetype i = 0; i < labels.size(); ++i) menu->addAction(labels.at(i), anchor, actions.at(i));
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

// Appends the PDF and then the Excel button, both as bare icons: the empty title also sets the
// Excel button's gap to 0.
void addExportButtons(QHBoxLayout* bar, Action onPdf, Action onExcel, QWidget* parent) {
    auto* pdf = new PdfButton(std::move(onPdf), parent);
    pdf->setObjectName(QStringLiteral("pdfButton"));
    bar->addWidget(pdf);
    auto* excel = new ExcelButton(std::move(onExcel), {}, std::nullopt, parent);
    excel->setObjectName(QStringLiteral("excelButton"));
    bar->addWidget(excel);
}

ExcelButton::ExcelButton(Action onTap, const QString& title, std::optional<QColor> bgColor, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o =
                  family(bgColor.value_or(surface3()), inkColor(), inkColor(), std::move(onTap), 5, 5.5);
              o.imageIcon = QStringLiteral("assets/icons/excel.png");
              o.title = title;
              // The gap separates image and title; without a title it would push the image off
              // centre.
              o.gap = title.isEmpty() ? 0 : 5;
              return o;
          }(),
          parent) {}

PdfButton::PdfButton(Action onTap, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(surface3(), inkColor(), inkColor(), std::move(onTap), 5, 5.5);
              o.imageIcon = QStringLiteral("assets/icons/pdf.png");
              return o;
          }(),
          parent) {}

FormIconButton::FormIconButton(IconKind icon, Action onTap, FormIconColors colors, QWidget* parent)
    : IconButtonV2(
          [&] {
              IconButtonOptions o = family(colors.bgColor.value_or(ThemeHelper::getTableHeaderColor()), inkColor(),
                                           colors.iconColor.value_or(inkColor()), std::move(onTap), 7, 8);
              o.icon = icon;
              o.borderColor = colors.borderColor;
              o.focusColor = withOpacity(ThemeHelper::primaryColor(), 0.3);
              return o;
          }(),
          parent) {}

// ---- round icon buttons -------------------------------------------------------------------------

RoundedIconButton::RoundedIconButton(IconKind icon, RoundedIconOptions options, QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_options(std::move(options)), m_longPress(new QTimer(this)) {
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(kLongPressMs);
    // As in IconButtonV2, a hold counts only while the button is still down, and lifting it first
    // keeps the release from also being a tap.
    connect(m_longPress, &QTimer::timeout, this, [this] {
        if (!isDown() || !m_options.onLongPress) return;
        setDown(false);
        m_options.onLongPress();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // `disabled` is this class's own option, and the widget stays enabled for Qt. The tap
        // therefore has to be checked here too, because click() called from code does not pass
        // through the mouse handlers.
        if (!m_options.disabled && m_options.onTap) m_options.onTap();
    });
    if (!m_options.tooltip.isEmpty()) setToolTip(m_options.tooltip);
    // A disabled button takes no focus, keeps the ordinary cursor and is not bound to its focus
    // node, but its tooltip is already set and still shows.
    if (m_options.disabled) {
        setFocusPolicy(Qt::NoFocus);
    } else {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        bindFocus(this, m_options.focusNode);
    }
}

QSize RoundedIconButton::sizeHint() const {
    // Icon plus padding and margin on both sides. With icon 20, padding 8 and margin 2 the widget
    // is 20 + 16 + 4 = 40; paintEvent takes the margin off again and draws a circle of 36.
    const int d = m_options.iconSize + 2 * m_options.padding + 2 * m_options.margin;
    return {d, d};
}

void RoundedIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller side sets the diameter, so the shape stays a centred circle when a layout makes
    // the widget wider or taller.
    const int d = qMin(width(), height()) - 2 * m_options.margin;
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    QColor fill = m_options.circleColor;
    if (hasFocus()) fill = m_options.focusColor.value_or(m_options.circleColor);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(circle);
    if (isDown()) {
        // Without a valid ripple colour the icon's colour tints the pressed circle.
        p.setBrush(withOpacity(m_options.rippleColor.isValid() ? m_options.rippleColor : m_options.iconColor, 0.3));
        p.drawEllipse(circle);
    }
    const int s = m_options.iconSize;
    p.drawPixmap(QPointF(circle.center().x() - s / 2.0, circle.center().y() - s / 2.0),
                 iconPixmap(m_icon, m_options.iconColor, s, devicePixelRatioF()));
}

void RoundedIconButton::mousePressEvent(QMouseEvent* event) {
    // Returning before the base call keeps the button from going down, so it shows no ripple and
    // starts no hold. The event stays accepted, so the press does not reach the parent either.
    if (m_options.disabled) return;
    QAbstractButton::mousePressEvent(event);
    if (m_options.onLongPress) m_longPress->start();
}

void RoundedIconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (m_options.disabled) return;
    QAbstractButton::mouseReleaseEvent(event);
}

// The focus colour equals the circle's colour, so this form shows no change on focus; the ripple
// takes the icon's colour.
RoundedIconButtonMobile::RoundedIconButtonMobile(IconKind icon, const QColor& circleColor, const QColor& iconColor,
                                                 Action onTap, const QString& tooltip, int iconSize,
                                                 FocusNode* focusNode, int padding, QWidget* parent)
    : RoundedIconButton(icon,
                        RoundedIconOptions{.iconColor = iconColor,
                                           .circleColor = circleColor,
                                           .rippleColor = iconColor,
                                           .focusColor = circleColor,
                                           .iconSize = iconSize,
                                           .padding = padding,
                                           .focusNode = focusNode,
                                           .onTap = std::move(onTap),
                                           .tooltip = tooltip},
                        parent) {}

// ---- drop-down action buttons -----------------------------------------------------------------------

namespace {
const QRgb kActionGreen = 0xFF2DB976;
}

CustomPopMenuButton::CustomPopMenuButton(const QStringList& labels, QList<Action> actions, QWidget* parent)
    : QAbstractButton(parent), m_menu(themedMenu(this, labels, actions)) {
    setText(QStringLiteral("Action"));
    setFont(appFont(13));
    setCursor(Qt::PointingHandCursor);
    // Opens the one stored menu 10 pixels left of the button and 50 below its top, which is 20
    // below the bottom at the hinted height of 30.
    connect(this, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(QPoint(-10, 50))); });
}

QSize CustomPopMenuButton::sizeHint() const {
    // Text plus 40: paintEvent uses 10 on the left and 22 on the right for the arrow, which leaves
    // 8 to spare so the caption is not cut.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 16 + 24, 30};
}

void CustomPopMenuButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = QColor::fromRgba(kActionGreen);
    paintRounded(p, rect(), 5, surface3(), green, 1);
    p.setPen(green);
    p.setFont(font());
    const QRect textRect = rect().adjusted(10, 0, -22, 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    // The arrow is 16 wide and starts 22 from the right edge, so 6 pixels remain beside it.
    p.drawPixmap(width() - 22, height() / 2 - 8, iconPixmap(IconKind::chevronDown, green, 16, devicePixelRatioF()));
}

namespace {

// The narrow arrow part of the split button.
class ArrowPart : public QAbstractButton {
public:
    ArrowPart(const QColor& color, QWidget* parent) : QAbstractButton(parent), m_color(color) {
        setFixedWidth(30);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Half the main part's colour, so the arrow reads as a lighter part of the same button;
        // the line at its left edge divides the two.
        p.fillRect(rect(), withOpacity(m_color, 0.5));
        p.setPen(getBorderColor(getThemeStatus(), false));
        p.drawLine(0, 0, 0, height());
        p.drawPixmap(width() / 2 - 8, height() / 2 - 8,
                     iconPixmap(IconKind::chevronDown, inkColor(), 16, devicePixelRatioF()));
    }

private:
    QColor m_color;
};

}  // namespace

CustomButtonWithDropDown::CustomButtonWithDropDown(const QString& title, const QColor& color, Action onMain,
                                                   const QStringList& labels, QList<Action> actions, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // No margins, no spacing and square corners (radius 0) make the two parts meet as one button.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    IconButtonOptions more;
    more.title = title;
    more.icon = IconKind::add;
    more.showBorder = false;
    more.radius = 0;
    m_main = new IconButtonTo(color, inkColor(), inkColor(), std::move(onMain), more, this);
    m_arrow = new ArrowPart(color, this);
    m_menu = themedMenu(this, labels, actions);
    // The position is relative to the whole widget and not to the arrow, so the menu opens under
    // the main part's left edge.
    connect(m_arrow, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(QPoint(0, 35))); });
    row->addWidget(m_main);
    row->addWidget(m_arrow);
}

// ---- segments, tabs, tiles -----------------------------------------------------------------------

SegmentedControlWithActions::SegmentedControlWithActions(const QStringList& labels, int selectedIndex,
                                                         std::function<void(int)> onChanged, SegmentedOptions options,
                                                         QWidget* parent)
    : QWidget(parent),
      m_labels(labels),
      m_selected(selectedIndex),
      m_onChanged(std::move(onChanged)),
      m_options(options) {
    setFont(appFont(13));
    setCursor(Qt::PointingHandCursor);
}

// Repaints without calling m_onChanged, so the owner can set the index from inside that callback
// without a loop. An index that matches no label, such as -1, highlights nothing.
void SegmentedControlWithActions::setSelectedIndex(int index) {
    m_selected = index;
    update();
}

int SegmentedControlWithActions::padding() const {
    return ResponsiveWidget::isSmallScreen(this) ? 2 : 4;
}

// Painting and hit testing both use this, so a click lands on the segment seen. Division rounds
// down: width 100, padding 4 and three labels give 92 / 3 = 30 each, and the last 2 pixels belong
// to no segment. With no labels the count is taken as 1 to avoid dividing by zero.
QRect SegmentedControlWithActions::segmentRect(int index) const {
    const int pad = padding();
    const int n = qMax(1, static_cast<int>(m_labels.size()));
    const int w = (width() - 2 * pad) / n;
    return {pad + index * w, pad, w, height() - 2 * pad};
}

QSize SegmentedControlWithActions::sizeHint() const {
    // Measured at the selected weight, 500, so the hint leaves room for whichever label is
    // selected and does not change with the selection.
    const QFontMetrics fm(appFont(13, 500));
    int w = 0;
    for (const QString& l : m_labels) w = qMax(w, fm.horizontalAdvance(l));
    // Segments are equally wide, so the widest label sets them all. With 60 for that label, three
    // labels and a large window the width is (60 + 32) * 3 + 2 * 4 = 284.
    const int seg = w + (ResponsiveWidget::isSmallScreen(this) ? 16 : 32);
    return {seg * static_cast<int>(m_labels.size()) + 2 * padding(), fm.height() + 2 * padding() + 14};
}

void SegmentedControlWithActions::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    const QColor bg =
        m_options.bgColor.value_or(light ? QColor::fromRgba(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(3));
    const QColor sel = m_options.selectedColor.value_or(light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
    paintRounded(p, rect(), 20, bg, Qt::transparent, 0);
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRect r = segmentRect(i);
        const bool selected = i == m_selected;
        if (selected) paintRounded(p, r, qMin(30, r.height() / 2), sel, Qt::transparent, 0);
        p.setFont(appFont(13, selected ? 500 : 400));
        p.setPen(selected ? readableInk(ThemeHelper::primaryColor(), kReadableText) : inkColor());
        p.drawText(r, Qt::AlignCenter, m_labels.at(i));
    }
}

void SegmentedControlWithActions::mouseReleaseEvent(QMouseEvent* event) {
    for (int i = 0; i < m_labels.size(); ++i) {
        if (segmentRect(i).contains(event->position().toPoint())) {
            // Only reports the index, even for the segment already selected; the highlight moves
            // when the owner calls setSelectedIndex. The point of release decides, and one in the
            // padding does nothing.
            if (m_onChanged) m_onChanged(i);
            return;
        }
    }
}

MainTabButton::MainTabButton(bool selected, const QString& title, MainTabOptions options, QWidget* parent)
    : QAbstractButton(parent), m_selected(selected), m_options(options) {
    setText(title);
    setFont(appFont(m_options.titleSize));
    setFixedHeight(m_options.height);
    if (m_options.width) setFixedWidth(*m_options.width);
    setCursor(Qt::PointingHandCursor);
}

// Changes this tab alone; whoever holds the row must unselect the previous one.
void MainTabButton::setSelected(bool selected) {
    m_selected = selected;
    update();
}

QSize MainTabButton::sizeHint() const {
    return {m_options.width.value_or(QFontMetrics(font()).horizontalAdvance(text()) + 40), m_options.height};
}

void MainTabButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the 1 pixel outline falls on whole pixels and is not cut at
    // the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    const double rad = 5;
    // An unselected tab in the middle of the row is square on all sides and joins its neighbours;
    // the first rounds its left corners, the last its right ones.
    const bool left = m_selected || m_options.isFirst;
    const bool right = m_selected || m_options.isLast;
    // Rounded only at the outer corners of the row (all four when selected).
    path.moveTo(r.left() + (left ? rad : 0), r.top());
    path.lineTo(r.right() - (right ? rad : 0), r.top());
    if (right) path.quadTo(r.right(), r.top(), r.right(), r.top() + rad);
    path.lineTo(r.right(), r.bottom() - (right ? rad : 0));
    if (right) path.quadTo(r.right(), r.bottom(), r.right() - rad, r.bottom());
    path.lineTo(r.left() + (left ? rad : 0), r.bottom());
    if (left) path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - rad);
    path.lineTo(r.left(), r.top() + (left ? rad : 0));
    if (left) path.quadTo(r.left(), r.top(), r.left() + rad, r.top());
    p.fillPath(path, m_selected ? ThemeHelper::primaryColor() : surface3());
    p.strokePath(path, QPen(getBorderColor(getThemeStatus(), false), 1));
    p.setPen(m_selected ? QColor(Qt::white) : inkColor());
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

SettingsButtonV2::SettingsButtonV2(const QString& label, IconKind icon, const QColor& color, Action onTap,
                                   QWidget* parent)
    : QAbstractButton(parent), m_icon(icon), m_color(color) {
    setText(label);
    setCursor(Qt::PointingHandCursor);
    // The action lives only in this connection, so it is fixed for the life of the tile.
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
}

bool SettingsButtonV2::small() const {
    return ResponsiveWidget::isSmallScreen(this);
}

QSize SettingsButtonV2::sizeHint() const {
    return small() ? QSize(200, 120) : QSize(245, 140);
}

// The size is settled at each show and not in the constructor, so small() is asked again each
// time. A grid that wants the tile to fill its cell must set the Ignored policy before the tile is
// shown, since setFixedSize would pin the width.
void SettingsButtonV2::showEvent(QShowEvent* event) {
    // A tile told to ignore its width fills the cell of its grid (the two-column menus of small windows).
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        setFixedHeight(sizeHint().height());
    else
        setFixedSize(sizeHint());
    QAbstractButton::showEvent(event);
}

void SettingsButtonV2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintRounded(p, rect(), 10, surface3(), QColor::fromRgba(palette::kFaintOutline), 1);
    const int iconSize = small() ? 20 : 40;
    const QFont f = appFont(small() ? 12 : 15);
    const int textH = QFontMetrics(f).height();
    // Centres icon, a space of 10 and one line of text as a block. With height 140, icon 40 and
    // text 18, top is (140 - 40 - 10 - 18) / 2 = 36 and the text starts at 36 + 40 + 10 = 86.
    const int top = (height() - iconSize - 10 - textH) / 2;
    p.drawPixmap(width() / 2 - iconSize / 2, top, iconPixmap(m_icon, m_color, iconSize, devicePixelRatioF()));
    p.setPen(m_color);
    p.setFont(f);
    p.drawText(QRect(4, top + iconSize + 10, width() - 8, textH), Qt::AlignCenter, text());
}

}  // namespace kemora
