// The first-generation designer's page: "Design Studio" with the PDF / Edit switch, and the tree,
// preview and properties panes side by side (resizable), the test print over the preview.
#pragma once

#include <QWidget>

namespace kemora::invoice_studio {

class InvoiceStudioView : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceStudioView(QWidget* parent = nullptr);
};

}  // namespace kemora::invoice_studio
