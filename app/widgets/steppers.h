// Drawn progress and framing elements: the row of chevron steps of a pipeline, the vertical list of
// status steps, and the darkened frame over a camera picture with the clear scan window.
#pragma once

#include "app/helpers/stepper_steps.h"
#include "app/platform/rx.h"
#include "app/widgets/buttons.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

namespace kemora {

struct StepItem {
    QString title;
    QColor color;  // the step's ground once reached
};

// One chevron: its colour, first and last flags decide the outline.
class StepperPainter : public QWidget {
    Q_OBJECT
public:
    StepperPainter(const StepItem& item, bool reached, bool done, bool first, bool last, bool small,
                   QWidget* parent = nullptr);
    bool isReached() const { return m_reached; }
    bool isDone() const { return m_done; }
    bool isFirst() const { return m_first; }
    bool isLast() const { return m_last; }
    QColor ground() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StepItem m_item;
    bool m_reached, m_done, m_first, m_last, m_small;
};

// A sideways-scrolling row of steps; step i is reached when i ≤ current and done when i < current.
class CustomStepper : public QWidget {
    Q_OBJECT
public:
    CustomStepper(QList<StepItem> steps, int currentStep, QWidget* parent = nullptr);
    QList<StepperPainter*> stepWidgets() const { return m_steps; }

private:
    QList<StepperPainter*> m_steps;
};

// The status steps of a record under a title ("Status Logs"), rebuilt when the list changes.
class CustomStepperWidget : public QWidget {
    Q_OBJECT
public:
    CustomStepperWidget(const QString& title, const RxList<CustomStepperDataModel>* steps, QWidget* parent = nullptr);

    // The connector under entry `index`: none after the last, two bars for the current entry, else one.
    enum class Connector { none, split, single };
    static Connector connectorOf(const QList<CustomStepperDataModel>& steps, int index);

private:
    void rebuild();
    const RxList<CustomStepperDataModel>* m_steps;
    QWidget* m_body;
};

// Drawn over a camera view: black at 50 % everywhere but the rounded scan window, whose outline is
// dashed in white.
class ScannerOverlay : public QWidget {
    Q_OBJECT
public:
    explicit ScannerOverlay(QWidget* parent = nullptr);
    QRectF scanWindow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A scan page's layers in `area`: the camera (when there is one) and its overlay over the top three
// quarters, the panel over the bottom third; the overlay, then the panel, raised above the camera.
void placeScanLayers(const QWidget* area, QWidget* camera, QWidget* overlay, QWidget* panel);

// A scan page's round button: 50 by 50, the primary colour on its light tint.
RoundedIconButtonMobile* scanRoundButton(const QString& name, IconKind icon, Action onTap);

// A scan page's panel in `area`, to be placed by placeScanLayers: the torch, the aiming ring and the
// camera switch in a row, on the page's ground with its top corners rounded.
QFrame* scanButtonPanel(QWidget* area, QWidget* torch, QWidget* flip);

}  // namespace kemora
