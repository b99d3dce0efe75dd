#include "app/platform/ui/navigator.h"

#include "app/platform/toasts.h"
#include "app/platform/ui/route_table.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSizePolicy>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace kemora {

namespace {

Navigator* g_instance = nullptr;
Navigator::LeaveQuestion g_leaveQuestion;

// The dynamic properties that carry what a dialog holds.
constexpr const char* kTypedFrom = "kemoraTypedFrom";  // a field's text when the user first reached it
constexpr const char* kTyped = "kemoraTyped";          // the user has typed into the field
constexpr const char* kHoldsData = "kemoraHoldsData";  // std::function<bool()>
constexpr const char* kNothingToLose = "kemoraNothingToLose";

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
            if (m_navigator && m_navigator->isDialogOnTop()) m_navigator->goBack();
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

// A search box narrows a list: what is typed there is no entry of the dialog's.
bool isSearchBox(const QWidget* w) {
    QString hint;
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        hint = line->placeholderText();
    else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        hint = plain->placeholderText();
    else if (auto* rich = qobject_cast<const QTextEdit*>(w))
        hint = rich->placeholderText();
    return hint.contains(QLatin1String("search"), Qt::CaseInsensitive) ||
           w->objectName().contains(QLatin1String("search"), Qt::CaseInsensitive);
}

// The field the user types into when `w` takes a key: a spin box's own editor stands for the box.
QWidget* textFieldOf(QWidget* w) {
    for (QWidget* at = w; at; at = at->parentWidget()) {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(at)) return spin->isReadOnly() ? nullptr : spin;
        if (at != w) break;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->isReadOnly() ? nullptr : w;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->isReadOnly() ? nullptr : w;
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return rich->isReadOnly() ? nullptr : w;
    // A text box takes its keys in its viewport.
    if (QWidget* parent = w ? w->parentWidget() : nullptr) {
        if (auto* plain = qobject_cast<QPlainTextEdit*>(parent); plain && plain->viewport() == w)
            return textFieldOf(parent);
        if (auto* rich = qobject_cast<QTextEdit*>(parent); rich && rich->viewport() == w) return textFieldOf(parent);
    }
    return nullptr;
}

QString textOf(const QWidget* w) {
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    return {};
}

DialogOverlay* overlayOf(QWidget* w) {
    for (QWidget* at = w; at; at = at->parentWidget())
        if (auto* overlay = dynamic_cast<DialogOverlay*>(at)) return overlay;
    return nullptr;
}

// What the dialog's fields hold that the user typed and the dialog's own say (a picked line).
bool holdsData(QWidget* overlay) {
    if (!overlay) return false;
    const QList<QWidget*> all = overlay->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->property(kNothingToLose).toBool()) return false;
    for (QWidget* w : all) {
        const QVariant from = w->property(kTypedFrom);
        if (from.isValid() && w->property(kTyped).toBool() && textOf(w) != from.toString()) return true;
        const QVariant say = w->property(kHoldsData);
        if (say.isValid())
            if (auto holds = say.value<std::function<bool()>>(); holds && holds()) return true;
    }
    return false;
}

// A dialog's own way out: its Cancel, Close or back control.
bool isOwnWayOut(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const QString text = QString(button->text()).remove(QLatin1Char('&')).trimmed();
        if (text == QLatin1String("Cancel") || text == QLatin1String("Close")) return true;
    }
    const QString name = w->objectName().toLower();
    static const QStringList kNames{QStringLiteral("cancel"), QStringLiteral("cancelbutton"),
                                    QStringLiteral("close"),  QStringLiteral("closebutton"),
                                    QStringLiteral("back"),   QStringLiteral("backbutton")};
    return kNames.contains(name) || name.endsWith(QLatin1String("cancel"));
}

// The dialog's shown Cancel, else its first other way out; null when it has none.
QWidget* ownWayOutOf(QWidget* overlay) {
    QWidget* other = nullptr;
    for (QWidget* w : overlay->findChildren<QWidget*>()) {
        if (!w->isVisible() || !isOwnWayOut(w)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w);
            button && QString(button->text()).remove(QLatin1Char('&')) == QLatin1String("Cancel"))
            return w;
        if (!other) other = w;
    }
    return other;
}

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

Navigator* Navigator::instance() {
    return g_instance;
}
void Navigator::setInstance(Navigator* navigator) {
    g_instance = navigator;
}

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

void Navigator::closeTopDialog() {
    if (Navigator* nav = instance(); nav && nav->isDialogOnTop()) nav->back();
}

bool Navigator::dismissTopDialog() {
    if (m_stack.isEmpty() || !m_stack.last().dialog || !m_stack.last().dismissible) return false;
    if (askBeforeDialogGoes()) return true;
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
    // A stacked layout is as wide as its widest page, shown or not: the pages below the top one give
    // up their size, so that the window shrinks to what the shown page needs (a small layout at 400 px).
    static const char* const kKeptPolicy = "kemoraKeptSizePolicy";
    for (qsizetype i = 0; i < m_stack.size(); ++i) {
        const Entry& e = m_stack.at(i);
        if (e.dialog || !e.widget) continue;
        const QVariant kept = e.widget->property(kKeptPolicy);
        if (i == topPage) {
            if (kept.isValid()) {
                e.widget->setSizePolicy(kept.value<QSizePolicy>());
                e.widget->setProperty(kKeptPolicy, QVariant());
            }
        } else if (!kept.isValid()) {
            e.widget->setProperty(kKeptPolicy, QVariant::fromValue(e.widget->sizePolicy()));
            e.widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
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
    if (m_stack.last().dialog)
        return m_stack.last().dismissible || m_stack.last().closeOnEscape || topDialogHoldsData();
    return pageCount() > 1;
}

bool Navigator::goBack() {
    if (m_stack.isEmpty()) return false;
    if (m_stack.last().dialog) return askBeforeDialogGoes() || escapeTopDialog();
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

void Navigator::setLeaveQuestion(LeaveQuestion question) {
    g_leaveQuestion = std::move(question);
}

void Navigator::setHoldsData(QWidget* widget, std::function<bool()> holds) {
    widget->setProperty(kHoldsData, QVariant::fromValue(std::move(holds)));
}

void Navigator::setNothingToLose(QWidget* widget) {
    widget->setProperty(kNothingToLose, true);
}

bool Navigator::topDialogHoldsData() const {
    return g_leaveQuestion && !m_leaving && !m_stack.isEmpty() && m_stack.last().dialog &&
           holdsData(m_stack.last().widget);
}

bool Navigator::askBeforeDialogGoes() {
    if (!topDialogHoldsData()) return false;
    const OwnerId id = m_stack.last().id;
    const QPointer<QWidget> overlay(m_stack.last().widget);
    QPointer<Navigator> self(this);
    g_leaveQuestion([self, id, overlay] {
        if (!self) return;
        // Agreed to: the dialog goes by its own Cancel when it has one (which also clears what the
        // dialog's controller holds), else it is removed as Escape removes it.
        if (QWidget* way = overlay ? ownWayOutOf(overlay) : nullptr) self->pressUnasked(way);
        if (!self) return;
        for (qsizetype i = self->m_stack.size() - 1; i >= 0; --i) {
            if (self->m_stack.at(i).id != id) continue;
            self->removeEntry(self->m_stack.takeAt(i), std::nullopt);
            self->showTop();
            Q_EMIT self->stackChanged();
            return;
        }
    });
    return true;
}

void Navigator::pressUnasked(QWidget* way) {
    const QPointer<QWidget> target(way);
    m_leaving = true;
    if (auto* button = qobject_cast<QAbstractButton*>(way)) {
        button->click();
    } else {
        const QPointF at(way->width() / 2.0, way->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, way->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(way, &press);
        if (target) {
            QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, {}, {});
            QCoreApplication::sendEvent(target, &release);
        }
    }
    m_leaving = false;
}

// The text a field held when the user first reached it, and a mark once a key of theirs lands in
// it: a field filled by a load is no typing.
void Navigator::watchTypedField(QWidget* target) {
    QWidget* field = textFieldOf(target);
    if (!field || isSearchBox(field) || !overlayOf(field)) return;
    // A secret (a passcode, a password) is typed again, never kept.
    if (auto* line = qobject_cast<QLineEdit*>(field); line && line->echoMode() != QLineEdit::Normal) return;
    if (!field->property(kTypedFrom).isValid()) {
        field->setProperty(kTypedFrom, textOf(field));
        if (auto* line = qobject_cast<QLineEdit*>(field))
            connect(line, &QLineEdit::textEdited, line, [line] { line->setProperty(kTyped, true); });
    }
}

// A press on a dialog's own way out (Cancel, Close, its back control) while it holds typed data asks
// first; "Yes" then presses it for the user, so the dialog leaves by its own code.
bool Navigator::interceptOwnWayOut(QObject* watched, QEvent* event) {
    bool pressed = false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        pressed = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
    }
    if (!pressed || m_leaving || !g_leaveQuestion || m_stack.isEmpty() || !m_stack.last().dialog) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* top = m_stack.last().widget;
    if (!widget || !top || !top->isAncestorOf(widget)) return false;
    QWidget* way = widget;
    while (way && way != top && !isOwnWayOut(way)) way = way->parentWidget();
    if (!way || way == top || !holdsData(top)) return false;
    QPointer<QWidget> target(way);
    QPointer<Navigator> self(this);
    g_leaveQuestion([self, target] {
        if (self && target) self->pressUnasked(target);
    });
    return true;
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && !m_stack.isEmpty() && m_stack.last().dialog) {
            watchTypedField(widget);
            if (event->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
                    if (QWidget* field = textFieldOf(widget)) field->setProperty(kTyped, true);
            }
        }
    }
    if (interceptOwnWayOut(watched, event)) return true;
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

int Navigator::depth() const {
    return static_cast<int>(m_stack.size());
}
QString Navigator::currentName() const {
    return m_stack.isEmpty() ? QString() : m_stack.last().name;
}
QVariant Navigator::currentArguments() const {
    return m_stack.isEmpty() ? QVariant() : m_stack.last().arguments;
}
QWidget* Navigator::currentWidget() const {
    return m_stack.isEmpty() ? nullptr : m_stack.last().widget.data();
}
bool Navigator::isDialogOnTop() const {
    return !m_stack.isEmpty() && m_stack.last().dialog;
}
OwnerId Navigator::topId() const {
    return m_stack.isEmpty() ? 0 : m_stack.last().id;
}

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
