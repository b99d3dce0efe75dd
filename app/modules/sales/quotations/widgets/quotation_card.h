// The card of one quotation: date, number, customer, badges and (large card) the amount, with the
// View, Print, Edit and Delete controls and a menu. The large card keeps its controls in a column at
// the right edge, the small one in a bar along the bottom.
#pragma once

#include "app/data/models/quotation_model.h"
#include "app/modules/sales/kit/widgets/sale_card.h"

#include <QWidget>
#include <functional>

namespace kemora::quotations {

// The badge row: GST type in capitals, "ORDER", "REPAIR", "PROJECT", "RETURN" (small card only),
// then always the location's name.
QStringList quotationCardBadges(const QuotationModel& quotation, bool mobile);

struct QuotationCardActions {
    std::function<void()> view, print, edit, remove;
    std::function<void(QWidget* anchor)> more;
};

class QuotationCard : public sales_kit::ListCardFrame {
    Q_OBJECT
public:
    static constexpr int kLargeHeight = 170;
    static constexpr int kMobileHeight = 170;
    QuotationCard(const QuotationModel& quotation, bool mobile, QuotationCardActions actions,
                  QWidget* parent = nullptr);
};

}  // namespace kemora::quotations
