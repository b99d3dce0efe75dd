/*
 * Keeps pages and dialogs on one stack and shows the topmost page, with a dialog over it when one
 * is on top. Each opening goes through open(), which appends an entry, runs the bindings under the
 * entry's id, builds the view and returns a channel that awaitChannel turns into an awaitable
 * result. Each closing takes the entry off m_stack first and hands it to removeEntry, which drops
 * the widget, releases the controllers registered under that id and sends the result. showTop and
 * stackChanged follow, except when the navigator itself is destroyed.
 */
#include "app/routes/navigator.h"

#include "app/platform/toasts.h"
#include "app/routes/app_pages.h"

#include <QCoro/QCoroSignal>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora {

namespace {

// Not owned: MyApp sets it and clears it before destroying the navigator; the destructor clears it
// too if it still points to this one.
Navigator* g_instance = nullptr;

// Draws the scrim, centres (or bottom-anchors) the content, and routes Escape and clicks outside
// to the navigator, which closes the dialog only when it is dismissible.
class DialogOverlay : public QWidget {
public:
    DialogOverlay(QWidget* host, QWidget* content, const DialogOptions& options, Navigator* navigator)
        : QWidget(host), m_content(content), m_navigator(navigator) {
        setObjectName(QStringLiteral("dialogOverlay"));
        setFocusPolicy(Qt::StrongFocus);
        const bool bottomSheet = options.bottomSheet;
        auto* layout = new QVBoxLayout(this);
        // A bottom sheet has no bottom margin, so it touches the host's lower edge;
        // options.margins replaces all four sides, for sheets as well.
        layout->setContentsMargins(options.margins.value_or(QMargins(16, 16, 16, bottomSheet ? 0 : 16)));
        if (options.alignment) {
            layout->addWidget(content, 1, options.alignment);
        } else {
            if (!bottomSheet) layout->addStretch();
            layout->addWidget(content, 0, bottomSheet ? Qt::AlignBottom | Qt::AlignHCenter : Qt::AlignCenter);
            if (!bottomSheet) layout->addStretch();
        }
        // The overlay is a child of the host but not in its layout, so it takes the host's size
        // here and eventFilter repeats that on each resize.
        setGeometry(host->rect());
        host->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 96));
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Both are in the overlay's coordinates. A press that the content leaves unhandled arrives
        // here too; lying inside the content's rectangle, it does not close the dialog.
        if (!m_content->geometry().contains(event->position().toPoint()) && m_navigator) {
            m_navigator->dismissTopDialog();
            return;
        }
        QWidget::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            if (m_navigator) m_navigator->escapeTopDialog();
            // Accepted even when the dialog refuses to close, so Escape does not travel on to the
            // parent widgets.
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }

private:
    QWidget* m_content;
    // Guarded because removeEntry deletes overlays with deleteLater: they can outlive a destroyed
    // navigator until the event loop runs.
    QPointer<Navigator> m_navigator;
};

}  // namespace

Navigator::Navigator(QWidget* host, const RouteTable* table, QObject* parent)
    : QObject(parent), m_host(host), m_pages(new QStackedLayout(host)), m_table(table) {
    m_pages->setContentsMargins(0, 0, 0, 0);
    // The provider captures this, so the destructor has to take it back.
    Registry::instance().setCurrentPageProvider([this] { return currentPageId(); });
}

Navigator::~Navigator() {
    if (g_instance == this) g_instance = nullptr;
    while (!m_stack.isEmpty()) removeEntry(m_stack.takeLast(), std::nullopt);
    Registry::instance().setCurrentPageProvider(nullptr);
}

Navigator* Navigator::instance() { return g_instance; }
void Navigator::setInstance(Navigator* navigator) { g_instance = navigator; }

// A null channel means open() opened nothing; the task then ends at once with std::nullopt, the
// same answer a dismissed dialog gives.
QCoro::Task<NavResult> Navigator::awaitChannel(std::shared_ptr<NavResultChannel> channel) {
    if (!channel) co_return std::nullopt;
    // The channel lives in this frame, so the signal cannot outlive its receiver.
    const NavResult result = co_await qCoro(channel.get(), &NavResultChannel::done);
    co_return result;
}

// Not a coroutine itself: open() has finished before the task is returned, so the page is there
// even if the caller drops the task, as MyApp does with "/auth".
QCoro::Task<NavResult> Navigator::pushNamed(const QString& name, QVariant arguments) {
    const RouteEntry* route = m_table ? m_table->find(name) : nullptr;
    return awaitChannel(open(Mode::push, route, name, std::move(arguments), {}, {}, false, {}));
}

QCoro::Task<NavResult> Navigator::replaceNamed(const QString& name, QVariant arguments) {
    const RouteEntry* route = m_table ? m_table->find(name) : nullptr;
    return awaitChannel(open(Mode::replace, route, name, std::move(arguments), {}, {}, false, {}));
}

QCoro::Task<NavResult> Navigator::clearToNamed(const QString& name, QVariant arguments) {
    const RouteEntry* route = m_table ? m_table->find(name) : nullptr;
    return awaitChannel(open(Mode::clear, route, name, std::move(arguments), {}, {}, false, {}));
}

QCoro::Task<NavResult> Navigator::push(PageFactory page, QVariant arguments) {
    return awaitChannel(open(Mode::push, nullptr, QString(), std::move(arguments), page, {}, false, {}));
}

QCoro::Task<NavResult> Navigator::showDialog(PageFactory content, DialogOptions options) {
    return awaitChannel(open(Mode::push, nullptr, QString(), {}, content, options.binding, true, options));
}

std::shared_ptr<NavResultChannel> Navigator::open(Mode mode, const RouteEntry* route, const QString& name,
                                                  QVariant arguments, const PageFactory& page,
                                                  const std::function<void()>& binding, bool dialog,
                                                  const DialogOptions& options) {
    // An empty factory counts as a named opening, so push() with one ends in the not-found message
    // rather than in a call of an empty function.
    const bool named = !page;
    // Checked before anything is removed: replacing or clearing with an unknown name leaves the
    // stack as it was.
    if (named && !route) {
        snackbarV2(AlertType::error, QStringLiteral("Page not found: %1").arg(name));
        return nullptr;
    }
    // Only names are compared: with "/sales" on top, pushing "/sales" with other arguments opens
    // nothing. clearToNamed is exempt and builds the page anew. A dialog on top has an empty name,
    // so the page beneath it can be pushed a second time.
    if (named && mode != Mode::clear && !m_stack.isEmpty() && m_stack.last().name == name) return nullptr;

    // The entries being replaced go first, so their controllers are released before the new
    // page's binding registers fresh ones of the same types.
    if (mode == Mode::replace && !m_stack.isEmpty()) removeEntry(m_stack.takeLast(), std::nullopt);
    if (mode == Mode::clear)
        while (!m_stack.isEmpty()) removeEntry(m_stack.takeLast(), std::nullopt);

    Entry entry;
    entry.id = m_nextId++;
    entry.name = named ? name : QString();
    entry.arguments = std::move(arguments);
    entry.dialog = dialog;
    entry.dismissible = options.dismissible;
    entry.closeOnEscape = options.closeOnEscape;
    entry.result = std::make_shared<NavResultChannel>();
    // Pushed before the view exists: lookups made while the view is built see this entry.
    m_stack.append(entry);
    Entry& added = m_stack.last();

    {
        // Ties what the bindings register to this entry's id, the same id removeEntry passes to
        // releaseOwner. The bindings run before the view is built, so the view can look their
        // controllers up.
        Registry::BindingScope scope(entry.id);
        if (named && route->bind) route->bind();
        if (binding) binding();
    }
    QWidget* view = named ? route->page() : page();
    if (dialog) {
        auto* overlay = new DialogOverlay(m_host, view, options, this);
        added.widget = overlay;
        overlay->show();
        overlay->raise();
        // Key presses go to the focused widget; without this Escape would not reach the overlay
        // when it opens.
        overlay->setFocus();
    } else {
        added.widget = view;
        m_pages->addWidget(view);
    }
    showTop();
    Q_EMIT stackChanged();
    return added.result;
}

// The entry comes by value because it has already left m_stack. The widget is hidden now but
// deleted only from the event loop, so a page may close itself from its own button's handler. The
// result goes out last, after the controllers are released.
void Navigator::removeEntry(Entry entry, NavResult result) {
    if (entry.widget) {
        if (!entry.dialog) m_pages->removeWidget(entry.widget);
        entry.widget->hide();
        entry.widget->deleteLater();
    }
    Registry::instance().releaseOwner(entry.id);
    if (entry.result) Q_EMIT entry.result->done(std::move(result));
}

// Closes whatever is on top, even a dialog that is not dismissible, and even the last page. The
// result is wrapped, so an invalid QVariant still reaches the caller as a value, unlike the
// std::nullopt of a dismissal.
bool Navigator::back(QVariant result) {
    if (m_stack.isEmpty()) return false;
    removeEntry(m_stack.takeLast(), NavResult(std::move(result)));
    showTop();
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::dismissTopDialog() {
    if (m_stack.isEmpty() || !m_stack.last().dialog || !m_stack.last().dismissible) return false;
    removeEntry(m_stack.takeLast(), std::nullopt);
    showTop();
    Q_EMIT stackChanged();
    return true;
}

bool Navigator::escapeTopDialog() {
    if (m_stack.isEmpty() || !m_stack.last().dialog) return false;
    // Either flag is enough here, while a click outside needs dismissible. With dismissible false
    // and closeOnEscape true, Escape closes the dialog and a click does not.
    if (!m_stack.last().dismissible && !m_stack.last().closeOnEscape) return false;
    removeEntry(m_stack.takeLast(), std::nullopt);
    showTop();
    Q_EMIT stackChanged();
    return true;
}

// Can take an entry from the middle of the stack, so a page may close while others stay open above
// it.
bool Navigator::closeEntry(OwnerId id, QVariant result) {
    for (qsizetype i = m_stack.size() - 1; i >= 0; --i) {
        if (m_stack.at(i).id != id) continue;
        removeEntry(m_stack.takeAt(i), NavResult(std::move(result)));
        showTop();
        Q_EMIT stackChanged();
        return true;
    }
    return false;
}

// For a stack of page A, dialog D and page B, closing B makes A the current page again and then
// raises and focuses D over it.
void Navigator::showTop() {
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        if (!it->dialog && it->widget) {
            m_pages->setCurrentWidget(it->widget);
            break;
        }
    }
    if (!m_stack.isEmpty() && m_stack.last().dialog && m_stack.last().widget) {
        m_stack.last().widget->raise();
        m_stack.last().widget->setFocus();
    }
}

int Navigator::depth() const { return static_cast<int>(m_stack.size()); }
// Empty for an empty stack, and also when a dialog or a page pushed by factory is on top.
QString Navigator::currentName() const { return m_stack.isEmpty() ? QString() : m_stack.last().name; }
QVariant Navigator::currentArguments() const { return m_stack.isEmpty() ? QVariant() : m_stack.last().arguments; }
QWidget* Navigator::currentWidget() const { return m_stack.isEmpty() ? nullptr : m_stack.last().widget.data(); }
bool Navigator::isDialogOnTop() const { return !m_stack.isEmpty() && m_stack.last().dialog; }
OwnerId Navigator::topId() const { return m_stack.isEmpty() ? 0 : m_stack.last().id; }

QStringList Navigator::names() const {
    QStringList out;
    for (const Entry& e : m_stack) out << e.name;
    return out;
}

// Skips dialogs, unlike topId: with page 4 under dialog 5 this gives 4 and topId gives 5. The
// Registry asks for the current page through it.
OwnerId Navigator::currentPageId() const {
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (!it->dialog) return it->id;
    return 0;
}

}  // namespace kemora
