/*
 * Shows short messages as cards laid over a window. The object registers itself as the toast sink;
 * showToast then builds a card, arms its closing timer, appends it to m_cards and calls relayout,
 * which places the whole stack from the top down. A click on the close button and the timer both
 * end in closeCard, which takes the card out of the list and lays out the rest again. The window's
 * own events, seen through an event filter, bring a later relayout, so the cards follow a resize
 * and stay on top.
 */
#include "app/widgets/toast_overlay.h"

#include <QPoint>

#include "app/helpers/theme_helper.h"
#include "app/platform/plugins/optional_plugins.h"
#include "app/platform/timing.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace kemora {

namespace {

// The badge (or spinner) and the close button are squares of kIconSide; kIconGap parts the badge from the text.
constexpr int kIconSide = 35;
constexpr int kIconGap = 12;

QColor badgeColor(AlertType type, const QPalette& palette) {
    switch (type) {
        case AlertType::success:
            return QColor(0x3B, 0xCF, 0x88);
        case AlertType::error:
            return QColor(0xEB, 0x63, 0x63);
        case AlertType::warning:
            return QColor(0xF6, 0x76, 0x1A);
        case AlertType::info:
            return palette.color(QPalette::Highlight);
        case AlertType::loading:
            break;
    }
    // Reached by loading, which breaks out of the switch, and by a value outside the enum. A
    // loading card gets a spinner in showToast, so it never asks for a badge colour.
    return palette.color(QPalette::Highlight);
}

// Text cut to `lines` lines with an ellipsis, at the label's width.
QString elidedLines(const QString& text, const QFontMetrics& fm, int width, int lines) {
    // Example with room for 10 equal characters and 2 lines: "Payment was declined" is cut back to
    // the space at 11, still too wide, then to the one at 7. "Payment" is the first line, and "was
    // declined" is elided into the second.
    QStringList out;
    QString rest = text;
    for (int i = 0; i < lines && !rest.isEmpty(); ++i) {
        if (i == lines - 1) {
            // The last line takes everything left. simplified() turns line breaks into spaces
            // first, so the result cannot run past `lines` lines.
            out << fm.elidedText(rest.simplified(), Qt::ElideRight, width);
            break;
        }
        int cut = rest.size();
        // Steps back a word at a time. When no space is left to cut at, it steps back a character
        // at a time, which splits a word wider than the label.
        while (cut > 0 && fm.horizontalAdvance(rest.left(cut)) > width) {
            const int space = rest.lastIndexOf(QLatin1Char(' '), cut - 1);
            cut = space > 0 ? space : cut - 1;
        }
        // At least one character is taken even if none fits, so the text left over shrinks.
        if (cut <= 0) cut = 1;
        const int nl = rest.indexOf(QLatin1Char('\n'));
        // A line break in the message ends the line early. The trimming below then drops the break
        // itself, so blank lines in a message collapse.
        if (nl >= 0 && nl < cut) cut = nl;
        out << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    return out.join(QLatin1Char('\n'));
}

// The lines a message may take: enough for any message the program or the server words (a long
// message is read whole, never cut mid-sentence); only a runaway text is cut, so a card never
// covers the window.
constexpr int kMaxMessageLines = 12;

}  // namespace

// A message of 90 characters gives 1500 + 6000 = 7500 ms. showToast uses this as a lower bound for
// cards other than loading ones.
int ToastOverlay::readingMs(const QString& message) {
    // About fifteen characters a second, after a second and a half to notice the card.
    return 1500 + int(message.size()) * 1000 / 15;
}

// The window is the parent, so it deletes this overlay along with itself; m_window is therefore a
// plain pointer.
ToastOverlay::ToastOverlay(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
    setToastSink(this);
}

ToastOverlay::~ToastOverlay() {
    // Another overlay may have registered since; its registration must not be cleared here.
    if (toastSink() == this) setToastSink(nullptr);
}

QPixmap ToastOverlay::toastBadge(const QColor& color, int side, qreal ratio) {
    // The pixmap holds side * ratio real pixels, while the painter keeps working in units of
    // `side`. With side 35 and ratio 2 it is 70 pixels across, and the logo is 21 units wide, 7 in
    // from each edge.
    QPixmap badge(QSize(side, side) * ratio);
    badge.setDevicePixelRatio(ratio);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0, 0, side, side));
    // The product's logo in the middle of the circle.
    const qreal logo = side * 0.6;
    QSvgRenderer(QStringLiteral(":/assets/svg/brand_logo.svg"))
        .render(&p, QRectF((side - logo) / 2, (side - logo) / 2, logo, logo));
    return badge;
}

// Builds the card completely before it joins m_cards. The card is a child of the window, not of a
// layout, so relayout has to position it by hand.
void ToastOverlay::showToast(const Toast& toast) {
    const bool small = ResponsiveWidget::isSmallScreen(m_window);
    auto* card = new QFrame(m_window);
    card->setObjectName(QStringLiteral("toastCard"));
    card->setProperty("toastType", static_cast<int>(toast.type));
    card->setProperty("toastTitle", toast.title);
    card->setProperty("toastMessage", toast.message);
    // Kept on the card because relayout reads it back: a card made for a small window stays
    // centred even if the window grows later.
    card->setProperty("smallScreen", small);
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    const bool dark = m_window->palette().color(QPalette::Window).lightness() < 128;
    // The selector names the card, so the border and background do not spread to the labels and
    // buttons inside it.
    card->setStyleSheet(QStringLiteral("#toastCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
                            .arg(dark ? QStringLiteral("#2b2b36") : QStringLiteral("white"),
                                 dark ? QStringLiteral("#44444f") : QStringLiteral("#e3e3e8")));
    const int cardWidth = small ? qMax(200, m_window->width() - 20) : 360;
    card->setFixedWidth(cardWidth);

    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 6, 10);
    if (toast.type == AlertType::loading) {
        auto* spinner = new Spinner(kIconSide - 8, 3, card);
        spinner->setObjectName(QStringLiteral("toastSpinner"));
        spinner->setColor(ThemeHelper::primaryColor());
        row->addWidget(spinner, 0, Qt::AlignVCenter);
    } else {
        auto* badge = new QLabel(card);
        badge->setObjectName(QStringLiteral("toastBadge"));
        badge->setFixedSize(kIconSide, kIconSide);
        badge->setPixmap(toastBadge(badgeColor(toast.type, m_window->palette()), kIconSide, card->devicePixelRatioF()));
        row->addWidget(badge, 0, Qt::AlignVCenter);
    }
    row->addSpacing(kIconGap);
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(toast.title, card);
    title->setObjectName(QStringLiteral("toastTitle"));
    QFont tf = title->font();
    tf.setWeight(toast.type == AlertType::loading ? QFont::Bold : QFont::Medium);
    title->setFont(tf);
    auto* message = new QLabel(card);
    message->setObjectName(QStringLiteral("toastMessage"));
    QFont mf = message->font();
    mf.setPointSize(12);
    message->setFont(mf);
    // The width the row leaves the text: the card less its margins, the badge, the gap, the close
    // button, the spacing between the four items (the style's, so read here) and the border.
    const QMargins margins = row->contentsMargins();
    // For a 360 wide card this is 260 less the three spacings and the frame. The spinner is 8
    // narrower than a badge, so the same width also fits a loading card.
    const int textWidth = cardWidth - margins.left() - margins.right() - 2 * kIconSide - kIconGap -
                          3 * qMax(0, row->spacing()) - 2 * card->frameWidth();
    message->setText(elidedLines(toast.message, QFontMetrics(mf), textWidth, kMaxMessageLines));
    message->setToolTip(toast.message);
    column->addWidget(title);
    column->addWidget(message);
    row->addLayout(column, 1);
    // The close button: a cross icon of 15 in a 35 by 35 button.
    auto* close = new QPushButton(card);
    close->setObjectName(QStringLiteral("toastClose"));
    close->setFixedSize(kIconSide, kIconSide);
    close->setFlat(true);
    close->setIconSize(QSize(15, 15));
    close->setIcon(
        QIcon(iconPixmap(IconKind::close, dark ? QColor(Qt::white) : inkColor(), 15, card->devicePixelRatioF())));
    close->setAccessibleName(QStringLiteral("Close"));
    row->addWidget(close, 0, Qt::AlignTop);
    if (toast.type == AlertType::loading) {
        auto* bar = new QProgressBar(card);
        bar->setObjectName(QStringLiteral("toastCountdown"));
        bar->setRange(0, 1000);
        bar->setValue(1000);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        column->addWidget(bar);
        auto* tick = new QTimer(card);
        // The same scaled duration arms the closing timer below, so the bar runs out as the card
        // closes. With 5000 ms in total, 1250 ms spent puts the bar at 1000 - 250 = 750. A total
        // of zero shows an empty bar instead of dividing by it.
        const int total = timing::scaled(toast.durationSeconds * 1000);
        auto started = std::make_shared<qint64>(QDateTime::currentMSecsSinceEpoch());
        QObject::connect(tick, &QTimer::timeout, bar, [bar, total, started] {
            const qint64 spent = QDateTime::currentMSecsSinceEpoch() - *started;
            bar->setValue(total > 0 ? int(1000 - qMin<qint64>(1000, spent * 1000 / total)) : 0);
        });
        tick->start(100);
    }

    // The guard turns null once the card is destroyed, and closeCard ignores null.
    QPointer<QWidget> guard(card);
    connect(close, &QPushButton::clicked, this, [this, guard] { closeCard(guard); });
    // A long message stays until it can have been read, whatever shorter time was asked.
    const int shownMs = toast.type == AlertType::loading
                            ? toast.durationSeconds * 1000
                            : std::max(toast.durationSeconds * 1000, readingMs(toast.message));
    // The card is the timer's context, so a card destroyed earlier takes its pending close with
    // it.
    QTimer::singleShot(timing::scaled(shownMs), card, [this, guard] { closeCard(guard); });

    m_cards.append(card);
    // The height must be settled before relayout, which stacks the cards by their heights.
    card->adjustSize();
    card->show();
    relayout();
}

void ToastOverlay::closeCard(QWidget* card) {
    if (!card) return;
    // Taken out before relayout, so the cards below move up at once.
    m_cards.removeAll(card);
    card->hide();
    // Deletion waits for the event loop because this can run inside the clicked signal of the
    // card's own button.
    card->deleteLater();
    relayout();
}

void ToastOverlay::relayout() {
    // Entries of cards destroyed elsewhere have become null, and the loop below uses each entry
    // unchecked.
    m_cards.removeAll(nullptr);
    int y = 0;
    for (const QWidget* bar : m_window->findChildren<QWidget*>())
        if (bar->isVisible() && bar->property(kToastsStayBelow).toBool())
            y = qMax(y, bar->mapTo(m_window, QPoint(0, bar->height())).y());
    // Both layouts leave 10 above a card. Below a 55 high bar, a first card 60 high sits at 65 and
    // the next at 135. In a 1200 wide window a 360 wide card starts at 830.
    for (const QPointer<QWidget>& card : m_cards) {
        const bool small = card->property("smallScreen").toBool();
        const int top = small ? 0 : 10;
        const int x = small ? (m_window->width() - card->width()) / 2 : m_window->width() - card->width() - 10;
        card->move(qMax(0, x), y + top + (small ? 10 : 0));
        y += card->height() + top + (small ? 10 : 0);
        card->raise();
    }
}

void ToastOverlay::playSound() {
    // Counts requests, including those where no sound can be made. Without a sound, the plugin is
    // asked for again at the next call.
    ++m_soundsPlayed;
    auto* media = m_sound ? nullptr : plugins::load<plugins::MediaPlugin>(plugins::kMediaPlugin);
    if (media) m_sound = media->createSound(QUrl(QStringLiteral("qrc:/audio/notification.wav")));
    if (m_sound) m_sound->play();
}

QList<QWidget*> ToastOverlay::openCards() const {
    QList<QWidget*> out;
    for (const QPointer<QWidget>& c : m_cards)
        if (c) out << c.data();
    return out;
}

bool ToastOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The relayout is put off to the next turn of the event loop because a child being added may
    // not be fully constructed yet.
    if (watched == m_window) {
        // Keep toasts over pages and dialog overlays that open after them.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ZOrderChange ||
            event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { relayout(); });
    }
    // The events are only observed; the window still handles them itself.
    return false;
}

}  // namespace kemora
