#include "app/modules/catalogue/edit_product/views/edit_product_view.h"

#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::edit_product {

EditProductView::EditProductView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditProductView"));
    PageScaffold s = makePageScaffold(QString(), this);
    s.body->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

}  // namespace kemora::edit_product
