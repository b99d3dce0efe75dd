// The job-sheet statuses page ("/repair-status"): a plain table of every status (cards on small
// windows) and the add / edit side panel with its placeholder picker.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace kemora {
class AddRepairStatusController;
}

namespace kemora::repair_status {

class RepairStatusView : public QWidget {
    Q_OBJECT
public:
    explicit RepairStatusView(QWidget* parent = nullptr);
};

// The panel over the page; it takes `c` (made for this opening) and dies with it.
void showStatusPanel(AddRepairStatusController* c);
// A status's colour on this page: white when it has none or it does not read.
QColor statusPaint(const std::optional<QString>& color);

}  // namespace kemora::repair_status
