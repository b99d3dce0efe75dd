#include "app/widgets/search_picker/picker_core.h"

#include "app/data/api/base_api.h"
#include "app/helpers/theme_helper.h"
#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/widgets/search_picker/picker_popup.h"
#include "app/widgets/session_helpers.h"
#include "app/widgets/text_binding.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kemora {

namespace {
constexpr int kDebounceMs = 300;

// Dense, radius 10: a faint outline turning primary when focused; or a white fill in the light
// theme with an outline only while focused. The focus-outline style is the latter, unfilled, radius 5.
InputDecoration ownDecoration(FieldStyle style) {
    const bool light = getThemeStatus();
    const bool filled = style != FieldStyle::mobile;
    InputDecoration d;
    OutlineSet& o = d.outlines;
    const QColor faint = light ? QColor::fromRgba(palette::kFaintOutline) : QColor(Qt::gray);
    o.fill = style == FieldStyle::filledMobile && light ? QColor(Qt::white) : QColor(Qt::transparent);
    o.hoverFill = o.fill;
    o.enabled = o.disabled = o.general = filled ? QColor(Qt::transparent) : faint;
    o.focused = ThemeHelper::primaryColor();
    const double radius = style == FieldStyle::focusOutline ? 5 : 10;
    o.enabledRadius = o.focusedRadius = o.disabledRadius = o.generalRadius = o.errorRadius = radius;
    d.options.contentPadding = d.options.verticalPadding = 8;
    return d;
}
}  // namespace

QList<int> localMatches(int count, const std::function<QStringList(int)>& matchTexts, const QString& text,
                        const LocalRule& rule) {
    QList<int> out;
    if (text.isEmpty() || !rule.filters) {
        const int n = text.isEmpty() ? (rule.emptyShows < 0 ? count : qMin(count, rule.emptyShows))
                                     : (rule.limit < 0 ? count : qMin(count, rule.limit));
        for (int i = 0; i < n; ++i) out.append(i);
        return out;
    }
    const QString needle = text.toLower();
    for (int i = 0; i < count; ++i) {
        if (rule.limit >= 0 && out.size() >= rule.limit) break;
        const QStringList fields = matchTexts(i);
        for (const QString& f : fields) {
            if (!f.isEmpty() && f.toLower().contains(needle)) {
                out.append(i);
                break;
            }
        }
    }
    return out;
}

PickerCore::PickerCore(PickerLook look, PickerBinding binding, QWidget* parent)
    : FormFieldBase(parent), m_look(std::move(look)), m_requestOwner(std::make_unique<QObject>()) {
    if (!binding.controller) m_ownText = std::make_unique<TextController>();
    if (!binding.focusNode) m_ownFocus = std::make_unique<FocusNode>();
    m_controller = binding.controller ? binding.controller : m_ownText.get();
    m_focus = binding.focusNode ? binding.focusNode : m_ownFocus.get();
    m_next = binding.nextFocusNode;
    // Ready before the field can take the focus, which starts the panel's preparation. Its pieces
    // rest as the showing's do: a zero timeout lets what is posted (the typing's repaint) be done,
    // then a rest leaves the loop idle before the piece, else the pieces ran right behind the keys.
    m_prepare = new QTimer(this);
    m_prepare->setObjectName(QStringLiteral("panelPreparing"));
    m_prepare->setSingleShot(true);
    m_prepare->setTimerType(Qt::PreciseTimer);
    connect(m_prepare, &QTimer::timeout, this, [this] {
        if (m_prepare->interval() == 0)
            m_prepare->start(PickerPopup::kRestMs);
        else if (m_popup && m_popup->prepareStep())
            preparePopup();
    });

    m_box = new DecoratedBox(this);
    m_box->setObjectName(QStringLiteral("pickerBox"));
    m_edit = new QLineEdit(m_box);
    m_edit->setObjectName(QStringLiteral("pickerEdit"));
    m_edit->setFrame(false);
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, inkColor());
    // The placeholder is the theme's (the application palette's), readable on both grounds; set
    // with the text, else it would be the text's colour at half.
    pal.setColor(QPalette::PlaceholderText, QGuiApplication::palette().color(QPalette::PlaceholderText));
    m_edit->setPalette(pal);
    m_edit->setFont(appFont(m_look.textSize));
    m_edit->setAlignment((m_look.alignLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    m_edit->setReadOnly(m_look.readOnly);
    m_edit->setPlaceholderText(m_look.hintText);
    m_edit->installEventFilter(this);

    InputDecorationOptions o;
    o.borderEnabled = m_look.borderEnabled;
    o.fillColor = m_look.fillColor.value_or(Qt::transparent);
    o.radius = m_look.radius.value_or(5);
    if (m_look.verticalPadding) o.verticalPadding = *m_look.verticalPadding;
    if (m_look.onClear) {
        auto* clear = new QToolButton(m_box);
        clear->setObjectName(QStringLiteral("pickerClear"));
        clear->setFocusPolicy(Qt::NoFocus);
        clear->setAutoRaise(true);
        clear->setFixedSize(20, 20);
        clear->setIcon(makeIcon(IconKind::close, withOpacity(inkColor(), 0.5), 15));
        // The button only reports: the screen decides what becomes of the text.
        connect(clear, &QToolButton::clicked, this, [this] {
            if (m_look.onClear) m_look.onClear();
        });
        o.suffixWidget = clear;
    }
    if (m_look.style == FieldStyle::standard) {
        m_box->setDecoration(CommonInputDecoration::standardInputDecoration(m_look.hintText, o));
        m_box->setContent(m_edit, m_edit);
    } else if (m_look.style == FieldStyle::focusOutline) {
        m_box->setDecoration(ownDecoration(m_look.style));
        m_box->setContent(m_edit, m_edit);
    } else {
        m_box->setDecoration(ownDecoration(m_look.style));
        // The label rests where the hint would and rises above the text once focused or filled.
        auto* stack = new QWidget(m_box);
        auto* column = new QVBoxLayout(stack);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_label = new QLabel(m_look.labelText, stack);
        m_label->setObjectName(QStringLiteral("floatingLabel"));
        m_label->setFont(appFont(11));
        column->addWidget(m_label);
        column->addWidget(m_edit);
        m_box->setContent(stack, m_edit);
        m_controller->text.subscribe(this, [this] { updateFloatingLabel(); });
        updateFloatingLabel();
    }
    setBody(m_box);

    bindLineEdit(m_edit, m_controller, m_focus);
    // Only what the user types searches; text set by the program (a form filled for editing, a
    // choice) never does.
    connect(m_edit, &QLineEdit::textEdited, this, &PickerCore::userEdited);
    m_controller->text.subscribe(this, [this] {
        if (m_edit->hasFocus() && !isServer() && !m_choosing) refreshPopup();
        recheckShownError();
    });

    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    connect(m_debounce, &QTimer::timeout, this, &PickerCore::searchNow);

    m_popup = new PickerPopup(this);
    if (m_look.autofocus) QTimer::singleShot(0, this, [this] { m_focus->requestFocus(); });
}

PickerCore::~PickerCore() {
    // The pending answer must find nothing to touch; ending the owner aborts its request.
    *m_alive = false;
    m_debounce->stop();
    m_requestOwner.reset();
    delete m_popup;
}

QString PickerCore::text() const {
    return m_edit->text();
}
PickerPopup* PickerCore::popup() const {
    return m_popup.data();
}
bool PickerCore::isPopupOpen() const {
    return m_popup && m_popup->isVisible();
}
int PickerCore::optionCount() const {
    return shownCount();
}

void PickerCore::setFetch(ErasedFetch fetch, bool hideWhileLoading) {
    m_fetch = std::move(fetch);
    m_hideWhileLoading = hideWhileLoading;
}

QString PickerCore::validationError() const {
    return m_look.required && m_edit->text().isEmpty() ? emptyFieldText() : QString();
}

void PickerCore::showErrorState(bool error) {
    m_box->setError(error);
}

void PickerCore::userEdited(const QString& text) {
    if (m_look.readOnly) return;
    if (!isServer()) {
        refreshPopup();
        return;
    }
    m_typed = text;
    m_debounce->start(timing::scaled(kDebounceMs));
    m_loading = true;
    m_box->setLoading(true);
    refreshPopup();
}

// Empties the options; an answer still on its way is no longer wanted.
void PickerCore::dropOptions() {
    ++m_generation;
    changeOptions([this] { takeAnswer(nullptr); });
    m_loading = false;
    m_box->setLoading(false);
}

void PickerCore::searchNow() {
    if (m_typed.isEmpty()) {
        // An empty text asks nothing.
        dropOptions();
        refreshPopup();
        return;
    }
    runSearch(m_typed, ++m_generation);
}

QCoro::Task<> PickerCore::runSearch(QString text, quint64 number) {
    const std::shared_ptr<bool> alive = m_alive;
    std::optional<ErasedList> answer;
    {
        // The request starts before the first suspension, inside the scope.
        ApiRequestScope scope(m_requestOwner.get());
        auto pending = m_fetch(text);
        answer = co_await std::move(pending);
    }
    // A field that is gone, or a newer request, leaves this answer unread.
    if (!*alive || number != m_generation) co_return;
    if (!m_debounce->isActive()) {
        m_loading = false;
        m_box->setLoading(false);
    }
    if (answer) changeOptions([&] { takeAnswer(*answer); });
    // A panel that shows for this answer is made ready over a few turns first (its first paint is
    // the costliest turn of a search otherwise).
    refreshPopup(true);
}

void PickerCore::refreshPopup(bool staged) {
    const QString current = m_edit->text();
    const bool focused = m_edit->hasFocus();
    if (!isServer()) changeOptions([&] { filterLocal(current); });
    const bool hidden = m_look.readOnly || !focused || (isServer() && current.isEmpty()) ||
                        (isServer() && m_loading && m_hideWhileLoading);
    if (hidden || shownCount() == 0) {
        closePopup();
        return;
    }
    m_highlight = m_look.checkRows ? qBound(0, m_highlight, shownCount() - 1) : 0;
    if (!m_popup) return;
    if (staged && !m_popup->isVisible())
        m_popup->showRowsWhenReady(m_highlight);
    else
        m_popup->showRows(m_highlight);
}

void PickerCore::changeOptions(const std::function<void()>& change) {
    if (m_popup) m_popup->beginOptionsChange();
    change();
    if (m_popup) m_popup->endOptionsChange();
}

void PickerCore::refreshOptions() {
    if (!isServer() && !m_choosing) refreshPopup();
}

void PickerCore::updateFloatingLabel() {
    if (!m_label) return;
    const bool floated = m_edit->hasFocus() || !m_edit->text().isEmpty();
    m_label->setVisible(floated && !m_look.labelText.isEmpty());
    m_edit->setPlaceholderText(floated ? m_look.hintText : m_look.labelText);
}

// One piece a turn, so the window keeps painting while the panel is made ready. The pieces are
// paced by a timer, not posted one after another: the loop runs every posted event before its
// timers, so a chain of posted pieces could run two or three back to back ahead of a due timer
// (a spinner's frame, an animation), holding the window for all of them at once; and each rests
// first (see the timer), since zero timeouts too run back to back without the loop idling.
void PickerCore::preparePopup() {
    if (!m_prepare->isActive()) m_prepare->start(0);
}

void PickerCore::closePopup() {
    if (m_popup) {
        m_popup->cancelShowing();
        m_popup->hide();
    }
    m_highlight = -1;
}

void PickerCore::moveHighlight(int delta) {
    const int n = shownCount();
    if (n == 0 || !isPopupOpen()) return;
    m_highlight = qBound(0, m_highlight + delta, n - 1);
    if (m_popup) m_popup->setHighlight(m_highlight);
}

void PickerCore::choose(int index) {
    if (index < 0 || index >= shownCount()) return;
    const QString display = displayAt(index);
    // The display text first, as the screen expects it when its callback runs; set by program, so
    // no search starts.
    m_debounce->stop();
    bool keepsChoosing = false;
    {
        // The options must stay as they are until the record is handed on.
        QScopedValueRollback<bool> choosing(m_choosing, true);
        m_controller->setText(display);
        keepsChoosing = deliver(index);
    }
    if (keepsChoosing) {
        m_controller->clear();
        if (isServer()) {
            dropOptions();
        }
        refreshPopup();
        return;
    }
    closePopup();
    const bool move = m_look.focus == FocusAfter::moves || (m_look.focus == FocusAfter::movesWhenGiven && m_next);
    if (move && m_next) {
        m_focus->unfocus();
        m_next->requestFocus();
    }
    if (isServer()) {
        dropOptions();
    }
}

bool PickerCore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        switch (event->type()) {
            case QEvent::FocusIn:
                updateFloatingLabel();
                // A server picker's panel first shows when an answer comes; it is made ready meanwhile.
                if (isServer()) preparePopup();
                if (!isServer()) QTimer::singleShot(0, this, [this] { refreshPopup(); });
                break;
            case QEvent::FocusOut: {
                updateFloatingLabel();
                auto* fe = static_cast<QFocusEvent*>(event);
                if (fe->reason() != Qt::PopupFocusReason) closePopup();
                break;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                switch (key->key()) {
                    case Qt::Key_Down:
                        moveHighlight(1);
                        return isPopupOpen();
                    case Qt::Key_Up:
                        moveHighlight(-1);
                        return isPopupOpen();
                    case Qt::Key_Escape:
                        if (isPopupOpen()) {
                            closePopup();
                            return true;
                        }
                        break;
                    case Qt::Key_Return:
                    case Qt::Key_Enter:
                        if (isPopupOpen() && m_highlight >= 0) {
                            choose(m_highlight);
                            return true;
                        }
                        return true;  // no pop-up: Enter does nothing
                    default:
                        break;
                }
                break;
            }
            default:
                break;
        }
    }
    return FormFieldBase::eventFilter(watched, event);
}

}  // namespace kemora
