/*
 * Builds a customer card in one pass from its account, and an activity log as day groups whose
 * cards come in batches. ActivityLogsList does the grouping, timing and scroll watching; its two
 * subclasses supply the look through addHeading and addCard. A change of the list leads to
 * rebuild(), which drops the rows, groups the entries again and resets a cursor (m_group, m_row).
 * buildMore() moves that cursor forward, and nearEnd() asks for the next batch when the scroll bar
 * comes close to its end. The subclasses call rebuild() in their own constructors, because
 * building needs their virtual methods.
 */
#include "app/widgets/record_cards.h"

#include "app/helpers/customer_card_fields.h"
#include "app/helpers/day_groups.h"
#include "app/helpers/theme_helper.h"
#include "app/helpers/ur_helper.h"
#include "app/platform/toasts.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/avathar_widgets.h"
#include "app/widgets/buttons.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/session_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace kemora {

namespace {

// The label has no parent until a layout takes it. Wrapping is on by default, so a caller that
// wants one line turns it off.
QLabel* cardText(const QString& t, double size, int weight, const char* name = nullptr) {
    auto* l = new QLabel(t);
    l->setFont(appFont(size, weight));
    l->setWordWrap(true);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

QFrame* cardDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeHelper::getCommenBorderColor().name()));
    return line;
}

QWidget* balanceChip(const CustomerCardFields& f) {
    const QColor c = QColor::fromRgba(f.positive ? palette::kSuccess : palette::kError);
    auto* chip = new QLabel(f.balance);
    chip->setObjectName(QStringLiteral("balanceChip"));
    chip->setProperty("positive", f.positive);
    // HexArgb keeps the half opacity of the border; the plain name() writes #RRGGBB and would make
    // it solid.
    chip->setStyleSheet(
        QStringLiteral(
            "QLabel { color: %1; border: 1px solid %2; border-radius: 6px; padding: 2px 8px; background: %3; }")
            .arg(c.name(), withOpacity(c, 0.5).name(QColor::HexArgb),
                 (getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(3)).name()));
    return chip;
}

QWidget* actionButton(IconKind icon, const QColor& color, std::function<void()> tap, const char* name) {
    auto* b = new RoundedIconButton(icon, {.iconColor = color,
                                           .circleColor = withOpacity(color, 0.1),
                                           .rippleColor = color,
                                           .iconSize = 16,
                                           .onTap = std::move(tap)});
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

CustomerDetailsCard::CustomerDetailsCard(AccountModel account, QWidget* parent)
    : QWidget(parent), m_account(std::move(account)), m_more(new QMenu(this)) {
    setObjectName(QStringLiteral("customerDetailsCard"));
    const CustomerCardFields f = customerCardFields(m_account);
    const bool small = ResponsiveWidget::isSmallScreen(parent ? parent : this);
    const bool light = getThemeStatus();
    auto* column = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    header->addWidget(
        cardText(small ? QStringLiteral("Customer") : QStringLiteral("Customer Details"), 15, 500, "cardTitle"), 1);
    // The three actions use the phone as the account holds it, not f.phone, which is the text of
    // the "Phone" row. No phone gives an empty string.
    const QString phone = m_account.phone.value_or(QString());
    header->addWidget(actionButton(
        IconKind::phone, QColor::fromRgba(0xFFF6761A), [phone] { openUrl(QStringLiteral("tel:") + phone); },
        "callButton"));
    header->addWidget(actionButton(
        IconKind::copy, QColor::fromRgba(0xFF6C63FF),
        [phone] {
            copyToClipboard(phone);
            snackbarV2(AlertType::success, QStringLiteral("Copied to Clipboard"));
        },
        "copyButton"));
    header->addWidget(actionButton(
        IconKind::chat, QColor::fromRgba(0xFF3BCF88),
        [phone] {
            // The link takes digits only: "+1 555-0100" becomes "15550100".
            QString digits;
            for (QChar ch : phone)
                if (ch.isDigit()) digits.append(ch);
            openUrl(QStringLiteral("https://wa.me/") + digits);
        },
        "whatsappButton"));
    const AccountModel acc = m_account;
    QAction* ledger = m_more->addAction(QStringLiteral("Ledger"));
    connect(ledger, &QAction::triggered, this, [acc] {
        // Without a navigator the entry does nothing. The route name is repeated as the first
        // argument, so the account is at index 1.
        if (Navigator* nav = Navigator::instance())
            nav->pushNamed(QStringLiteral("/ledger"),
                           QVariantList{QStringLiteral("/ledger"), QVariant::fromValue(acc)});
    });
    QMenu* more = m_more;
    QWidget* moreButton = actionButton(IconKind::more, light ? inkColor() : QColor(Qt::white), {}, "moreButton");
    // The cast is unchecked and rests on actionButton making a RoundedIconButton. The button got
    // an empty tap above, because this handler needs the finished button to place the menu at its
    // lower left corner.
    connect(static_cast<QAbstractButton*>(moreButton), &QAbstractButton::clicked, this,
            [more, moreButton] { more->popup(moreButton->mapToGlobal(QPoint(0, moreButton->height()))); });
    header->addWidget(moreButton);
    column->addLayout(header);
    column->addWidget(cardDivider());

    auto* tinted = new QWidget;
    tinted->setObjectName(QStringLiteral("customerBox"));
    tinted->setAttribute(Qt::WA_StyledBackground);
    tinted->setStyleSheet(
        QStringLiteral("#customerBox { background: %1; border-radius: 8px; }")
            .arg((small && !light ? ThemeHelper::getDarkThemeColor(4) : withOpacity(ThemeHelper::primaryColor(), 0.1))
                     .name(QColor::HexArgb)));
    auto* boxRow = new QHBoxLayout(tinted);
    boxRow->addWidget(getAvatharFillColor(f.name, 45, 12, ThemeHelper::primaryColor()));
    auto* who = new QVBoxLayout;
    who->addWidget(cardText(f.name, 14, 500, "customerName"));
    auto* code = cardText(f.code, 11, 300, "customerCode");
    code->setStyleSheet(QStringLiteral("color: grey;"));
    who->addWidget(code);
    boxRow->addLayout(who, 1);
    boxRow->addWidget(balanceChip(f));
    column->addWidget(tinted);

    const QList<std::tuple<IconKind, QString, QString, const char*>> rows{
        {IconKind::phone, QStringLiteral("Phone"), f.phone, "phoneValue"},
        {IconKind::mail, QStringLiteral("Email"), f.mail, "mailValue"},
        {IconKind::idCard, QStringLiteral("GST No"), f.gstin, "gstValue"},
        {IconKind::location, QStringLiteral("Address"), f.address, "addressValue"},
    };
    if (small) {
        for (int i = 0; i < rows.size(); ++i) {
            const auto& [icon, label, value, name] = rows[i];
            auto* r = new QHBoxLayout;
            auto* glyph = new QLabel;
            glyph->setPixmap(iconPixmap(icon, Qt::gray, 14));
            r->addWidget(glyph);
            r->addWidget(cardText(label + QStringLiteral(":"), 12, 400));
            auto* v = cardText(value, 12, 500, name);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r->addWidget(v, 1);
            column->addLayout(r);
            if (i + 1 < rows.size()) column->addWidget(cardDivider());
        }
    } else {
        auto* grid = new QGridLayout;
        for (int i = 0; i < rows.size(); ++i) {
            const auto& [icon, label, value, name] = rows[i];
            auto* cell = new QVBoxLayout;
            cell->addWidget(cardText(label + QStringLiteral(":"), 11, 400));
            auto* line = new QHBoxLayout;
            auto* glyph = new QLabel;
            glyph->setPixmap(iconPixmap(icon, Qt::gray, 14));
            line->addWidget(glyph);
            line->addWidget(cardText(value, 13, 500, name), 1);
            cell->addLayout(line);
            // Fills downwards, then to the right, as (row, column): phone (0,0), mail (1,0), GST
            // No (0,1), address (1,1).
            grid->addLayout(cell, i % 2, i / 2);
        }
        column->addLayout(grid);
    }
    column->addStretch(1);
}

// ---- activity log -----------------------------------------------------------------------------------

namespace {

// Makes the card of one entry; `large` changes only the dark ground. The large list paints itself
// in dark colour 2, so its cards take 3, while the small list sets no background and its cards
// take 2. The light ground is the primary colour at alpha 15, about 6 percent.
QWidget* activityCard(const ActivityLogModel& log, bool large) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("activityCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    QColor primary = ThemeHelper::primaryColor();
    QColor border = primary, ground = primary;
    border.setAlpha(26);
    ground.setAlpha(15);
    if (!getThemeStatus()) ground = ThemeHelper::getDarkThemeColor(large ? 3 : 2);
    card->setStyleSheet(QStringLiteral("#activityCard { border: 1px solid %1; background: %2; border-radius: 8px; }")
                            .arg(border.name(QColor::HexArgb), ground.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(card);
    auto* top = new QHBoxLayout;
    const QString user = log.addedBy ? log.addedBy->name.value_or(QString()) : QString();
    top->addWidget(getAvathar(user));
    top->addWidget(cardText(user.isEmpty() ? QStringLiteral("N/A") : user, 13, 500, "activityUser"), 1);
    top->addWidget(
        cardText(QLocale(QLocale::English).toString(log.date->toLocalTime().time(), QStringLiteral("hh:mm AP")), 11,
                 400, "activityTime"));
    column->addLayout(top);
    column->addWidget(cardText(log.description.value_or(QString()), 13, 400, "activityDescription"));
    column->addWidget(
        cardText(activityAmountText(log.oldAmount) + QStringLiteral(" => ") + activityAmountText(log.newAmount), 11,
                 400, "activityAmounts"));
    return card;
}

// Keeps one date per entry, empty ones included, because the row numbers that come back from
// groupByDay are used as indexes into the list of logs.
QList<std::optional<QDateTime>> datesOf(const QList<ActivityLogModel>& logs) {
    QList<std::optional<QDateTime>> dates;
    for (const ActivityLogModel& l : logs) dates.append(l.date);
    return dates;
}

// Rebuilt from list changes, never from inside a card, so the old cards can go at once.
void clear(QLayout* layout) {
    // Deleting a layout leaves its widgets alive, since they belong to the parent widget. A nested
    // layout is therefore emptied before it is deleted; in the large list that removes the day,
    // the marker and the cards of each row.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        if (item->layout()) clear(item->layout());
        delete item;
    }
}

// The dot in its ring and, under it, a line of 150 per entry of the day.
class TimelineMarker : public QWidget {
public:
    // `entries` is the day's full count, not the cards built so far: three entries give 25 + 450 =
    // 475 from the start, and later batches leave the line as it is.
    explicit TimelineMarker(int entries) {
        setObjectName(QStringLiteral("timelineMarker"));
        setFixedWidth(25);
        setFixedHeight(25 + 150 * entries);
        setProperty("lineHeight", 150 * entries);
    }

protected:
    // Ring, dot and line share the centre x = 12.5: the ring is 25 wide, the dot of 15 starts at 5
    // and the line of 0.5 starts at 12.25.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor ring = ThemeHelper::primaryColor();
        ring.setAlpha(26);
        p.setPen(Qt::NoPen);
        p.setBrush(getThemeStatus() ? ring : ThemeHelper::getDarkThemeColor(4));
        p.drawEllipse(QRectF(0, 0, 25, 25));
        p.setBrush(ThemeHelper::primaryColor());
        p.drawEllipse(QRectF(5, 5, 15, 15));
        p.fillRect(QRectF(12.25, 25, 0.5, height() - 25), QColor::fromRgba(0xFF9A9A9A));
    }
};

}  // namespace

ActivityLogsWidgetV2::ActivityLogsWidgetV2(const RxList<ActivityLogModel>* logs, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ResponsiveWidget([logs] { return new ActivityLogsWidgetLargeScreen(logs); }, {},
                                           [logs] { return new ActivityLogsWidgetSmallScreen(logs); }));
}

// ---- the activity log's lazily built list -----------------------------------------------------

namespace {
constexpr int kActivityBatch = 30;  // cards built at a time: more than a tall window shows
}  // namespace

// Does not build yet: while this constructor runs the derived part does not exist, and building
// calls its addHeading and addCard. `logs` is kept as a pointer and read again for each batch, so
// it has to outlive the widget; null leaves the list empty.
ActivityLogsList::ActivityLogsList(const RxList<ActivityLogModel>* logs, QWidget* parent)
    : QWidget(parent), m_logs(logs) {
    new QVBoxLayout(this);
    if (m_logs) m_logs->subscribe(this, [this] { rebuild(); });
}

QVBoxLayout* ActivityLogsList::column() const {
    return static_cast<QVBoxLayout*>(layout());
}

// Starts over for the current list. A batch still waiting from before needs no cancelling, since
// buildMore() reads the groups and the cursor only when it runs.
void ActivityLogsList::rebuild() {
    clear(column());
    // The stretch stays the last item: rows are inserted at count() - 1, just before it, which
    // keeps a short list at the top.
    column()->addStretch(1);
    m_groups.clear();
    m_group = m_row = m_built = 0;
    if (!m_logs) return;
    // Grouped once for each change of the list; the cards follow in batches.
    for (const DayGroup& g : groupByDay(datesOf(m_logs->value()))) m_groups.append({g.day, g.rows});
    if (parentWidget()) {
        startBuilding();
        return;
    }
    // Made before it is placed (a layout switch builds its page first): the scroll area around it
    // is known on the next turn of the loop.
    if (m_startPending) return;
    // Further changes before the next turn of the loop share this one start. With `this` as the
    // timer's context, nothing runs if the widget is gone by then.
    m_startPending = true;
    QTimer::singleShot(0, this, [this] {
        m_startPending = false;
        startBuilding();
    });
}

// A deferred start can arrive after a later rebuild has already built cards; m_built above zero
// makes it return, so that no extra batch is added.
void ActivityLogsList::startBuilding() {
    if (m_built > 0 || !m_logs) return;
    watchScrollArea();
    buildMore(m_bar ? kActivityBatch : std::numeric_limits<int>::max());
    if (m_bar) nearEnd();
}

// Builds up to `cards` entries from the cursor, which names the next one to build. With days of 20
// and 25 entries, a first batch of 30 builds the first day and 10 of the second, and stops at
// group 1, row 10. The next call goes on there without a second heading, as only row 0 brings one.
void ActivityLogsList::buildMore(int cards) {
    const QList<ActivityLogModel>& logs = m_logs->value();
    while (cards > 0 && m_group < m_groups.size()) {
        const DayGroupRows& g = m_groups[m_group];
        if (m_row == 0) addHeading(m_group);
        // Reads a row before any check of the size, so each group must hold at least one.
        addCard(m_group, logs[g.rows[m_row]]);
        ++m_built;
        --cards;
        if (++m_row >= g.rows.size()) {
            ++m_group;
            m_row = 0;
        }
    }
}

// A second try at finding the scroll area, for a list that was put into one after its start. If no
// entries are left, nearEnd() does nothing.
void ActivityLogsList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_bar) return;
    watchScrollArea();
    if (m_bar) nearEnd();
}

// Takes the nearest QScrollArea among the parents. The early return keeps the signals connected
// once, although startBuilding() and showEvent() both call this.
void ActivityLogsList::watchScrollArea() {
    if (m_bar) return;
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            m_bar = area->verticalScrollBar();
            connect(m_bar, &QScrollBar::valueChanged, this, [this] { nearEnd(); });
            connect(m_bar, &QScrollBar::rangeChanged, this, [this] { nearEnd(); });
            return;
        }
    }
}

// Within a view's height of the end (or when the content does not fill the view yet): one more
// batch, built on the next turn of the loop, never inside the scroll bar's own signal.
void ActivityLogsList::nearEnd() {
    if (m_pending || !m_bar || m_group >= m_groups.size()) return;
    // With a maximum of 2000 and a page step of 600, building goes on from 1400. Content that fits
    // the view has a maximum of 0, so the test passes without any scrolling.
    if (m_bar->value() < m_bar->maximum() - m_bar->pageStep()) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before nearEnd(), which would otherwise return at once. That call repeats the
        // batches until the end is more than a page away or the entries run out.
        m_pending = false;
        buildMore(kActivityBatch);
        nearEnd();
    });
}

ActivityLogsWidgetLargeScreen::ActivityLogsWidgetLargeScreen(const RxList<ActivityLogModel>* logs, QWidget* parent)
    : ActivityLogsList(logs, parent) {
    setObjectName(QStringLiteral("activityLogsLarge"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#activityLogsLarge { background: %1; border-radius: 10px; }")
                      .arg((getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2)).name()));
    rebuild();
}

// Adds one row for the day: the date, the marker and an inner column for the cards. m_cards points
// to that column until the next heading, so cards of a later batch still land beside their own
// day.
void ActivityLogsWidgetLargeScreen::addHeading(int group) {
    const DayGroupRows& g = m_groups[group];
    auto* row = new QHBoxLayout;
    auto* day = cardText(dayGroupText(g.day), 13, 500, "dayText");
    day->setFixedWidth(140);
    day->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(day, 0, Qt::AlignTop);
    row->addWidget(new TimelineMarker(static_cast<int>(g.rows.size())), 0, Qt::AlignTop);
    m_cards = new QVBoxLayout;
    row->addLayout(m_cards, 1);
    column()->insertLayout(column()->count() - 1, row);
}

// m_cards is set by then: buildMore() calls addHeading() at row 0, and rebuild() returns the
// cursor to row 0 after deleting the old columns.
void ActivityLogsWidgetLargeScreen::addCard(int, const ActivityLogModel& log) {
    m_cards->addWidget(activityCard(log, true));
}

ActivityLogsWidgetSmallScreen::ActivityLogsWidgetSmallScreen(const RxList<ActivityLogModel>* logs, QWidget* parent)
    : ActivityLogsList(logs, parent) {
    setObjectName(QStringLiteral("activityLogsSmall"));
    rebuild();
}

void ActivityLogsWidgetSmallScreen::addHeading(int group) {
    auto* chip = cardText(dayGroupText(m_groups[group].day), 12, 600, "dayText");
    chip->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid lightgrey; border-radius: 8px; padding: 3px 8px; }"));
    chip->setWordWrap(false);
    column()->insertWidget(column()->count() - 1, chip, 0, Qt::AlignLeft);
}

// Cards go into the same column as the headings, so their order on screen is the order of the
// calls.
void ActivityLogsWidgetSmallScreen::addCard(int, const ActivityLogModel& log) {
    column()->insertWidget(column()->count() - 1, activityCard(log, false));
}

}  // namespace kemora
