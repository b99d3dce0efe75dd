// The booking form: the head row, the items table with its entry row, "Cancel" and "Save"; small
// windows are asked for a desktop-sized window instead.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kemora {
class AddBookingsController;
}

namespace kemora::add_bookings {

class AddBookingsView : public QWidget {
    Q_OBJECT
public:
    explicit AddBookingsView(QWidget* parent = nullptr);
};

class AddBookingsLargeScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddBookingsLargeScreenView(QWidget* parent = nullptr);

private:
    void showLines();
    QPointer<AddBookingsController> m_c;
    QWidget* m_linesHolder = nullptr;
};

class AddBookingsSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit AddBookingsSmallScreenView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_bookings
