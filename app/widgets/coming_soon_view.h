#pragma once

#include <QWidget>

namespace kemora {

// Page of "/coming-soon", and the stand-in screen of every page whose part of the program is
// not built yet: the large form from 768 up, the small form below.
class ComingSoonView : public QWidget {
    Q_OBJECT
public:
    explicit ComingSoonView(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_backRow;  // shown when the page stands over another one
};

QWidget* makeComingSoonLargeScreenView();
QWidget* makeComingSoonSmallScreenView();

}  // namespace kemora
