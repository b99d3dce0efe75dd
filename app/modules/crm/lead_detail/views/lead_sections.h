// The four sections of a lead (activity, notes, call logs, meetings), the quick-action button and
// the activity timeline, each following the lead detail controller's lead.
#pragma once

#include "app/data/models/activity_log_model.h"
#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QDate>
#include <QWidget>
#include <functional>

namespace kemora {
class LeadDetailController;
}

namespace kemora::lead_detail {

// A 40 × 40 round button showing only its glyph; the label names it (its object name) and is
// never shown.
class ContactButton : public QAbstractButton {
    Q_OBJECT
public:
    ContactButton(IconKind icon, const QString& label, std::function<void()> onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind m_icon;
};

// The day-grouped activity, drawn row by row (only the rows in view are painted), so a long log
// costs its grouping and no widgets.
class ActivityTimeline : public QWidget {
    Q_OBJECT
public:
    struct Line {
        bool header = false;
        QString text;              // a header's label, an entry's description
        QString byLine;            // an entry's "name, hh:mm AP"
        bool plainMarker = false;  // a "lead" entry's marker holds no glyph
        bool lastOfDay = false;    // followed by 5 of space, not the 10 between a day's entries
    };
    ActivityTimeline(const QList<ActivityLogModel>& logs, const QDate& today, QWidget* parent = nullptr);
    const QList<Line>& lines() const { return m_lines; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {200, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int heightOf(const Line& line) const;
    QList<Line> m_lines;
    QList<int> m_tops;
    int m_height = 0;
};

QWidget* leadActivity(LeadDetailController* c, QWidget* parent);
QWidget* leadNotes(LeadDetailController* c, bool small, QWidget* parent);
QWidget* leadCall(LeadDetailController* c, QWidget* parent);
QWidget* leadMeet(LeadDetailController* c, bool small, QWidget* parent);

}  // namespace kemora::lead_detail
