/*
 * Builds the shell that a document detail layout is redrawn in: margins, keys and focus policy are
 * set once, and every redraw then swaps the whole page. A redraw calls begin, fills the column it
 * returns and calls end; when begin returns nullptr the page is already complete.
 */
#include "app/modules/documents/kit/widgets/detail_frame.h"

#include "app/modules/documents/kit/widgets/detail_tables.h"
#include "app/platform/ui/navigator.h"
#include "app/widgets/placeholders.h"
#include "app/widgets/retire_widget.h"

#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora::documents_kit {

DetailFrame::DetailFrame(QWidget* layout, DetailLayoutOptions options)
    : m_layout(layout), m_options(std::move(options)) {
    m_layout->setObjectName(m_options.name);
    if (m_options.focusable || m_options.escapeGoesBack) m_layout->setFocusPolicy(Qt::StrongFocus);
    // The bar goes in an outer column without margins, so it spans the full width and stays in
    // place while the body's page is swapped.
    if (m_options.bottomBar) {
        auto* column = new QVBoxLayout(m_layout);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_body = new QVBoxLayout;
        column->addLayout(m_body, 1);
        column->addWidget(m_options.bottomBar);
    } else {
        m_body = new QVBoxLayout(m_layout);
    }
    if (m_options.large)
        m_body->setContentsMargins(16, 12, 16, 12);
    else
        m_body->setContentsMargins(12, 8, 12, 8);
    if (m_options.escapeGoesBack) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_layout);
        // The key fires only while the focus is on the layout or one of its children, which is why
        // the layout takes and keeps the focus.
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(escape, &QShortcut::activated, m_layout, [] { navigatorBack(); });
    }
    if (m_options.refreshKey) {
        auto* refresh = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), m_layout);
        refresh->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(refresh, &QShortcut::activated, m_layout, m_options.refreshKey);
    }
}

void DetailFrame::opened() {
    if (m_options.escapeGoesBack) m_layout->setFocus();
}

// Restores the focus only if this layout had it, so a rebuild does not pull it away from another
// widget.
void DetailFrame::keepFocus() {
    if (m_options.escapeGoesBack && m_hadFocus) m_layout->setFocus();
}

QVBoxLayout* DetailFrame::begin(QLayout* bar, bool loading, const QString& failure,
                                const std::function<void()>& fillBar) {
    // Must be read before freshPage replaces the page that may hold the focus.
    m_hadFocus = m_layout->hasFocus() || (m_content && m_content->isAncestorOf(m_layout->focusWidget()));
    m_column = freshPage(m_body, m_content, m_options.large ? 10 : 8);
    // Cleared so that end does nothing after a begin that returned nullptr.
    m_inner = nullptr;
    m_flow = nullptr;
    // Loading outranks an earlier failure: while a reload runs, the loading mark is shown instead
    // of the old message.
    if (!loading && !failure.isEmpty()) {
        m_column->addLayout(bar);
        m_column->addWidget(detailNotFound(failure), 1);
        if (m_options.bottomBar) m_options.bottomBar->hide();
        return nullptr;
    }
    if (fillBar) fillBar();
    m_column->addLayout(bar);
    if (loading) {
        m_column->addWidget(new CustomLoading, 1, Qt::AlignCenter);
        keepFocus();
        return nullptr;
    }
    if (m_options.bottomBar) m_options.bottomBar->show();
    m_inner = new QWidget;
    m_flow = new QVBoxLayout(m_inner);
    if (m_options.large) {
        m_flow->setContentsMargins(0, 0, 8, 0);
        m_flow->setSpacing(12);
    } else {
        m_flow->setContentsMargins(0, 0, 4, 0);
        m_flow->setSpacing(10);
    }
    return m_flow;
}

void DetailFrame::end() {
    if (!m_flow) return;
    m_flow->addStretch(1);
    m_column->addWidget(detailScroller(m_inner), 1);
    keepFocus();
}

}  // namespace kemora::documents_kit
