// The page of "/invoice": the studios kit's preview pane on a page of its own.
#pragma once

class QWidget;

namespace kemora::invoice {

QWidget* invoicePage();

}  // namespace kemora::invoice
