// The frame every document detail layout draws in (the sale, the purchase, the expense purchase and
// the landed cost voucher, large and small): the body column inside the layout's margins, its keys,
// a rebuild on each change of what its controller shows, and the start and end of every rebuild
// (the page bar, the loading and "not found" states, the scrolled column the content goes in).
#pragma once

#include "app/platform/registry.h"
#include "app/platform/rx.h"

#include <QPointer>
#include <QString>
#include <functional>

class QLayout;
class QVBoxLayout;
class QWidget;

namespace kemora::documents_kit {

// The controller of a detail page, registered lazily on first use: the page and both of its
// layouts share the one.
template <class Controller>
Controller* detailController() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<Controller>();
    return r.find<Controller>();
}

struct DetailLayoutOptions {
    QString name;            // the layout's object name
    bool large = true;       // the wide layout's margins and spacing, else the small one's
    bool focusable = false;  // takes the keyboard focus
    // Escape goes back, and the layout holds the focus: it takes it as it opens and keeps it over
    // its rebuilds (implies `focusable`).
    bool escapeGoesBack = false;
    std::function<void()> refreshKey;  // what Alt+R does; no such key when empty
    // A bar kept under the body (the small sale layout's Share, Print and Edit): shown with a
    // record, hidden when there is none, left as it is while loading.
    QWidget* bottomBar = nullptr;
};

class DetailFrame {
public:
    // Sets `layout` up: its name, focus and keys, and the body column the pages go in (over the
    // bottom bar, when there is one).
    DetailFrame(QWidget* layout, DetailLayoutOptions options);

    QVBoxLayout* body() const { return m_body; }

    // Rebuilds on every change of the controller's loading mark, of `record` (the record shown)
    // and of the load failure, and of each of `more`; then once now.
    template <class Controller, class Record, class... More>
    void rebuildOn(Controller* c, const Rx<Record>& record, const std::function<void()>& rebuild, const More&... more) {
        c->isLoading.subscribe(m_layout, rebuild);
        record.subscribe(m_layout, rebuild);
        c->loadFailure.subscribe(m_layout, rebuild);
        (more.subscribe(m_layout, rebuild), ...);
        rebuild();
        opened();
    }

    // Starts a rebuild: a fresh page with `bar` on top. Without a record (`failure` once loaded) the
    // page says so; while loading it shows the loading mark; either way nullptr comes back.
    // Otherwise the column the content goes in. `fillBar` adds the bar's buttons, which act on a
    // record: they are left out when there is none.
    QVBoxLayout* begin(QLayout* bar, bool loading, const QString& failure, const std::function<void()>& fillBar = {});
    // Ends a rebuild: the content column, stretched at its end, scrolled under the bar.
    void end();

private:
    void opened();
    void keepFocus();

    QWidget* m_layout;
    DetailLayoutOptions m_options;
    QVBoxLayout* m_body;
    QPointer<QWidget> m_content;      // the page shown; swapped on each rebuild
    QVBoxLayout* m_column = nullptr;  // the page's column: bar, then content
    QWidget* m_inner = nullptr;       // what the scroll area carries
    QVBoxLayout* m_flow = nullptr;
    bool m_hadFocus = false;
};

}  // namespace kemora::documents_kit
