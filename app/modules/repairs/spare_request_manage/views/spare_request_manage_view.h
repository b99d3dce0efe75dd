// "Spare Orders": the status tabs, the grid of requests (large) or their cards with a pager (small),
// the filter panel, and each request's next-state buttons opening the spare status dialog.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kemora::spare_request_manage {

QWidget* spareRequestManageView();
// The button of a next state: its fill (the state's colour; "View Logs" and "Verify" their own).
QColor actionButtonColor(const QString& label, const QString& status);
// The rectangles of `count` buttons drawn across an action cell.
QList<QRect> actionButtonRects(const QRect& cell, int count);

}  // namespace kemora::spare_request_manage
