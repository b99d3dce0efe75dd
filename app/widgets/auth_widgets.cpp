/*
 * Supplies the parts sign-in style pages are put together from: bundled pictures, a busy veil, a
 * "Continue" button, tappable frames, and the panels and cards that hold a form. The veil and the
 * button both subscribe to a busy flag and also apply its present value once while being built.
 * The layout helpers return widgets or layouts for the page to fill.
 */
#include "app/widgets/auth_widgets.h"

#include "app/helpers/theme_helper.h"
#include "app/widgets/banded_scroll_bar.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <unordered_map>

namespace kemora {

SvgPicture::SvgPicture(const QString& asset, QSize size, QWidget* parent)
    : QWidget(parent), m_asset(asset), m_size(size) {
    setObjectName(QStringLiteral("picture:") + asset);
    setMinimumSize(size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

// Goes up once per distinct asset, including one that fails to load, so painting a picture again
// leaves it unchanged.
int g_svgFilesRead = 0;

// The bundled files never change while the program runs, so each is parsed at its first paint and
// its renderer serves every picture of it after (a parse per paint cost more than the drawing).
QSvgRenderer& bundledSvg(const QString& asset) {
    // The map has no lock, so it belongs to the thread that paints. Entries are not removed, which
    // keeps the returned references valid; a file that failed to parse stays as an invalid
    // renderer and is not tried again.
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> parsed;
    std::unique_ptr<QSvgRenderer>& svg = parsed[asset];
    if (!svg) {
        svg = std::make_unique<QSvgRenderer>(QStringLiteral(":/") + asset);
        ++g_svgFilesRead;
    }
    return *svg;
}

}  // namespace

int SvgPicture::filesRead() {
    return g_svgFilesRead;
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QSvgRenderer& svg = bundledSvg(m_asset);
    // An asset that could not be loaded leaves the widget blank.
    if (!svg.isValid()) return;
    QSizeF box = svg.defaultSize();
    box.scale(size(), Qt::KeepAspectRatio);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF((width() - box.width()) / 2, (height() - box.height()) / 2), box));
}

// `parent` must not be null: the overlay covers it and watches its size.
LoadingOverlay::LoadingOverlay(const Rx<bool>& busy, QWidget* parent) : QWidget(parent), m_busy(busy) {
    setObjectName(QStringLiteral("loadingOverlay"));
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(new SvgPicture(QStringLiteral("assets/icons/icon.svg"), {64, 64}), 0, Qt::AlignHCenter);
    auto* spinner = new Spinner(28, 3);
    spinner->setColor(QColor(0xFF, 0xFF, 0xFF));
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    // The filter reports later resizes only, hence the geometry set by hand right after.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    busy.subscribe(this, [this] { follow(); });
    follow();
}

// The function is not watched; it is asked only when follow() runs, so a hold that ends by itself
// does not lower the veil until the next run.
void LoadingOverlay::holdWhile(std::function<bool()> holding) {
    m_holding = std::move(holding);
    follow();
}

// When busy turns false during a hold, a visible veil stays; a hidden one stays hidden whatever
// `m_holding` says. Raising it each time puts it above siblings added since.
void LoadingOverlay::follow() {
    // Holding keeps the veil up; it never puts it up.
    const bool on = m_busy.value() || (!isHidden() && m_holding && m_holding());
    setVisible(on);
    if (on) raise();
}

bool LoadingOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // False lets the parent handle its own events as usual.
    return false;
}

void LoadingOverlay::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // In bands of fewer rows than the raster engine hands to its threads: the veil goes up and comes
    // down while a page's records are read on every core, and a tall fill would wait for them.
    fillInBands(p, event->rect(), QColor(10, 14, 40, 150), devicePixelRatioF());
}

// `busy` must outlive the button, since the subscribed lambda keeps a reference to it. The timer
// runs only while busy, so an idle button causes no repaints.
ContinueButton::ContinueButton(const Rx<bool>& busy, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_ticker(new QTimer(this)) {
    setObjectName(QStringLiteral("continueButton"));
    setFixedHeight(45);
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Continue"));
    m_ticker->setInterval(120);
    connect(m_ticker, &QTimer::timeout, this, [this] {
        // Twelve phases of 120 ms make one round of the dots last 1.44 seconds.
        m_phase = (m_phase + 1) % 12;
        update();
    });
    const auto apply = [this, &busy] {
        m_busy = busy.value();
        if (m_busy)
            m_ticker->start();
        else
            m_ticker->stop();
        update();
    };
    busy.subscribe(this, apply);
    apply();
}

void ContinueButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = ThemeHelper::primaryColor();
    if (hasFocus()) fill = fill.darker(115);
    paintRounded(p, QRectF(rect()), 8, fill, Qt::transparent, 0);
    p.setPen(Qt::white);
    if (!m_busy) {
        p.setFont(appFont(14, 500));
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Continue"));
        return;
    }
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Each dot trails the one before it by two phases; adding 12 keeps the remainder from
        // going negative. A dot rises and falls over steps 0 to 5 and rests for the other six. At
        // phase 3 the dots are at steps 3, 1 and 11, so they are lifted by 7.5, 2.5 and 0.
        const int step = (m_phase + 12 - i * 2) % 12;
        const double lift = step < 6 ? (step < 3 ? step : 6 - step) * 2.5 : 0;
        p.drawEllipse(QPointF(width() / 2.0 + (i - 1) * 16, height() / 2.0 - lift), 4, 4);
    }
}

// A press counts when it is released inside the button; sliding off before letting go cancels it.
void ContinueButton::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}

void ContinueButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        if (m_onTap) m_onTap();
        return;
    }
    // Other keys go to the base class, which ignores them so that they reach the parent.
    QWidget::keyPressEvent(event);
}

// A frame that acts as a button for the mouse, with the same release rule as ContinueButton; an
// empty `onTap` makes taps do nothing.
TapFrame::TapFrame(std::function<void()> onTap, QWidget* parent) : QFrame(parent), m_onTap(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
}

void TapFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}

QWidget* authText(const QString& text, double size, int weight, Qt::Alignment align, const QColor& color) {
    auto* label = new QLabel(text);
    label->setFont(appFont(size, weight));
    label->setAlignment(align);
    label->setWordWrap(true);
    // An invalid colour leaves the label with the ink of its inherited palette.
    if (color.isValid()) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, color);
        label->setPalette(pal);
    }
    return label;
}

QWidget* welcomePanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("welcomePanel"));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    // The gradient spans a fixed 800 pixels, not the panel's height; a taller panel goes on in the
    // darker end colour.
    QLinearGradient gradient(0, 0, 0, 800);
    gradient.setColorAt(0, ThemeHelper::primaryColor());
    gradient.setColorAt(1, ThemeHelper::primaryColor().darker(160));
    pal.setBrush(QPalette::Window, gradient);
    panel->setPalette(pal);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(48, 48, 48, 48);
    // Two parts of free space above against three below set the content a little over the middle.
    layout->addStretch(2);
    layout->addWidget(authText(QStringLiteral("Welcome To Kemora"), 30, 700, Qt::AlignLeft, Qt::white));
    layout->addSpacing(8);
    layout->addWidget(authText(QStringLiteral("Unlock Efficiency with Kemora: Your Ultimate Accounting Solution"), 15,
                               400, Qt::AlignLeft, QColor(255, 255, 255, 220)));
    layout->addSpacing(32);
    layout->addWidget(new SvgPicture(QStringLiteral("assets/svg/welcome.svg"), {360, 240}), 0, Qt::AlignHCenter);
    layout->addStretch(3);
    return panel;
}

// `page` must not have a layout yet, as Qt refuses a second one. `large` fills two of the three
// places and is therefore copied, while `small` can be moved.
void showBySize(QWidget* page, std::function<QWidget*()> large, std::function<QWidget*()> small) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ResponsiveWidget(large, large, std::move(small)));
}

// Returns the column for the form's fields and overwrites `*spacers`, which must not be null. The
// page is halved and the form gets two of four parts of the right half: at 1600 wide that is about
// 400, with some 200 on either side. Hiding both spacers gives the form the whole half.
QVBoxLayout* welcomeSplit(QWidget* page, QList<QWidget*>* spacers) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(welcomePanel(), 1);
    auto* right = new QWidget;
    auto* rightLayout = new QHBoxLayout(right);
    auto* form = new QWidget;
    *spacers = {new QWidget, new QWidget};
    rightLayout->addWidget(spacers->at(0), 1);
    rightLayout->addWidget(form, 2);
    rightLayout->addWidget(spacers->at(1), 1);
    layout->addWidget(right, 1);
    auto* column = new QVBoxLayout(form);
    column->setSpacing(14);
    return column;
}

// A width of 0 or less leaves the card free to size itself. `layout` must point to a variable,
// which receives the card's own column; the card has no parent, so the caller takes charge of it.
QWidget* dialogCard(int width, QVBoxLayout** layout) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("dialogCard"));
    card->setAutoFillBackground(true);
    QPalette pal = card->palette();
    // The theme's surface: white while the light theme shows (getThemeStatus() true), else colour 2 of the dark set.
    pal.setColor(QPalette::Window, getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2));
    pal.setColor(QPalette::WindowText, inkColor());
    card->setPalette(pal);
    if (width > 0) card->setFixedWidth(width);
    *layout = new QVBoxLayout(card);
    (*layout)->setContentsMargins(24, 24, 24, 24);
    (*layout)->setSpacing(10);
    return card;
}

}  // namespace kemora
