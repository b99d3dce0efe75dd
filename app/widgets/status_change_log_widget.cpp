/*
 * Groups repair log records by day and shows each one as a painted card under its day's label.
 * StatusChangeLogWidget does the grouping and builds all headers and entries once, in its
 * constructor; a StatusLogEntry prepares its texts and colours in its own constructor and
 * afterwards only measures and paints them. heightForWidth and paintEvent add up the same fonts
 * and gaps separately, so a change to one needs the same change in the other. A click on an
 * entry's edit button runs back through the entry's callback to `onEdit`, with the job sheet and
 * that log.
 */
#include "app/widgets/status_change_log_widget.h"

#include "app/data/theme/color_helper.h"
#include "app/helpers/avathar_helper.h"
#include "app/helpers/day_groups.h"
#include "app/helpers/repair_helper/date_time_diffrence.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/timing.h"
#include "app/widgets/buttons.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/widget_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora {

using job_sheet_model::RepairLogModel;

QList<StatusLogGroup> statusLogGroups(const QList<RepairLogModel>& logs, const QDate& today) {
    // Walked from the last received to the first, so that the newest day comes first; each day's
    // rows are then put back in the order received.
    const qsizetype n = logs.size();
    QList<std::optional<QDateTime>> dates;
    dates.reserve(n);
    for (qsizetype i = n - 1; i >= 0; --i) dates.append(logs[i].date);
    QList<StatusLogGroup> out;
    for (const DayGroup& g : groupByDay(dates)) {
        QList<int> rows;
        rows.reserve(g.rows.size());
        // Turns a position in the reversed list back into an index of `logs`. With five logs, a
        // day holding reversed positions 0 and 1 is read backwards and gives 3, then 4.
        for (auto it = g.rows.rbegin(); it != g.rows.rend(); ++it) rows.append(int(n - 1 - *it));
        out.append({followupDayLabel(g.day, today), rows});
    }
    return out;
}

namespace {

// Shared by measuring, painting and placing the edit button, which have to agree.
constexpr int kLogEntryPad = 12;
constexpr int kLogEntryAvatar = 40;

// Takes the first character of at most two words: "front desk team" gives "FD". Skipping empty
// parts keeps at(0) valid when the name has double spaces; an empty name gives no initials.
QString logInitials(const QString& name) {
    QString out;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        out += word.at(0).toUpper();
        if (out.size() == 2) break;
    }
    return out;
}

// A one-pixel line that fades out. With `towards` it gains colour from left to right, otherwise it
// loses it, so a pair around a label is strongest next to the text.
class LogDayRule : public QWidget {
public:
    explicit LogDayRule(bool towards) : m_towards(towards) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(m_towards ? 0 : 1, Qt::transparent);
        g.setColorAt(m_towards ? 1 : 0, ThemeHelper::primaryColor());
        p.fillRect(rect(), g);
    }

private:
    bool m_towards;
};

// The part of the window's width an entry may take, by size class; a width of 1366 is assumed when
// there is no widget to ask.
double logEntryShare(const QWidget* context) {
    switch (ResponsiveWidget::classOf(context && context->window() ? context->window()->width() : 1366)) {
        case ScreenClass::small:
            return 1.0;
        case ScreenClass::medium:
            return 0.7;
        case ScreenClass::large:
            return 0.5;
        case ScreenClass::extraLarge:
            return 0.3;
    }
    return 1.0;
}

}  // namespace

StatusLogEntry::StatusLogEntry(const RepairLogModel& log, bool small, std::function<void()> onEdit, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("statusLogEntry"));
    const QString name = log.user ? log.user->name.value_or(QString()) : QString();
    m_initials = logInitials(name);
    // Picked once here and not while painting, so a repaint keeps the colours. They aren't tied to
    // the user: two entries of one person may differ.
    m_avatar = AvatharHelper::getRandomColor();
    m_chip = AvatharHelper::getRandomColor();
    const QDateTime when = log.date ? log.date->toLocalTime() : QDateTime();
    m_who = name + QStringLiteral(" •  ") + getDateTimeDuration(when, timing::now());
    m_subTitle = log.subTitle.value_or(QString());
    m_title = log.title.value_or(QString());
    m_description = log.description.value_or(QString());
    // A fixed English locale keeps AM and PM the same whatever the system language: 14:05 is shown
    // as "02:05 PM".
    static const QLocale english(QLocale::English);
    m_when = english.toString(when, QStringLiteral("dd-MM-yyyy hh:mm AP"));
    Q_UNUSED(small);
    // Only this type of log can be edited. Measuring and painting test `m_edit` and keep 40 pixels
    // free at the right for the button.
    if (log.type == QStringLiteral("StatusChangeLog")) {
        auto* edit = new QToolButton(this);
        edit->setObjectName(QStringLiteral("editStatusLog"));
        edit->setAutoRaise(true);
        edit->setCursor(Qt::PointingHandCursor);
        edit->setIcon(makeIcon(IconKind::edit, inkColor(), 16));
        edit->setFixedSize(32, 32);
        connect(edit, &QToolButton::clicked, edit, [onEdit = std::move(onEdit)] {
            if (onEdit) onEdit();
        });
        m_edit = edit;
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

int StatusLogEntry::heightForWidth(int width) const {
    // The texts don't change after construction, so the height depends on the width alone and the
    // last answer can be reused.
    if (width == m_heightFor) return m_height;
    // The same text width as in paintEvent: 420 with an edit button leaves 420 - 24 - 40 - 10 - 40
    // = 306. The minimum of 80 keeps the wrapping below workable at very small widths.
    const int text = qMax(80, width - 2 * kLogEntryPad - kLogEntryAvatar - 10 - (m_edit ? 40 : 0));
    static const QFontMetrics small(appFont(11)), title(appFont(14, 500)), body(appFont(12));
    // The wrapped height, cut at three lines. The 10000 is just ample room to wrap in, not a limit
    // on the result.
    const int described =
        m_description.isEmpty()
            ? 0
            : qMin(body.boundingRect(QRect(0, 0, text, 10000), Qt::TextWordWrap, m_description).height(),
                   body.lineSpacing() * 3);
    // The chip adds 4 to the line of text and is followed by a gap of 4, hence 8.
    const int chip = m_subTitle.isEmpty() ? 0 : small.height() + 8;
    m_heightFor = width;
    // The summands follow the painting from top to bottom; the 1 + 6 after the description is the
    // dividing line and the gap below it, one step of 7 in paintEvent.
    m_height = kLogEntryPad + small.height() + 4 + chip + title.height() + 2 + described + 8 + 1 + 6 + small.height() +
               kLogEntryPad;
    return m_height;
}

QSize StatusLogEntry::sizeHint() const {
    return {420, heightForWidth(420)};
}

void StatusLogEntry::resizeEvent(QResizeEvent*) {
    // The button is in no layout, so it is moved back to the right edge on every resize.
    if (m_edit) m_edit->move(width() - kLogEntryPad - m_edit->sizeHint().width(), kLogEntryPad);
}

void StatusLogEntry::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = getThemeStatus();
    paintRounded(p, rect(), 8, light ? QColor::fromRgba(0xFFEBECF1) : ThemeHelper::getDarkThemeColor(3),
                 Qt::transparent, 0);
    const QRect avatar(kLogEntryPad, kLogEntryPad, kLogEntryAvatar, kLogEntryAvatar);
    p.setPen(Qt::NoPen);
    p.setBrush(m_avatar);
    p.drawEllipse(avatar);
    p.setPen(Qt::white);
    p.setFont(appFont(13, 600));
    p.drawText(avatar, Qt::AlignCenter, m_initials);
    // Text starts right of the avatar, at 12 + 40 + 10 = 62; `y` then moves down past each part
    // that is drawn.
    const int x = kLogEntryPad + kLogEntryAvatar + 10;
    const int w = width() - x - kLogEntryPad - (m_edit ? 40 : 0);
    int y = kLogEntryPad;
    const QColor ink = inkColor();
    const QFont small = appFont(11), title = appFont(14, 500), body = appFont(12);
    p.setFont(small);
    p.setPen(withOpacity(ink, 0.7));
    p.drawText(QRect(x, y, w, QFontMetrics(small).height()), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(small).elidedText(m_who, Qt::ElideRight, w));
    y += QFontMetrics(small).height() + 4;
    if (!m_subTitle.isEmpty()) {
        const int cw = QFontMetrics(small).horizontalAdvance(m_subTitle) + 16;
        // The chip fits its text plus 8 on either side, but never grows wider than the text
        // column.
        const QRect chip(x, y, qMin(cw, w), QFontMetrics(small).height() + 4);
        paintRounded(p, chip, 4, m_chip, Qt::transparent, 0);
        p.setPen(Qt::white);
        p.drawText(chip, Qt::AlignCenter, m_subTitle);
        y += chip.height() + 4;
    }
    p.setFont(title);
    p.setPen(ink);
    p.drawText(QRect(x, y, w, QFontMetrics(title).height()), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(title).elidedText(m_title, Qt::ElideRight, w));
    y += QFontMetrics(title).height() + 2;
    if (!m_description.isEmpty()) {
        p.setFont(body);
        const int h =
            qMin(QFontMetrics(body).boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, m_description).height(),
                 QFontMetrics(body).lineSpacing() * 3);
        // A description of more than three lines is cut off here. The clip has to be lifted again
        // before the line and the time below are drawn.
        p.setClipRect(QRect(x, y, w, h));
        p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_description);
        p.setClipping(false);
        y += h;
    }
    y += 8;
    p.setPen(withOpacity(ink, 0.15));
    p.drawLine(x, y, x + w, y);
    y += 7;
    p.setFont(small);
    p.setPen(withOpacity(ink, 0.7));
    p.drawText(QRect(x, y, w, QFontMetrics(small).height()), Qt::AlignLeft | Qt::AlignVCenter, m_when);
}

StatusChangeLogWidget::StatusChangeLogWidget(QList<RepairLogModel> logs, JobSheetModel jobSheet, OnEdit onEdit,
                                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("statusChangeLogWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Today's date is read once, so the day labels stay as they were when the widget was built.
    const QList<StatusLogGroup> groups = statusLogGroups(logs, timing::now().date());
    if (groups.isEmpty()) {
        column->addWidget(new EmptyDataWidget(QStringLiteral("assets/svg/no_activity.svg")), 0, Qt::AlignHCenter);
        auto* none = new QLabel(QStringLiteral("No Job Sheet Logs Found"));
        none->setObjectName(QStringLiteral("emptyText"));
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none);
        return;
    }
    const double share = logEntryShare(parent);
    const bool small = share >= 1.0;
    // 0 means no limit: for the full share, or without a parent to measure. A share of 0.7 in a
    // window 1000 wide limits entries to 700. The limit is set once and doesn't follow a later
    // resize.
    const int width = !small && parent ? static_cast<int>(parent->window()->width() * share) : 0;
    for (const StatusLogGroup& g : groups) {
        auto* header = new QHBoxLayout;
        header->addWidget(new LogDayRule(true), 1);
        auto* label = new QLabel(g.label);
        label->setObjectName(QStringLiteral("groupLabel"));
        label->setFont(appFont(12, 500));
        header->addWidget(label);
        header->addWidget(new LogDayRule(false), 1);
        column->addLayout(header);
        for (const int row : g.rows) {
            // Copied, because the entry's callback runs long after this constructor and its `logs`
            // are gone.
            const RepairLogModel log = logs[row];
            auto* entry = new StatusLogEntry(log, small, [onEdit, jobSheet, log] {
                if (onEdit) onEdit(jobSheet, log);
            });
            if (width > 0) entry->setMaximumWidth(width);
            column->addWidget(entry);
        }
        column->addSpacing(10);
    }
    // Takes up spare height, so the groups stay together at the top.
    column->addStretch(1);
}

}  // namespace kemora
