// The location editor page ("/add-location"): the large layout from 768, the small one below.
#pragma once

#include <QWidget>

namespace kemora::add_location {

class AddLocationView : public QWidget {
    Q_OBJECT
public:
    explicit AddLocationView(QWidget* parent = nullptr);
};

class AddLocationsLargeView : public QWidget {
    Q_OBJECT
public:
    explicit AddLocationsLargeView(QWidget* parent = nullptr);
};

class AddLocationsMobileView : public QWidget {
    Q_OBJECT
public:
    explicit AddLocationsMobileView(QWidget* parent = nullptr);
};

}  // namespace kemora::add_location
