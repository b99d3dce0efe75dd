/*
 * Builds the standalone preview page: a titled scaffold whose body gives its stretch to the
 * preview pane, returned as one widget.
 */
#include "app/modules/studios/invoice/views/invoice_page.h"

#include "app/modules/studios/kit/views/invoice_view.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::invoice {

QWidget* invoicePage() {
    PageScaffold s = makePageScaffold(QStringLiteral("Preview"));
    s.body->addWidget(new studios_kit::InvoiceView(s.page), 1);
    return s.page;
}

}  // namespace kemora::invoice
