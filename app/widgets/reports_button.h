// A report tile: a bordered card with the icon in a round badge over the caption (bold, centred, at
// most two lines); a tap anywhere on it clicks it.
#pragma once

#include <QAbstractButton>

namespace kemora {

enum class IconKind;

class ReportsButton : public QAbstractButton {
    Q_OBJECT
public:
    ReportsButton(const QString& caption, IconKind icon, int iconSize = 20, double captionSize = 14,
                  int verticalPadding = 15, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind m_icon;
    int m_iconSize;
    int m_padding;
};

}  // namespace kemora
