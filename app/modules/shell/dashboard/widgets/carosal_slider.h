// The small dashboard's banner: two slides (today's sales and sales due; purchases and purchases
// due) that advance every 6 seconds and wrap around, with two dots below; a tap on a dot shows
// its slide. While the dashboard loads, a skeleton stands in for the slides.
#pragma once

#include <QWidget>

class QStackedWidget;
class QTimer;
class QAbstractButton;

namespace kemora {

class DashboardController;

}  // namespace kemora

namespace kemora::dashboard {

class BusinessStaticsBanner : public QWidget {
    Q_OBJECT
public:
    explicit BusinessStaticsBanner(QWidget* parent = nullptr);
    int currentIndex() const { return m_current; }
    void showSlide(int index);
    QAbstractButton* dot(int index) const { return m_dots.value(index); }

private:
    void rebuild();
    void paintDots();
    DashboardController* m_controller;
    QStackedWidget* m_strip;
    QTimer* m_advance;
    QList<QAbstractButton*> m_dots;
    int m_current = 0;
};

}  // namespace kemora::dashboard
