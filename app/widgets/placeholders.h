// Placeholders shown while data loads or when there is none: a shimmering box, the "Please wait"
// card and the empty-data picture.
#pragma once

#include <QWidget>

class QTimer;
class QVariantAnimation;

namespace kemora {

template <class T>
class Rx;

// A box of 0xFF111111 at 15 % under a grey highlight that sweeps left to right every 1500 ms.
// A width or height of -1 fills the parent in that direction.
class Skelton : public QWidget {
    Q_OBJECT
public:
    Skelton(int height, int width, double radius = 10, QWidget* parent = nullptr);
    double radius() const { return m_radius; }
    double sweep() const { return m_sweep; }  // 0..1, where the highlight is

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double m_radius;
    double m_sweep = 0;
    QVariantAnimation* m_animation;
};

// A rounded card: a spinner, a gap of 20 and "Please wait".
class CustomLoading : public QWidget {
    Q_OBJECT
public:
    explicit CustomLoading(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The round backdrop tinted with the primary colour at 10 %, and the given picture over its centre, 30 lower.
class EmptyDataWidget : public QWidget {
    Q_OBJECT
public:
    explicit EmptyDataWidget(const QString& svgAssetPath, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
};

// The cover of a busy form ("<name>"): the program's icon in a turning ring ("<name>Ring") over a
// tinted page, taking no input, while `busy` is up; it keeps to the size of `over`.
QWidget* busyCover(QWidget* over, const QString& name, const Rx<bool>& busy);

}  // namespace kemora
