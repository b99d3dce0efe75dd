// The dashboard's "Strength" chart: present, absent and on-leave shares of today's counts, with a
// legend; the slice under the pointer is drawn larger.
#pragma once

#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"

#include <QStringList>
#include <QWidget>

namespace kemora::hrm_landing {

// The three legend lines, "Present (40.0%)", "Absent (60.0%)", "Leave (0.0%)"; every share is 0
// when there is nothing to share (never a division by 0).
QStringList strengthLegend(const AttendanceStats& stats);

class PieChartHrm : public QWidget {
    Q_OBJECT
public:
    explicit PieChartHrm(const AttendanceStats& stats, QWidget* parent = nullptr);
    int touchedIndex() const { return m_touched; }
    QSize sizeHint() const override { return {240, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF pieRect() const;
    int sliceAt(QPointF point) const;
    AttendanceStats m_stats;
    int m_touched = -1;
};

}  // namespace kemora::hrm_landing
