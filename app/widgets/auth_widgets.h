// Pieces the sign-in pages and the session dialogs share: a picture from the bundled SVGs, the
// loading overlay with the program's icon, the Continue bar, the welcome panel and a dialog card.
#pragma once

#include "app/platform/rx.h"

#include <QFrame>
#include <QString>
#include <QWidget>
#include <functional>

class QVBoxLayout;
class QTimer;

namespace kemora {

// Draws a bundled SVG ("assets/svg/…") scaled into its box, keeping its proportions.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& asset, QSize size, QWidget* parent = nullptr);
    QString asset() const { return m_asset; }
    QSize sizeHint() const override { return m_size; }
    // How many bundled files the pictures have parsed so far: one per asset, however often painted.
    static int filesRead();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_asset;
    QSize m_size;
};

// Covers its parent while `busy` is true: a veil with the program's icon and a spinner.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    LoadingOverlay(const Rx<bool>& busy, QWidget* parent);
    // Also stays up while `holding` says so (the rows of a load still on their way after it ended);
    // `follow` looks again.
    void holdWhile(std::function<bool()> holding);
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const Rx<bool>& m_busy;
    std::function<bool()> m_holding;
};

// The full-width bar 45 high: "Continue", or three bouncing dots while `busy`.
class ContinueButton : public QWidget {
    Q_OBJECT
public:
    ContinueButton(const Rx<bool>& busy, std::function<void()> onTap, QWidget* parent = nullptr);
    bool showsDots() const { return m_busy; }
    QSize sizeHint() const override { return {300, 45}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onTap;
    bool m_busy = false;
    int m_phase = 0;
    QTimer* m_ticker;
};

// A frame that reacts to a tap anywhere on it (session rows, business rows, platform tiles).
class TapFrame : public QFrame {
    Q_OBJECT
public:
    explicit TapFrame(std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
};

// The left half of the large sign-in pages: heading, line and illustration on the primary colour.
QWidget* welcomePanel();

// Fills `page` with a width switch: `large` from 768 wide (the medium range too), `small` below.
void showBySize(QWidget* page, std::function<QWidget*()> large, std::function<QWidget*()> small);

// The large sign-in layout on `page`: the welcome panel in the left half, and in the right half a
// form column between two spacers (returned through `spacers`); the column's layout is returned.
QVBoxLayout* welcomeSplit(QWidget* page, QList<QWidget*>* spacers);

// A rounded card for dialogs, `width` wide (0: as wide as its content), with a vertical layout.
QWidget* dialogCard(int width, QVBoxLayout** layout);

// A label in the program font.
QWidget* authText(const QString& text, double size, int weight = 400, Qt::Alignment align = Qt::AlignLeft,
                  const QColor& color = {});

}  // namespace kemora
