// The page of "/purchases": the permission gate, then the shared purchase list screens over the
// purchase list (the grid from 768, else the cards with the page's totals). In the shell its refusal
// page has no back arrow; opened over the window (`topLevel`) it has one, so it can be left.
#pragma once

#include <QWidget>

namespace kemora::purchases {

class PurchasesView : public QWidget {
    Q_OBJECT
public:
    explicit PurchasesView(QWidget* parent = nullptr, bool topLevel = false);
};

}  // namespace kemora::purchases
