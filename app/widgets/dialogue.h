// The shared ways to open modal content over the whole window, all through the program's navigator
// (so controllers registered for a dialog die with it): a centred dialog of a given size, a
// full-window sheet, the two chosen by screen size, a compact small-screen sheet, and the side panel of
// filter and entry forms. Each returns at once; the close callback runs once, and only when the
// content closed with a value (navigator back(value)).
#pragma once

#include <QColor>
#include <QList>
#include <QVariant>
#include <functional>

class QWidget;

namespace kemora {

using DialogContent = std::function<QWidget*()>;  // built when the dialog opens
using CloseCallback = std::function<void(const QVariant& value)>;

class CustomDialogue {
public:
    // Exactly width × height (within the window), rounded and clipped; white, or 0xFF142438 when dark.
    static void showDialogue(QWidget* context, DialogContent child, CloseCallback onClose, int width, int height,
                             bool barrierDismissible = true);
    // As wide and tall as the window; 0xFFEBECF1, or 0xFF071524 when dark.
    static void showBottomSheet(QWidget* context, DialogContent child, CloseCallback onClose, bool dismissible);
    // A full-window sheet on a small screen, else the centred dialog (both dismissible).
    static void showAdaptiveDialogue(QWidget* context, DialogContent child, CloseCallback onClose, int width,
                                     int height);
};

// A sheet as tall as its content (scrolling when taller than the window): a drag-handle bar, a gap of
// 40, the children, a gap of 10, in a rounded card with 16 padding.
void customBottomSheetMobile(std::function<QList<QWidget*>()> children, bool isDismissible = true);

// The side panel of filter and entry forms: on a wide window pinned to the right edge, a third of the
// width and the full height (closing on a click outside when `isDismissable`); on a small screen a
// sheet 85 % of the window high, 50 below the top, that only its own buttons close.
// `binding` registers controllers for this panel only: they go when it closes, however it closes.
void openFilterSideDialogue(DialogContent child, bool isDismissable = true, std::function<void()> binding = {});

// The background of a dialog: white in the light theme, getDarkThemeColor(2) in the dark.
QColor dialogBackground();

// A rounded panel holding one child, sized from the window by `sizeFor` on every resize.
QWidget* makeDialogFrame(QWidget* child, QColor background, std::function<QSize(QSize window)> sizeFor,
                         double radius = 12);

}  // namespace kemora
