// The share of three counts as a pie (the charts plugin) with a legend below it: each slice titled with its
// percentage to one decimal ("33.3%"), a slice of 0 not drawn, the legend naming every slice
// ("Lost (0.0%)"); the slice under the pointer grows. A total of 0 shows "No data found" instead.
// The CRM dashboard's open, won and lost leads; the HRM dashboard's present, absent and on-leave
// staff.
#pragma once

#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"

#include <QColor>
#include <QWidget>

namespace kemora::crm_kit {

struct PieSliceSpec {
    QString word;  // "Open (", ...
    qint64 count = 0;
    QColor color;
};

class PieChartStats : public QWidget {
    Q_OBJECT
public:
    PieChartStats(QList<PieSliceSpec> slices, qint64 total, QWidget* parent = nullptr);
    // count ÷ total × 100 to one decimal; "0.0" for a total of 0.
    static QString percentText(qint64 count, qint64 total);
    QStringList sliceTitles() const;  // of the slices drawn
    QStringList legendTexts() const;  // of every slice
    int touchedIndex() const { return m_touched; }
    void setTouched(int index);
    // The pie's view (the charts plugin's QChartView, or the label saying charts are not available);
    // nullptr for a total of 0.
    QWidget* chartView() const { return m_view; }

private:
    QList<PieSliceSpec> m_slices;
    qint64 m_total;
    QWidget* m_view = nullptr;
    QStringList m_titles;  // of the slices drawn
    int m_touched = -1;
};

// Open (primary colour), won (0xFF52C41A) and lost (0xFFEB6363) leads.
PieChartStats* PieChartCrm(const StageItemStats& stats, QWidget* parent = nullptr);
// Present (0xFF52C41A), absent (0xFFEB6363) and on leave (0xFFFAAD14, always 0) of `total`.
PieChartStats* PieChartHrm(qint64 present, qint64 absent, qint64 total, QWidget* parent = nullptr);

}  // namespace kemora::crm_kit
