// The side menu of a module's landing page: a panel of entries at the left edge, 260 wide with
// titles when expanded on a large window, else 100 wide with icons only. The landing page owns
// the selection and what a tap does; these only draw and report taps.
#pragma once

#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <functional>

class QPropertyAnimation;
class QVBoxLayout;

namespace kemora {

class CustomSideMenuItem : public QAbstractButton {
    Q_OBJECT
public:
    CustomSideMenuItem(const QString& title, IconKind icon, std::function<void()> onTap, bool selected, bool expanded,
                       QWidget* parent = nullptr);
    bool isSelected() const { return m_selected; }
    // The title is shown: expanded, and the window is not of the medium class.
    bool showsTitle() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind m_icon;
    bool m_selected;
    bool m_expanded;
};

class CustomSideNavigationBar : public QWidget {
    Q_OBJECT
public:
    CustomSideNavigationBar(QList<QWidget*> items, bool expanded, QWidget* parent = nullptr);
    // Changes the expanded flag; the width follows over 200 ms.
    void setExpanded(bool expanded);
    // 260 when expanded outside the medium class, else 100; followed as the window is resized.
    int targetWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWidth(bool animate);
    bool m_expanded;
    QPointer<QWidget> m_watchedWindow;
    QPropertyAnimation* m_animation;
};

}  // namespace kemora
