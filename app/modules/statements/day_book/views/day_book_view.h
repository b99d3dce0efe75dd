// The day book screen: the gate ("View All Reports" or "View DSR/DSEP") around the grid with its
// paging, page-size choice and totals; the small layout is the same grid scrolling sideways.
#pragma once

#include <QWidget>

namespace kemora {
class DayBookController;
}

namespace kemora::day_book {

class DayBookView : public QWidget {
    Q_OBJECT
public:
    explicit DayBookView(QWidget* parent = nullptr);
};

// The "Filter" side panel: period, locations; "Filter" loads, "Reset" empties the period.
void openDayBookFilter(DayBookController* c);

}  // namespace kemora::day_book
