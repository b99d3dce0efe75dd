// "/splash-screen": the program's icon bouncing in the middle of the page.
#pragma once

#include <QWidget>

class QVariantAnimation;

namespace kemora::splash_screen {

class SplashScreenView : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreenView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* m_bounce;
};

}  // namespace kemora::splash_screen
