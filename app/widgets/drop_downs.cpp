/*
 * Builds and paints the choice controls of forms: drop-downs, switches, a segmented choice and a
 * check box. The two drop-downs share one constructor, where a flag picks the wide or the
 * small-screen look around a flat combo box. The drop-downs and switches keep the current state in
 * their Qt widget and report a user's change through a callback; the segmented choice only reports
 * a click and waits for setChosen(). Initial values are set before the signals are connected, so
 * building a control reports nothing.
 */
#include "app/widgets/drop_downs.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/responsive_widget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kemora {

namespace {

// A flat combo box: the chosen text (or the grey hint) and a chevron; the frame is the decoration's.
class FlatCombo : public QComboBox {
public:
    FlatCombo(IconKind chevron, QColor chevronColor, int iconSize, QWidget* parent)
        : QComboBox(parent), m_chevron(chevron), m_color(std::move(chevronColor)), m_iconSize(iconSize) {
        // The wheel neither focuses it nor, while another field has the focus, changes it: it
        // scrolls the form around it instead.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Ignoring the event makes Qt offer it to the parent widget, which is how the wheel reaches
    // the scrolling form.
    void wheelEvent(QWheelEvent* e) override {
        if (hasFocus())
            QComboBox::wheelEvent(e);
        else
            e->ignore();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The text leaves room for the chevron and a gap of 4: with a width of 120 and an icon of
        // 20 it gets 96, and longer text is elided.
        const QRect r = rect().adjusted(0, 0, -(m_iconSize + 4), 0);
        const bool none = currentIndex() < 0;
        p.setFont(font());
        p.setPen(none ? QColor(0x9E, 0x9E, 0x9E) : inkColor());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(none ? placeholderText() : currentText(), Qt::ElideRight, r.width()));
        // The pixmap is made for the screen's pixel ratio, so the chevron stays sharp on
        // high-density screens.
        p.drawPixmap(width() - m_iconSize, (height() - m_iconSize) / 2,
                     iconPixmap(m_chevron, m_color, m_iconSize, devicePixelRatioF()));
    }
    // The hint does not depend on the entries, so a long entry is elided and does not widen the
    // form.
    QSize sizeHint() const override { return {120, fontMetrics().height() + 2}; }
    QSize minimumSizeHint() const override { return {m_iconSize + 24, fontMetrics().height() + 2}; }

private:
    IconKind m_chevron;
    QColor m_color;
    int m_iconSize;
};

}  // namespace

QList<DropDownItem> dropDownItems(const QStringList& values) {
    QList<DropDownItem> out;
    for (const QString& v : values) out.append({v, v});
    return out;
}

// The public constructor gives the wide look; CustomDropDownListMobile passes true for the same
// parameter and adds nothing else.
CustomDropDownList::CustomDropDownList(const QString& hintText, QList<DropDownItem> items, DropDownChanged onChanged,
                                       DropDownOptions options, QWidget* parent)
    : CustomDropDownList(hintText, std::move(items), std::move(onChanged), std::move(options), false, parent) {}

CustomDropDownList::CustomDropDownList(const QString& hintText, QList<DropDownItem> items, DropDownChanged onChanged,
                                       DropDownOptions options, bool smallScreen, QWidget* parent)
    : FormFieldBase(parent),
      m_items(std::move(items)),
      m_onChanged(std::move(onChanged)),
      m_options(std::move(options)),
      m_small(smallScreen) {
    // The colours of the chevron, menu and box are worked out once, here, for the theme in force
    // when the field is built.
    const bool light = getThemeStatus();
    const QColor chevronColor = m_small ? inkColor() : withOpacity(inkColor(), 0.5);
    m_combo =
        new FlatCombo(m_small ? IconKind::chevronDown : IconKind::chevronDown, chevronColor, m_options.iconSize, this);
    m_combo->setObjectName(QStringLiteral("dropDownCombo"));
    m_combo->setFont(appFont(13));
    m_combo->setPlaceholderText(hintText);
    // Entries are added in the order of m_items, one for one, so a combo index is also an index
    // into m_items. value(), setValue() and the `activated` handler rely on this. An item without
    // text shows its value.
    for (const DropDownItem& item : m_items) m_combo->addItem(item.text.isEmpty() ? item.value : item.text, item.value);
    // An index of -1 means nothing is chosen: the combo then paints the hint, and a required field
    // fails its validation. Set explicitly, because QComboBox can select the first entry by itself
    // while it is being filled.
    m_combo->setCurrentIndex(-1);
    const QColor menuBg = m_small ? (light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2))
                                  : (light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3));
    const QColor highlight = m_small ? (light ? QColor::fromRgba(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(3))
                                     : withOpacity(ThemeHelper::primaryColor(), 0.1);
    // The colours are written as #AARRGGBB, because the wide look's highlight is a translucent
    // primary colour and would turn solid without its alpha.
    m_combo->view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: %1; color: %2; border-radius: %3px; "
                                                  "selection-background-color: %4; selection-color: %2; outline: 0; }")
                                       .arg(menuBg.name(QColor::HexArgb), inkColor().name(QColor::HexArgb))
                                       .arg(m_small ? m_options.radius : 5)
                                       .arg(highlight.name(QColor::HexArgb)));
    bindFocus(m_combo, m_options.currentFocus);

    m_box = new DecoratedBox(this);
    m_box->setObjectName(QStringLiteral("fieldBox"));
    QWidget* content = m_combo;
    InputDecoration decoration;
    if (!m_small) {
        InputDecorationOptions o;
        o.borderEnabled = m_options.showBorder;
        o.verticalPadding = m_options.vPadding.value_or(10);
        o.fillColor = m_options.fillColor.value_or(Qt::transparent);
        decoration = CommonInputDecoration::standardInputDecoration(hintText, o);
    } else {
        // On the small layout the label sits inside the box above the combo, so the two are
        // stacked in a widget of their own and that becomes the box's content. Without a label the
        // stack holds the combo alone.
        auto* stack = new QWidget(m_box);
        auto* column = new QVBoxLayout(stack);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (!m_options.labelText.isEmpty()) {
            auto* label = new QLabel(m_options.labelText, stack);
            label->setObjectName(QStringLiteral("floatingLabel"));
            label->setFont(appFont(11));
            column->addWidget(label);
        }
        column->addWidget(m_combo);
        content = stack;
        const QColor outline = m_options.outlineColor.value_or(QColor::fromRgba(palette::kFaintOutline));
        OutlineSet& o = decoration.outlines;
        // Resting and hovered fill are the same here; a fill colour given in the options wins over
        // the theme's.
        o.fill = o.hoverFill =
            m_options.fillColor.value_or(light ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
        o.enabled = o.general = o.disabled = outline;
        o.focused = ThemeHelper::primaryColor();
        o.error.reset();
        o.enabledRadius = o.focusedRadius = o.generalRadius = o.disabledRadius = m_options.radius;
        decoration.options.contentPadding = m_options.hPadding;
        decoration.options.verticalPadding = m_options.vPadding.value_or(13);
    }
    m_box->setContent(content, m_combo);
    m_box->setDecoration(decoration);
    setBody(m_box);
    // Focus given to the field goes on to the combo, which is the part that handles keys.
    setFocusProxy(m_combo);
    // This runs before the connections below, so the initial value neither calls m_onChanged nor
    // rechecks an error.
    if (m_options.initialvalue) setValue(*m_options.initialvalue);

    // `activated` is sent for a user's choice only, including the same entry chosen again.
    // setValue() therefore does not call m_onChanged, and a handler may call setValue() without
    // looping.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= m_items.size()) return;
        if (m_onChanged) m_onChanged(m_items.at(index).value, m_options.nextFocus);
    });
    // `currentIndexChanged` also fires when code changes the value, so an error on display is
    // checked again after setValue() too.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { recheckShownError(); });
}

// Empty when nothing is chosen, which looks the same as a chosen item whose value is empty;
// validationError() looks at the index instead.
QString CustomDropDownList::value() const {
    const int i = m_combo->currentIndex();
    return i >= 0 && i < m_items.size() ? m_items.at(i).value : QString();
}

// A value that no item has clears the choice. If several items share a value the last one is
// selected: with the values A, B, A, setting A gives index 2.
void CustomDropDownList::setValue(const QString& value) {
    int found = -1;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).value == value) found = i;
    m_combo->setCurrentIndex(found);
}

// Empty text means the field is valid.
QString CustomDropDownList::validationError() const {
    if (m_options.isRequired && m_combo->currentIndex() < 0) return fieldRequiredText();
    return {};
}

void CustomDropDownList::showErrorState(bool error) {
    m_box->setError(error);
}

CustomDropDownListMobile::CustomDropDownListMobile(const QString& hintText, QList<DropDownItem> items,
                                                   DropDownChanged onChanged, DropDownOptions options, QWidget* parent)
    : CustomDropDownList(hintText, std::move(items), std::move(onChanged), std::move(options), true, parent) {}

// ---- switches -----------------------------------------------------------------------------------

SwitchControl::SwitchControl(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_on = ThemeHelper::primaryColor();
    m_offTrack = QColor(0xBD, 0xBD, 0xBD);
    m_thumb = Qt::white;
}

// update() is needed because a changed colour does not repaint the widget by itself.
void SwitchControl::setColors(const QColor& on, const QColor& offTrack, const QColor& thumb) {
    m_on = on;
    m_offTrack = offTrack;
    m_thumb = thumb;
    update();
}

QSize SwitchControl::sizeHint() const {
    return {60, 30};
}

void SwitchControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The switch keeps its 2:1 shape, centred in whatever box it is given.
    const double h = qMin<double>(height(), width() / 2.0) * 0.8;
    // In a box of 60 × 30 the track is 48 × 24 and starts at (6, 3); in one of 50 × 20 it is 32 ×
    // 16 and starts at (9, 2). The rest is margin, which the focus ring needs.
    const double w = h * 2;
    const QRectF track((width() - w) / 2, (height() - h) / 2, w, h);
    // An off track that would not stand out from the light page (3:1, as any control's outline)
    // takes a grey that does: a white thumb on a near-white track shows no switch at all.
    const QColor off =
        getThemeStatus() && m_offTrack.alpha() == 255 && contrastRatio(m_offTrack, Qt::white) < kReadableIcon
            ? QColor(0x80, 0x80, 0x80)
            : m_offTrack;
    paintRounded(p, track, h / 2, isChecked() ? m_on : off, Qt::transparent, 0);
    // The thumb keeps 2 from the track's edge on all sides. With the 48 × 24 track it is 20 wide
    // and its left edge moves from 8 (off) to 32 (on).
    const double d = h - 4;
    const double x = isChecked() ? track.right() - d - 2 : track.left() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(m_thumb);
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
    // The focus ring lies 1 outside the track, so keyboard users can see which switch the space
    // key will change.
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(m_on, 0.5), 1.5));
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), h / 2, h / 2);
    }
}

CustomToggleButton::CustomToggleButton(const QString& label, bool value, std::function<void(bool)> onChanged,
                                       double leftInset, QWidget* parent)
    : QWidget(parent), m_switch(new SwitchControl(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* text = new CustomText(label, {.color = QColor(Qt::gray)}, this);
    row->addWidget(text);
    row->addSpacing(qRound(leftInset));
    row->addWidget(m_switch);
    row->addStretch(1);
    m_switch->setColors(ThemeHelper::primaryColor(), QColor(0xBD, 0xBD, 0xBD), Qt::white);
    // Set before `toggled` is connected, so the starting value is not reported as a change.
    m_switch->setChecked(value);
    connect(m_switch, &QAbstractButton::toggled, this, [onChanged = std::move(onChanged)](bool on) {
        if (onChanged) onChanged(on);
    });
    fitSwitch();
}

void CustomToggleButton::setValue(bool value) {
    // Blocking the switch's signals keeps a value set by code from reaching `onChanged`; only the
    // user's toggles are reported. The block ends with this function.
    const QSignalBlocker block(m_switch);
    m_switch->setChecked(value);
}

// The size depends on the screen, so it is checked on every resize and show. Setting the size the
// switch already has changes nothing, which lets the call from resizeEvent() settle instead of
// repeating.
void CustomToggleButton::fitSwitch() {
    if (ResponsiveWidget::isSmallScreen(this))
        m_switch->setFixedSize(50, 20);
    else
        m_switch->setFixedSize(60, 30);
}

void CustomToggleButton::resizeEvent(QResizeEvent* event) {
    fitSwitch();
    QWidget::resizeEvent(event);
}

// During construction the widget may not be in its final window yet, so the size is checked again
// once it is shown.
void CustomToggleButton::showEvent(QShowEvent* event) {
    fitSwitch();
    QWidget::showEvent(event);
}

CustomToggleButtonV2::CustomToggleButtonV2(bool value, std::function<void(bool)> onChanged, ToggleV2Options options,
                                           QWidget* parent)
    : QWidget(parent),
      m_switch(new SwitchControl(this)),
      m_inset(qRound(options.leftInset.value_or(options.label.isEmpty() ? 0 : 5))) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (!options.label.isEmpty()) row->addWidget(new CustomText(options.label, {.size = 13, .weight = 400}, this));
    // A given leftInset is rounded and used with or without a label; otherwise the gap is 5 beside
    // a label and 0 without one, so a bare switch starts at the left edge.
    row->addSpacing(m_inset);
    row->addWidget(m_switch);
    row->addStretch(1);
    // The size comes from the options and stays fixed, where CustomToggleButton follows the screen
    // size.
    m_switch->setFixedSize(options.width, options.height);
    // In the light theme the near-white off track has a contrast of only about 1.2:1 with white,
    // so SwitchControl paints its darker grey in its place.
    m_switch->setColors(QColor::fromRgba(palette::kSuccess),
                        getThemeStatus() ? QColor::fromRgba(0xFFE9E9E9) : QColor::fromRgba(0xFF535353), Qt::white);
    m_switch->setChecked(value);
    bindFocus(m_switch, options.focusNode);
    connect(m_switch, &QAbstractButton::toggled, this, [onChanged = std::move(onChanged)](bool on) {
        if (onChanged) onChanged(on);
    });
}

void CustomToggleButtonV2::setValue(bool value) {
    // As in CustomToggleButton, a value set by code is not reported.
    const QSignalBlocker block(m_switch);
    m_switch->setChecked(value);
}

// ---- segmented choice ----------------------------------------------------------------------------

CustomToggleButtons::CustomToggleButtons(const QStringList& options, const QString& chosen,
                                         std::function<void(const QString&)> onChanged, std::optional<int> width,
                                         QWidget* parent)
    : QWidget(parent), m_options(options), m_chosen(chosen), m_onChanged(std::move(onChanged)), m_width(width) {
    setFixedHeight(43);
    setFont(appFont(13));
    setCursor(Qt::PointingHandCursor);
    if (m_width) setFixedWidth(*m_width);
}

// The window's width is known only once the widget is shown, so the default width is set here and
// not in the constructor. A window 1366 wide gives 409; the lower limit of 120 applies below 400.
// Later window resizes do not change it.
void CustomToggleButtons::showEvent(QShowEvent* event) {
    // 30 % of the window when no width is given.
    if (!m_width && window()) setFixedWidth(qMax(120, window()->width() * 3 / 10));
    QWidget::showEvent(event);
}

// Changes the highlight only; m_onChanged is not called.
void CustomToggleButtons::setChosen(const QString& chosen) {
    m_chosen = chosen;
    update();
}

QSize CustomToggleButtons::sizeHint() const {
    return {m_width.value_or(240), 43};
}

// Painting and clicking both use this, so the area that reacts is the one drawn. Each segment has
// a gap of 5 after it, inside a margin of 4. At a width of 240 with three options each segment is
// (232 - 15) / 3 = 72 wide, and they start at 4, 81 and 158. qMax() keeps the division valid when
// there are no options.
QRect CustomToggleButtons::segmentRect(int index) const {
    const int n = qMax(1, static_cast<int>(m_options.size()));
    const int inner = width() - 8;
    const int w = (inner - 5 * n) / n;
    return {4 + index * (w + 5), 4, w, height() - 8};
}

void CustomToggleButtons::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    const QColor box = light ? QGuiApplication::palette().color(QPalette::Window) : ThemeHelper::getDarkThemeColor(3);
    paintRounded(p, rect(), 20, box, Qt::transparent, 0);
    for (int i = 0; i < m_options.size(); ++i) {
        const QRect r = segmentRect(i);
        // The choice is matched by text: a text that is not among the options highlights nothing,
        // and equal texts are highlighted together.
        const bool chosen = m_options.at(i) == m_chosen;
        if (chosen) {
            QColor outline = ThemeHelper::primaryColor();
            // 77 of 255 is about 30 % opacity.
            outline.setAlpha(77);
            paintRounded(p, r, 20, Qt::white, outline, 1);
        } else {
            paintRounded(p, r, 20, box, box, 1);
        }
        p.setPen(chosen ? ThemeHelper::primaryColor() : (light ? inkColor() : QColor(255, 255, 255, 204)));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, m_options.at(i));
    }
}

void CustomToggleButtons::mouseReleaseEvent(QMouseEvent* event) {
    for (int i = 0; i < m_options.size(); ++i) {
        // The place of the release decides, so dragging to another segment picks that one, while a
        // release in a gap or the margin picks none. m_chosen is left as it is: the highlight
        // moves only when the owner calls setChosen().
        if (segmentRect(i).contains(event->position().toPoint())) {
            if (m_onChanged) m_onChanged(m_options.at(i));
            return;
        }
    }
}

// ---- check box ------------------------------------------------------------------------------------

CustomCheckboxMobile::CustomCheckboxMobile(const QString& label, bool value, std::function<void(bool)> onChanged,
                                           QWidget* parent)
    : QAbstractButton(parent) {
    setText(label);
    setCheckable(true);
    // Done before the connection below, so the starting state is not reported.
    setChecked(value);
    setFont(appFont(16));
    setFixedHeight(50);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::toggled, this, [onChanged = std::move(onChanged)](bool on) {
        if (onChanged) onChanged(on);
    });
}

QSize CustomCheckboxMobile::sizeHint() const {
    // Room for the text, the gap of 28 before the circle, the circle and some space at the sides:
    // a text 100 wide asks for 190.
    return {fontMetrics().horizontalAdvance(text()) + 28 + 22 + 40, 50};
}

void CustomCheckboxMobile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    paintRounded(p, rect(), 10, light ? QColor(Qt::white) : QColor::fromRgba(0xFF142438),
                 QColor::fromRgba(palette::kFaintOutline), 1);
    const int textW = fontMetrics().horizontalAdvance(text());
    const int box = 20;
    const int total = textW + 28 + box;
    // Text, gap and circle are centred as one group. With a text 100 wide in a width of 190 the
    // group takes 148 and starts at 21.
    const int x = (width() - total) / 2;
    p.setPen(inkColor());
    p.setFont(font());
    p.drawText(QRect(x, 0, textW, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    const QRectF circle(x + textW + 28, (height() - box) / 2.0, box, box);
    const QColor green = QColor::fromRgba(palette::kSuccess);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(circle);
        // The offset of 3 centres the check mark of 14 in the circle of 20.
        p.drawPixmap(circle.topLeft() + QPointF(3, 3), iconPixmap(IconKind::check, Qt::white, 14, devicePixelRatioF()));
    } else {
        p.setPen(QPen(green, 3));
        p.setBrush(Qt::NoBrush);
        // A pen 3 wide reaches 1.5 to each side of its line. Drawing the ring 1.5 further in keeps
        // its outer edge where the filled circle's is, so the mark does not change size when
        // toggled.
        p.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

}  // namespace kemora
