#include "app/modules/purchases/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"

#include "app/widgets/page_scaffold.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace kemora::landed_cost_voucher_detail {

LandedCostVoucherDetailView::LandedCostVoucherDetailView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LandedCostVoucherDetailView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    PageScaffold frame = makePageScaffold(QStringLiteral("LandedCostVoucherDetailView"), this, true);
    auto* text = new QLabel(QStringLiteral("LandedCostVoucherDetailView is working"));
    text->setObjectName(QStringLiteral("detailPlaceholder"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    QFont f = text->font();
    f.setPixelSize(20);
    text->setFont(f);
    frame.body->addWidget(text, 1);
    column->addWidget(frame.page);
}

}  // namespace kemora::landed_cost_voucher_detail
