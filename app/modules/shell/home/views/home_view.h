#pragma once

#include <QWidget>

namespace kemora::home {

// Page of "/home": a top bar titled "Home" and "soon" in the middle.
class HomeView : public QWidget {
    Q_OBJECT
public:
    explicit HomeView(QWidget* parent = nullptr);
};

}  // namespace kemora::home
