// Deleting a widget from inside its own signal, or a child's, frees what Qt still reads on its way
// out of that signal (a QComboBox reads its own fields after `activated`). A view that rebuilds
// itself retires the old widget instead: out of sight at once, deleted back in the event loop.
#pragma once

#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora {

// Hides `widget` and deletes it later. Take it out of its layout first.
inline void retireWidget(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->deleteLater();
}

// Takes `old`, the content a holder shows, out of `layout` and retires it, before the holder builds
// its new content: so the old one is out of sight (and out of the focus) while the new one is made.
inline void retireFromLayout(QLayout* layout, QWidget* old) {
    if (!old) return;
    layout->removeWidget(old);
    retireWidget(old);
}

// Puts `next` in the scroll area in place of the content it showed, which is retired. Taking it
// out of the area hides it at once; its deletion waits for the event loop.
inline void swapScrollContent(QScrollArea* scroll, QWidget* next) {
    QWidget* old = scroll->takeWidget();
    scroll->setWidget(next);
    retireWidget(old);
}

// Empties `layout` of its own items, retiring the widgets among them: what a list of rows or cards
// writes before it fills itself again. A nested layout is deleted without being entered (those
// lists hold widgets and spacers only); retireLayoutContents enters them.
inline void retireLayoutRows(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        retireWidget(item->widget());
        delete item;
    }
}

// Empties `layout` of its own items as retireLayoutRows does, but its widgets stay shown (and keep
// the focus) until the event loop deletes them.
inline void deleteLayoutRowsLater(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
}

// Empties `layout` of its own items, deleting its widgets at once: only for a list rebuilt from a
// change of its data, never from inside one of its rows.
inline void deleteLayoutRowsNow(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Empties `layout` as deleteLayoutRowsLater does, its nested layouts too.
inline void deleteLayoutContentsLater(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        if (item->layout()) deleteLayoutContentsLater(item->layout());
        delete item;
    }
}

// Empties `layout`, its nested layouts too, retiring every widget it held.
inline void retireLayoutContents(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) retireWidget(item->widget());
        if (item->layout()) retireLayoutContents(item->layout());
        delete item;
    }
}

// Empties `layout` as retireLayoutContents does, its widgets also leaving their parent at once, so
// that look-ups by name find only the new content of a pane that redraws itself.
inline void retirePaneContent(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        if (item->layout()) retirePaneContent(item->layout());
        delete item;
    }
}

// Swaps the page shown in `body` for a fresh one (the old one retired) and returns the new page's
// column, without margins and with `spacing` between its rows: for a screen that rebuilds whole
// whenever its record or its loading changes.
inline QVBoxLayout* freshPage(QVBoxLayout* body, QPointer<QWidget>& content, int spacing) {
    if (QWidget* old = content) {
        body->removeWidget(old);
        retireWidget(old);
    }
    auto* page = new QWidget;
    content = page;
    body->addWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

}  // namespace kemora
