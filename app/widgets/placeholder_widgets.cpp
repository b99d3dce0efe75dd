/*
 * Builds a bar fixed at 56 high with a single label centred across its width; the label and layout
 * belong to the bar, and the bar to `parent` when given.
 */
#include "app/widgets/placeholder_widgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora {

QWidget* makeTitleBar(const QString& title, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("titleBar"));
    bar->setFixedHeight(56);
    auto* layout = new QHBoxLayout(bar);
    auto* label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("titleBarText"));
    QFont f = label->font();
    f.setPointSize(16);
    f.setWeight(QFont::Medium);
    label->setFont(f);
    layout->addWidget(label, 1, Qt::AlignCenter);
    return bar;
}

}  // namespace kemora
