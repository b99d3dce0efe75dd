/*
 * Turns a list of follow-up logs into a column of day headers and cards. followupLogGroups reduces
 * the list to groups of row numbers, and the constructor follows those numbers back into the list
 * to build a header per group and a card per row. The content is built once, so changed logs need
 * a new widget. Day labels and relative times both start from timing::now(). The header and card
 * builders return widgets without a parent, which belong to the caller until a layout takes them
 * in.
 */
#include "app/widgets/followup_log_widget.h"

#include "app/data/theme/color_helper.h"
#include "app/helpers/repair_helper/date_time_diffrence.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/widgets/buttons.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace kemora {

QList<FollowupGroup> followupLogGroups(const QList<CrmFollowUpLogModel>& logs, const QDate& today) {
    QList<std::optional<QDateTime>> dates;
    // One entry per log, missing dates included, so that the row numbers that come back are
    // positions in `logs`. Skipping undated logs here would shift the numbers of those after them.
    for (const CrmFollowUpLogModel& log : logs) dates.append(log.date);
    QList<FollowupGroup> out;
    for (const DayGroup& g : groupByDay(dates)) {
        // The rows are turned round: 0, 2, 5 becomes 5, 2, 0. This puts the newest first as long
        // as the list runs from oldest to newest.
        QList<int> rows(g.rows.rbegin(), g.rows.rend());
        out.append({followupDayLabel(g.day, today), rows});
    }
    return out;
}

namespace {

// A one-pixel line fading between the ground and the primary colour.
class FadeLine : public QWidget {
public:
    explicit FadeLine(bool towardsPrimary) : m_towards(towardsPrimary) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Made anew at each paint, so the fade follows the current width and theme.
        QLinearGradient g(0, 0, width(), 0);
        const QColor ground = getThemeStatus() ? QColor(Qt::white) : ThemeHelper::getDarkThemeColor(2);
        // When m_towards is set, the ground colour is at the left end and the primary at the
        // right; otherwise they swap. The day header uses one of each, so the strong ends meet at
        // the label.
        g.setColorAt(m_towards ? 0 : 1, ground);
        g.setColorAt(m_towards ? 1 : 0, ThemeHelper::primaryColor());
        p.fillRect(rect(), g);
    }

private:
    bool m_towards;
};

class OutcomeCircle : public QWidget {
public:
    OutcomeCircle(const QColor& color, bool incoming) : m_color(color), m_incoming(incoming) { setFixedSize(50, 50); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(rect());
        // The offset of 13 centres a 24-pixel icon in the 50-pixel circle: (50 - 24) / 2. The
        // device pixel ratio keeps the icon sharp on dense screens.
        p.drawPixmap(13, 13,
                     iconPixmap(m_incoming ? IconKind::callIncoming : IconKind::callOutgoing, Qt::white, 24,
                                devicePixelRatioF()));
    }

private:
    QColor m_color;
    bool m_incoming;
};

}  // namespace

int followupTileWidth(int windowWidth) {
    switch (ResponsiveWidget::classOf(windowWidth)) {
        case ScreenClass::small:
            return 0;
        case ScreenClass::medium:
            // Multiplying before dividing matters in whole numbers: 1000 * 7 / 10 is 700, whereas
            // 7 / 10 on its own would be 0.
            return windowWidth * 7 / 10;
        case ScreenClass::large:
            return windowWidth / 2;
        case ScreenClass::extraLarge:
            return windowWidth * 3 / 10;
    }
    return 0;
}

QWidget* followupDayHeader(const QString& label) {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("followupDayHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    // Both lines have the same stretch, which keeps the label in the middle whatever its length.
    row->addWidget(new FadeLine(true), 1);
    auto* text = new QLabel(label);
    text->setObjectName(QStringLiteral("groupLabel"));
    text->setFont(appFont(12, 500));
    row->addSpacing(5);
    row->addWidget(text);
    row->addSpacing(5);
    row->addWidget(new FadeLine(false), 1);
    return header;
}

// `log.date` must hold a value, since it is read without a check below. The rows from
// followupLogGroups meet this; another caller has to leave out undated logs itself. A width of 0
// or less sets no fixed width.
QWidget* followupLogCard(const CrmFollowUpLogModel& log, std::function<void()> onEdit, int width) {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("followupCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card, so the background and the rounded corners do not spread to the
    // labels inside it.
    card->setStyleSheet(
        QStringLiteral("#followupCard { background: %1; border-radius: 8px; }")
            .arg((getThemeStatus() ? QColor::fromRgba(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(3)).name()));
    if (width > 0) card->setFixedWidth(width);
    auto* row = new QHBoxLayout(card);
    const QString outcome = log.outcome.value_or(QString());
    // A direction other than exactly "Incoming", or none at all, gets the outgoing icon.
    row->addWidget(
        new OutcomeCircle(getCallLogTypeColor(outcome), log.direction.value_or(QString()) == QLatin1String("Incoming")),
        0, Qt::AlignTop);
    auto* middle = new QVBoxLayout;
    const QString user = log.addedBy ? log.addedBy->name.value_or(QString()) : QString();
    auto* first = new QLabel(user + QStringLiteral(" •  ") + getDateTimeDuration(*log.date, timing::now()));
    first->setObjectName(QStringLiteral("followupWho"));
    first->setFont(appFont(11));
    middle->addWidget(first);
    auto* outcomeLabel = new QLabel(outcome);
    outcomeLabel->setFont(appFont(14, 500));
    middle->addWidget(outcomeLabel);
    auto* description = new QLabel(log.description.value_or(QString()));
    description->setWordWrap(true);
    middle->addWidget(description);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    middle->addWidget(line);
    // The fixed English locale keeps AM and PM the same on any system language; a local time of
    // 14:07 ends in "02:07 PM".
    auto* when =
        new QLabel(QLocale(QLocale::English).toString(log.date->toLocalTime(), QStringLiteral("dd-MM-yyyy hh:mm AP")));
    when->setObjectName(QStringLiteral("followupWhen"));
    when->setFont(appFont(11));
    middle->addWidget(when);
    row->addLayout(middle, 1);
    auto* edit = new RoundedIconButton(IconKind::edit, {.iconColor = inkColor(),
                                                        .circleColor = Qt::transparent,
                                                        .rippleColor = inkColor(),
                                                        .onTap = std::move(onEdit)});
    edit->setObjectName(QStringLiteral("editLog"));
    row->addWidget(edit, 0, Qt::AlignTop);
    return card;
}

FollowupLogWidget::FollowupLogWidget(QList<CrmFollowUpLogModel> logs, JobSheetModel jobSheet, OnEdit onEdit,
                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("followupLogWidget"));
    auto* column = new QVBoxLayout(this);
    const QList<FollowupGroup> groups = followupLogGroups(logs, timing::now().date());
    if (groups.isEmpty()) {
        column->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_activity.svg")), 0, Qt::AlignHCenter);
        auto* none = new QLabel(QStringLiteral("No Followup Logs Found"));
        none->setObjectName(QStringLiteral("emptyText"));
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none);
        // Returns before the stretch at the end is added, as there are no cards to push to the
        // top.
        return;
    }
    // A share of the window's width; full width (no fixed width) on small windows.
    const int width = parent ? followupTileWidth(parent->window()->width()) : 0;
    for (const FollowupGroup& g : groups) {
        column->addWidget(followupDayHeader(g.label));
        for (int i = 0; i < g.rows.size(); ++i) {
            // A copy, because the click handler below keeps the log and runs long after the
            // constructor's arguments are gone.
            const CrmFollowUpLogModel log = logs[g.rows[i]];
            column->addWidget(followupLogCard(
                                  log,
                                  [onEdit, jobSheet, log] {
                                      if (onEdit) onEdit(jobSheet, log);
                                  },
                                  width),
                              0, Qt::AlignLeft);
            // 10 between the cards of one day and 20 after its last card, which sets the next
            // day's header apart.
            column->addSpacing(i + 1 < g.rows.size() ? 10 : 20);
        }
    }
    column->addStretch(1);
}

}  // namespace kemora
