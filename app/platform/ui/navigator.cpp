#include "app/platform/ui/navigator.h"

#include "app/platform/toasts.h"
#include "app/platform/ui/route_table.h"

#include <QApplication>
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
        layout->setContentsMargins(options.margins.value_or(QMargins(16, 16, 16, bottomSheet ? 0 : 16)));
        if (options.alignment) {
            layout->addWidget(content, 1, options.alignment);
        } else {
            if (!bottomSheet) layout->addStretch();
            layout->addWidget(content, 0, bottomSheet ? Qt::AlignBottom | Qt::AlignHCenter : Qt::AlignCenter);
            if (!bottomSheet) layout->addStretch();
        }
        setGeometry(host->rect());
        host->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 96));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (!m_content->geometry().contains(event->position().toPoint()) && m_navigator) {
            m_navigator->dismissTopDialog();
            return;
        }
        QWidget::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            if (m_navigator) m_navigator->escapeTopDialog();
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
    QPointer<Navigator> m_navigator;
};

}  // namespace

Navigator::Navigator(QWidget* host, const RouteTable* table, QObject* parent)
    : QObject(parent), m_host(host), m_pages(new QStackedLayout(host)), m_table(table) {
    m_pages->setContentsMargins(0, 0, 0, 0);
    Registry::instance().setCurrentPageProvider([this] { return currentPageId(); });
    // The back gestures reach the navigator whatever page has the focus: key and mouse events that
    // no widget took travel up through the host to the window.
    host->installEventFilter(this);
    watchWindow();
    qApp->installEventFilter(this);
}

Navigator::~Navigator() {
    if (g_instance == this) g_instance = nullptr;
    if (m_window) m_window->removeEventFilter(this);
    while (!m_stack.isEmpty()) removeEntry(m_stack.takeLast(), std::nullopt);
    Registry::instance().setCurrentPageProvider(nullptr);
}

Navigator* Navigator::instance() { return g_instance; }
void Navigator::setInstance(Navigator* navigator) { g_instance = navigator; }

QCoro::Task<NavResult> Navigator::awaitChannel(std::shared_ptr<NavResultChannel> channel) {
    if (!channel) co_return std::nullopt;
    // The channel lives in this frame, so the signal cannot outlive its receiver.
    const NavResult result = co_await qCoro(channel.get(), &NavResultChannel::done);
    co_return result;
}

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
    const bool named = !page;
    if (named && !route) {
        snackbarV2(AlertType::error, QStringLiteral("Page not found: %1").arg(name));
        return nullptr;
    }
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
        overlay->setFocus();
    } else {
        added.widget = view;
        m_pages->addWidget(view);
    }
    showTop();
    Q_EMIT stackChanged();
    return added.result;
}

void Navigator::removeEntry(Entry entry, NavResult result) {
    if (entry.widget) {
        if (!entry.dialog) m_pages->removeWidget(entry.widget);
        entry.widget->hide();
        entry.widget->deleteLater();
    }
    Registry::instance().releaseOwner(entry.id);
    if (entry.result) Q_EMIT entry.result->done(std::move(result));
}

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
    if (!m_stack.last().dismissible && !m_stack.last().closeOnEscape) return false;
    removeEntry(m_stack.takeLast(), std::nullopt);
    showTop();
    Q_EMIT stackChanged();
    return true;
}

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

void Navigator::showTop() {
    qsizetype topPage = -1;
    for (qsizetype i = m_stack.size() - 1; i >= 0; --i) {
        if (!m_stack.at(i).dialog && m_stack.at(i).widget) {
            topPage = i;
            break;
        }
    }
    if (topPage >= 0) m_pages->setCurrentWidget(m_stack.at(topPage).widget);
    // A page beneath the top one keeps the layout of the width it was left at; its minimum size
    // must not hold the window (the stack counts every page), so only the shown page's counts.
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget* page = m_pages->widget(i);
        const bool shown = page == m_pages->currentWidget();
        const QVariant kept = page->property("kemoraPagePolicy");
        if (!shown && !kept.isValid()) {
            page->setProperty("kemoraPagePolicy", QVariant::fromValue(page->sizePolicy()));
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        } else if (shown && kept.isValid()) {
            page->setSizePolicy(kept.value<QSizePolicy>());
            page->setProperty("kemoraPagePolicy", QVariant());
        }
    }
    // A dialog stays on screen only while no page was opened above it: a page opened from a dialog
    // covers it until that page is closed.
    for (qsizetype i = 0; i < m_stack.size(); ++i) {
        const Entry& e = m_stack.at(i);
        if (e.dialog && e.widget) e.widget->setVisible(i > topPage);
    }
    for (qsizetype i = topPage + 1; i < m_stack.size(); ++i)
        if (m_stack.at(i).widget) m_stack.at(i).widget->raise();
    if (!m_stack.isEmpty() && m_stack.last().dialog && m_stack.last().widget) m_stack.last().widget->setFocus();
    watchWindow();
}

void Navigator::watchWindow() {
    QWidget* window = m_host->window();
    if (window == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    if (window != m_host) window->installEventFilter(this);
}

int Navigator::pageCount() const {
    int pages = 0;
    for (const Entry& e : m_stack)
        if (!e.dialog) ++pages;
    return pages;
}

bool Navigator::canGoBack() const {
    if (m_stack.isEmpty()) return false;
    if (m_stack.last().dialog) return m_stack.last().dismissible || m_stack.last().closeOnEscape;
    return pageCount() > 1;
}

bool Navigator::goBack() {
    if (m_stack.isEmpty()) return false;
    if (m_stack.last().dialog) return escapeTopDialog();
    // The first page has nothing to return to; leaving the program is the window's own question.
    if (pageCount() < 2) return false;
    if (QWidget* page = m_stack.last().widget) {
        const QVariant guard = page->property("kemoraBackGuard");
        if (guard.isValid()) {
            if (auto ask = guard.value<std::function<void()>>()) {
                ask();
                return true;
            }
        }
    }
    return back();
}

void Navigator::setBackGuard(QWidget* page, std::function<void()> ask) {
    page->setProperty("kemoraBackGuard", QVariant::fromValue(std::move(ask)));
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // Widgets take every mouse button (a text field takes the back button too), so the back
        // button is seen before any widget of this navigator's host gets it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::BackButton && widget && (widget == m_host || m_host->isAncestorOf(widget)) &&
            canGoBack()) {
            goBack();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched != m_host && watched != m_window) {
        // Alt+Left and the back key are never a field's own keys, but a list or table in focus takes
        // Alt+Left as a move: like the mouse's back button they are seen before the widget.
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool backKey = (key->key() == Qt::Key_Left && mods == Qt::AltModifier) || key->key() == Qt::Key_Back;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (backKey && widget && !widget->isWindow() && m_host->isAncestorOf(widget) && canGoBack()) {
            goBack();
            return true;
        }
        return false;
    }
    if (watched != m_host && watched != m_window) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool backKey = (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) ||
                             (key->key() == Qt::Key_Left && mods == Qt::AltModifier) || key->key() == Qt::Key_Back;
        if (backKey && canGoBack()) {
            goBack();
            return true;
        }
    }
    return false;
}

int Navigator::depth() const { return static_cast<int>(m_stack.size()); }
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

OwnerId Navigator::currentPageId() const {
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (!it->dialog) return it->id;
    return 0;
}

}  // namespace kemora
