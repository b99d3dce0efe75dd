/*
 * Builds the whole masters page in the constructor: a titled scaffold fills the view without
 * margins, and a 20 pixel label sits centred in its body. No controller or shared state is read.
 */
#include "app/modules/catalogue/masters/views/masters_view.h"

#include "app/widgets/page_scaffold.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kemora::masters {

MastersView::MastersView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MastersView"));
    PageScaffold s = makePageScaffold(QStringLiteral("Masters View"), this, true);
    auto* soon = new QLabel(QStringLiteral("soon"), s.page);
    soon->setObjectName(QStringLiteral("soon"));
    QFont f = soon->font();
    f.setPixelSize(20);
    soon->setFont(f);
    s.body->addWidget(soon, 1, Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

}  // namespace kemora::masters
