/*
 * Keeps one content widget at a time in a layout of its own inside the page's column. Each show
 * call retires the old content before adding the new, and needs the layout that place creates.
 */
#include "app/widgets/swap_body.h"

#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"
#include "app/widgets/scrolling_column.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kemora {

void SwapBody::place(QBoxLayout* column) {
    m_host = new QVBoxLayout;
    column->addLayout(m_host, 1);
}

void SwapBody::retire() {
    retireFromLayout(m_host, m_content);
}

void SwapBody::showLoading() {
    retire();
    m_content = new CustomLoading;
    m_host->addWidget(m_content, 1, Qt::AlignCenter);
}

void SwapBody::showWidget(QWidget* content) {
    retire();
    m_content = content;
    m_host->addWidget(content, 1);
}

void SwapBody::clear() {
    retire();
    // The retired widget lives on until the event loop deletes it, so content() would still return
    // it without this reset.
    m_content = nullptr;
}

QVBoxLayout* SwapBody::showColumn(int spacing) {
    retire();
    const ScrollingColumn pane = scrollingColumn();
    auto* scroll = pane.scroll;
    auto* column = pane.column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    m_content = scroll;
    m_host->addWidget(scroll, 1);
    return column;
}

}  // namespace kemora
