// The bookings list: the grid with its paging bar from 768 wide, the paging bar and the actions
// below that.
#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class BookingsController;
}

namespace kemora::bookings {

class BookingsView : public QWidget {
    Q_OBJECT
public:
    explicit BookingsView(QWidget* parent = nullptr);
};

class BookingsLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit BookingsLargeScreenView(QWidget* parent = nullptr);

private:
    void showPager();
    QPointer<BookingsController> m_c;
    QVBoxLayout* m_pagerSlot = nullptr;
};

class BookingsSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit BookingsSmallScreenView(QWidget* parent = nullptr);

private:
    void showPager();
    QPointer<BookingsController> m_c;
    QVBoxLayout* m_pagerSlot = nullptr;
};

// The row's "Action" menu: "Invoice" turns the booking into a sale, "Edit" opens the form.
void openBookingActionMenu(BookingsController* c, const QString& id, const QPoint& globalPos);

}  // namespace kemora::bookings
