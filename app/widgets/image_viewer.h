// previewImagesDialog: the server's pictures (punch photos) in one dialog, one page per address,
// paged sideways by dragging or the wheel; "<n> Images Found" under them. A click outside closes it.
#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

namespace kemora {

void previewImagesDialog(const QStringList& urls);
// The dialog's content for a window of `windowSize` (what the dialog shows; tests grab it).
QWidget* imagePreviewContent(const QStringList& urls, QSize windowSize);

}  // namespace kemora
