// The history of a job sheet or of one spare line: entries grouped by day, the newest day first and
// each day's entries in the order received, under "Today", "Yesterday" or the date. Only status
// changes carry an edit button. Each entry is one painted box, so a long history draws quickly.
#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QDate>
#include <QWidget>
#include <functional>

namespace kemora {

struct StatusLogGroup {
    QString label;
    QList<int> rows;  // indexes into the entries, in the order received
};
// Entries without a date are left out.
QList<StatusLogGroup> statusLogGroups(const QList<job_sheet_model::RepairLogModel>& logs, const QDate& today);

// One entry: initials, author and relative time, sub-title chip, title, description (3 lines at
// most) and the moment; an edit button for a status change.
class StatusLogEntry : public QWidget {
    Q_OBJECT
public:
    StatusLogEntry(const job_sheet_model::RepairLogModel& log, bool small, std::function<void()> onEdit,
                   QWidget* parent = nullptr);
    QString whoText() const { return m_who; }
    QString titleText() const { return m_title; }
    QString whenText() const { return m_when; }
    bool hasEditButton() const { return m_edit != nullptr; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_initials, m_who, m_subTitle, m_title, m_description, m_when;
    QColor m_avatar, m_chip;
    QWidget* m_edit = nullptr;
    mutable int m_heightFor = -1;  // the width the height below was worked out for
    mutable int m_height = 0;
};

class StatusChangeLogWidget : public QWidget {
    Q_OBJECT
public:
    // `onEdit` opens the status change dialog for a status-change entry of `jobSheet`.
    using OnEdit = std::function<void(const JobSheetModel&, const job_sheet_model::RepairLogModel&)>;
    StatusChangeLogWidget(QList<job_sheet_model::RepairLogModel> logs, JobSheetModel jobSheet, OnEdit onEdit = {},
                          QWidget* parent = nullptr);
};

}  // namespace kemora
