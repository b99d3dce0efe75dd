// Pieces the administration screens share (users, roles, locations, custom fields): the side panel
// of their forms, the loading veil over a body, and a header cell of their tables.
#pragma once

#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace kemora::administration_kit {

// Opens `content` pinned to the right edge, as tall as the window and a third of its width (the
// whole width below 768). `onClosed` runs once when it closes, however. Returns its entry, so that
// a controller can close it (0 without a navigator).
OwnerId openSidePanel(std::function<QWidget*()> content, bool dismissible, std::function<void()> onClosed = {});

// Covers `body` with the program's loading veil while `busy` is true.
void coverWhileLoading(QWidget* body, const Rx<bool>& busy);

// A page title of the administration screens.
QLabel* adminTitle(const QString& text, QWidget* parent);

}  // namespace kemora::administration_kit
