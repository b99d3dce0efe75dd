// Small pieces shared by the placeholder pages.
#pragma once

#include <QString>

class QWidget;

namespace kemora {

// A top bar with a centred title.
QWidget* makeTitleBar(const QString& title, QWidget* parent = nullptr);

}  // namespace kemora
