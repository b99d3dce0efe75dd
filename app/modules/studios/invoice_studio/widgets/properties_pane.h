// The studio's properties pane: a placeholder during the refreshing pulse, then the selected node's
// panel (for now its title, editable).
#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kemora {
class InvoiceController;
}

namespace kemora::invoice_studio {

class AppDesign : public QWidget {
    Q_OBJECT
public:
    explicit AppDesign(QWidget* parent = nullptr);
    bool showsPlaceholder() const { return m_placeholder; }

private:
    void rebuild();
    InvoiceController* m_c = nullptr;
    QVBoxLayout* m_layout = nullptr;
    bool m_placeholder = false;
    QPointer<QWidget> m_panel;  // the shown node panel
    QString m_nodeId;           // whose panel it is
};

}  // namespace kemora::invoice_studio
