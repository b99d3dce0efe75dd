#pragma once

#include <QWidget>

namespace kemora::my_locations {

// The business's locations behind the "Manage Locations" gate, one card each with its address,
// phone, mail and currency; the edit and view buttons open the location form.
class MyLocationsView : public QWidget {
    Q_OBJECT
public:
    explicit MyLocationsView(QWidget* parent = nullptr);
};

}  // namespace kemora::my_locations
