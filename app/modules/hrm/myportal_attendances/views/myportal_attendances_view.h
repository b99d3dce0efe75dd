// The staff portal's "Attendance" page: one card per day of the loaded page, the pager, and the
// date-range sheet opened from the top bar's filter button.
#pragma once

#include "app/data/models/hrm_attendance_model.h"

#include <QFrame>
#include <QWidget>

namespace kemora::myportal_attendances {

class MyportalAttendancesView : public QWidget {
    Q_OBJECT
public:
    explicit MyportalAttendancesView(QWidget* parent = nullptr);
};

// One day ("Date : …", then six rows of two texts). Painted as one widget: a page may hold hundreds.
class AttendanceMobileCard : public QFrame {
    Q_OBJECT
public:
    explicit AttendanceMobileCard(const HrmAttendanceModel& day, QWidget* parent = nullptr);
    // The texts in reading order: the title, then each row's left and right text.
    QStringList texts() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QList<std::pair<QString, QString>> m_rows;
    bool m_completed = false;
};

// The filter sheet's content (exposed for tests): the date line, the range picker, "Reset" and "Filter".
QList<QWidget*> attendanceFilterSheet();

}  // namespace kemora::myportal_attendances
