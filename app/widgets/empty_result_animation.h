// The empty-result animation of the product search panels: a magnifier that sweeps over an empty
// sheet, 200 × 200, moving only while it is shown; and the block that sets it above a grey line.
#pragma once

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace kemora {

class EmptyResultAnimation : public QWidget {
    Q_OBJECT
public:
    explicit EmptyResultAnimation(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {200, 200}; }
    bool isRunning() const;
    double phase() const { return m_phase; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* m_sweep;
    double m_phase = 0;
};

// The animation above `text` in grey, centred; the line is named `labelName`.
QWidget* emptyResultBlock(const QString& text, const QString& labelName, QWidget* parent = nullptr);

}  // namespace kemora
