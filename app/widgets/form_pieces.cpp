/*
 * Builds form pieces as plain Qt widget trees: captioned fields, icon buttons, scrolling line
 * areas and table heads. The builder functions create their top widget without a parent, so it
 * belongs to the caller until a layout or parent takes it, and from then on Qt's parent chain
 * deletes the whole tree. Both line areas share one scroll builder and differ only in what holds
 * the rows. Arrow keys reach the form through ordinary key event propagation, and one shared
 * function decides whether a key becomes a focus step.
 */
#include "app/widgets/form_pieces.h"

#include "app/helpers/theme_helper.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/line_column.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

QWidget* titledField(const QString& title, QWidget* child, bool required) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    // Emptiness is tested first, so an untitled field shows no star even when required. The single
    // space keeps the caption's height, which lets the field line up with titled neighbours.
    auto* label = new QLabel(title.isEmpty() ? QStringLiteral(" ")
                             : required      ? QString(title + QStringLiteral(":<span style='color:#f08c00'>*</span>"))
                                             : QString(title + ':'));
    label->setStyleSheet("font-weight: 600;");
    v->addWidget(label);
    v->addWidget(child);
    return box;
}

IconPushButton::IconPushButton(IconKind icon, const QString& tooltip, int iconSize, std::optional<QColor> color,
                               QWidget* parent)
    : QPushButton(parent), m_icon(icon), m_size(iconSize), m_color(color) {
    setFlat(true);
    setToolTip(tooltip);
    // The button has no text, so a screen reader needs the tooltip as its name.
    setAccessibleName(tooltip);
    setIconSize(QSize(iconSize, iconSize));
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 4px; }"));
    setCursor(Qt::PointingHandCursor);
    paintIcon();
}

void IconPushButton::setIconKind(IconKind icon) {
    m_icon = icon;
    paintIcon();
}

// Replaces the whole style sheet, so the padding is given again. Border and padding now take 1 + 5
// = 6 px a side instead of 4: a 20 px icon needs 32 px, not 28.
void IconPushButton::setFramed() {
    setFlat(false);
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 6px; padding: 5px; }"));
}

void IconPushButton::changeEvent(QEvent* event) {
    // The theme changes the application's palette: the ink follows it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) paintIcon();
    QPushButton::changeEvent(event);
}

void IconPushButton::paintIcon() {
    // The ink is asked for on each call and not stored in m_color, which stays empty. That is how
    // a repaint after a palette change picks up the new ink, while a given colour stays fixed.
    setIcon(makeIcon(m_icon, m_color.value_or(inkColor()), m_size));
}

QPushButton* searchFootBar(const QString& name, const QColor& background) {
    auto* bar = new QPushButton;
    bar->setObjectName(name);
    bar->setFixedHeight(52);
    // name() yields #rrggbb without alpha, so a translucent background is painted opaque.
    bar->setStyleSheet(
        QStringLiteral("background: %1; color: white; font-size: 16px; border: none;").arg(background.name()));
    bar->setIcon(makeIcon(IconKind::arrowRight, Qt::white, 20));
    bar->setIconSize(QSize(20, 20));
    // Right to left puts the arrow after the text.
    bar->setLayoutDirection(Qt::RightToLeft);
    return bar;
}

QPushButton* formBackArrow() {
    auto* back = new IconPushButton(IconKind::arrowLeft, QStringLiteral("Back"), 22);
    back->setObjectName("backButton");
    // Clicking the arrow leaves the focus in the field being edited, and Tab passes it by.
    back->setFocusPolicy(Qt::NoFocus);
    back->setFixedWidth(36);
    // The navigator is looked up at each click, so the button can be built before one exists; with
    // none, a click does nothing.
    QObject::connect(back, &QPushButton::clicked, back, [] {
        if (Navigator* nav = Navigator::instance()) nav->goBack();
    });
    return back;
}

bool arrowStepsFocus(QKeyEvent* event, const std::function<void(bool)>& step) {
    if (event->modifiers() != Qt::NoModifier || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up))
        return false;
    if (!QApplication::focusWidget()) return false;
    step(event->key() == Qt::Key_Down);
    // The key counts as used even if the step found nowhere to move the focus.
    event->accept();
    return true;
}

void ArrowFocusForm::keyPressEvent(QKeyEvent* event) {
    // Qt passes a key up to this widget when the focused child ignores it, so a field that uses Up
    // or Down itself keeps them. The focus functions are protected in QWidget, hence the lambda
    // made inside the class.
    if (arrowStepsFocus(event, [this](bool next) { next ? focusNextChild() : focusPreviousChild(); })) return;
    QWidget::keyPressEvent(event);
}

namespace {

// The scroll of a lines area: `lines`, `below` them the adjustments, then the room at the foot.
QScrollArea* formLinesScroll(const QString& scrollName, QWidget* lines, QWidget* below, int bottomMargin) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(scrollName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(12, 4, 12, bottomMargin);
    bodyLayout->addWidget(lines);
    bodyLayout->addWidget(below);
    // The stretch takes the spare height when the rows are few, keeping them at the top.
    bodyLayout->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

}  // namespace

FormLinesArea formLinesArea(const QString& scrollName, const QString& linesName, QWidget* below, int bottomMargin) {
    FormLinesArea area;
    area.lines = new QWidget;
    area.lines->setObjectName(linesName);
    area.rows = new QVBoxLayout(area.lines);
    area.rows->setContentsMargins(0, 0, 0, 0);
    area.rows->setSpacing(2);
    // The scroll's body adopts the lines and `below`, so deleting the scroll deletes them too and
    // leaves the pointers in the returned struct dangling.
    area.scroll = formLinesScroll(scrollName, area.lines, below, bottomMargin);
    return area;
}

FormLineColumnArea formLineColumnArea(const QString& scrollName, const QString& linesName, QWidget* below,
                                      int bottomMargin) {
    FormLineColumnArea area;
    area.lines = new LineColumn(QMargins(0, 0, 0, 0), 2);
    area.lines->setObjectName(linesName);
    area.scroll = formLinesScroll(scrollName, area.lines, below, bottomMargin);
    // The body grows at its foot with the column and nothing in it moves by itself: a row added
    // below the view repaints nothing of what is on show.
    area.scroll->widget()->setAttribute(Qt::WA_StaticContents);
    return area;
}

QWidget* lineTableHeader(const QString& name, const LineColumns& columns) {
    auto* head = new QWidget;
    head->setObjectName(name);
    auto* h = new QHBoxLayout(head);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    for (const auto& [title, stretch] : columns) {
        auto* l = new QLabel(title);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("font-weight: 600;");
        // Widths follow the stretches: at 404 px, stretches 3 and 1 share 400 px after the 4 px
        // gap, giving 300 and 100 if the titles fit. Rows line up only with the same stretches,
        // spacing and margins.
        h->addWidget(l, stretch);
    }
    return head;
}

}  // namespace kemora
