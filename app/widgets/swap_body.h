// The body of a page that is rebuilt whole when what it shows changes: the loading mark while
// loading, else a frameless scroll area around a column that the caller fills. The old content is
// retired (hidden now, deleted in the event loop), so a handler running inside it can finish.
#pragma once

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace kemora {

class SwapBody {
public:
    // Puts the body's slot into the page's column, stretched; call once before showing anything.
    void place(QBoxLayout* column);
    void showLoading();
    // Replaces the content with an empty scrolling column (no margins, `spacing` apart) and returns
    // the column for the caller to fill.
    QVBoxLayout* showColumn(int spacing);
    // Replaces the content with `content`, stretched over the slot.
    void showWidget(QWidget* content);
    // Retires the content and leaves the slot empty.
    void clear();
    QWidget* content() const { return m_content; }

private:
    void retire();
    QVBoxLayout* m_host = nullptr;
    QPointer<QWidget> m_content;
};

}  // namespace kemora
