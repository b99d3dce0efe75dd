// The studio's settings dialog content: name, margin and line counts, the label-sheet geometry of
// label templates, page size and format, locations, the document it is assigned to, the default and
// private flags, and (for a saved template) its deletion. It writes into the editor's template.
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace kemora {
class InvoiceController;
}

namespace kemora::invoice_studio {

class DesignSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit DesignSettingsView(QWidget* parent = nullptr);

private:
    void rebuild();
    InvoiceController* m_c = nullptr;
    QVBoxLayout* m_layout = nullptr;
};

// The side dialog "Design Settings" around the view: "Save" closes it and starts the editor's save.
void openDesignSettings(InvoiceController* c);

}  // namespace kemora::invoice_studio
