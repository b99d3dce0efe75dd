// The one search picker of the program, untyped: a decorated text field bound to the screen's
// TextController and FocusNode, a pop-up list under it that never takes the keyboard, the 300 ms
// debounce of server searches with numbered requests, the local filter rules, and the choice by
// Enter or click. `SearchPicker<T>` (search_picker.h) puts a record type on top of it.
#pragma once

#include "app/widgets/form_fields.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTimer;

namespace kemora {

class PickerPopup;

// One option row: title, subtitle and trailing text (each may be empty).
struct PickerRow {
    QString title;
    QString subtitle;
    QString trailing;
    bool elideTitle = true;  // false: the title wraps on two lines instead of ending in "…"
};

enum class FocusAfter { moves, movesWhenGiven, stays };
enum class PopupWidth { field, standard, fixed, windowFraction };
// The field's frame: the shared decoration; the small-screen ones with a floating label (outlined
// with radius 10; or filled white with no outline until focused); or no frame but a focus outline.
enum class FieldStyle { standard, mobile, filledMobile, focusOutline };

// How a picker looks and where the focus goes after a choice.
struct PickerLook {
    QString hintText;
    FieldStyle style = FieldStyle::standard;
    QString labelText;  // the floating label of the small-screen styles
    std::optional<QColor> fillColor;
    std::optional<double> radius;
    std::optional<bool> borderEnabled;  // only false counts
    std::optional<double> verticalPadding;
    double textSize = 13;
    bool alignLeft = false;  // default: the typed text is centred
    bool autofocus = false;
    bool readOnly = false;
    bool required = false;  // an empty text fails "This field can't be empty"
    PopupWidth popupWidth = PopupWidth::field;
    double popupWidthValue = 0;  // pixels (fixed) or a fraction of the window (windowFraction)
    int maxPopupHeight = 400;
    bool checkRows = false;  // multi-choice rows: a check box, no highlight colour
    bool outlinedRows = true;
    FocusAfter focus = FocusAfter::movesWhenGiven;
    std::function<void()> onClear;  // given: a clear button at the end of the field
};

// Which records of a list in memory are offered for a text.
struct LocalRule {
    int emptyShows = 5;   // for an empty text: the first n; -1 all; 0 none
    int limit = 20;       // matches offered at most; -1 all
    bool filters = true;  // false: a typed text offers every record (the list is a search's answer)
};

// The records a picker reads from, owned by the screen.
struct PickerBinding {
    TextController* controller = nullptr;  // none: the picker keeps its own
    FocusNode* focusNode = nullptr;        // none: the picker keeps its own
    FocusNode* nextFocusNode = nullptr;
};

// The indexes of `count` records offered for `text` under `rule`: an empty text gives the rule's
// first records; otherwise the text, lower-cased and not trimmed, must be part of one of the
// record's match texts (lower-cased); matches keep their order up to the rule's limit.
QList<int> localMatches(int count, const std::function<QStringList(int)>& matchTexts, const QString& text,
                        const LocalRule& rule);

// A search answer whose records the typed layer knows how to read; null when no answer came.
using ErasedList = std::shared_ptr<const void>;
using ErasedFetch = std::function<QCoro::Task<std::optional<ErasedList>>(QString text)>;

class PickerCore : public FormFieldBase {
    Q_OBJECT
public:
    ~PickerCore() override;

    QLineEdit* lineEdit() const { return m_edit; }
    DecoratedBox* box() const { return m_box; }
    TextController* controller() const { return m_controller; }
    FocusNode* focusNode() const { return m_focus; }
    QString text() const;
    const PickerLook& look() const { return m_look; }

    bool isLoading() const { return m_loading; }
    bool isPopupOpen() const;
    PickerPopup* popup() const;
    int highlighted() const { return m_highlight; }
    // What the pop-up shows now (also when closed: the options of the current text).
    int optionCount() const;
    virtual PickerRow rowAt(int index) const = 0;
    // Multi-choice: the selection holds option `index`.
    virtual bool chosenAt(int) const { return false; }
    // Chooses option `index` as a click would.
    void choose(int index);
    // The records behind a local picker changed: recompute what the pop-up offers (the text stays).
    void refreshOptions();
    // Requests sent so far (tests read the numbering).
    quint64 requestNumber() const { return m_generation; }

protected:
    PickerCore(PickerLook look, PickerBinding binding, QWidget* parent);
    // Called by the typed layer once it is set up.
    void setFetch(ErasedFetch fetch, bool hideWhileLoading);

    virtual int shownCount() const = 0;
    virtual QString displayAt(int index) const = 0;
    // Hands the chosen record on; true when the picker keeps choosing (multi-choice).
    virtual bool deliver(int index) = 0;
    // Local pickers: recompute the offered records for `text`.
    virtual void filterLocal(const QString&) {}
    // Server pickers: take an answer (null clears the options).
    virtual void takeAnswer(const ErasedList& answer) = 0;

    QString validationError() const override;
    void showErrorState(bool error) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userEdited(const QString& text);
    void searchNow();
    void dropOptions();
    // Every change of the options runs here, so the pop-up's rows change with them in one notice.
    void changeOptions(const std::function<void()>& change);
    QCoro::Task<> runSearch(QString text, quint64 number);
    // `staged`: a panel not shown yet is shown once made ready (PickerPopup::showRowsWhenReady).
    void refreshPopup(bool staged = false);
    void preparePopup();
    void closePopup();
    void moveHighlight(int delta);
    void updateFloatingLabel();
    bool isServer() const { return static_cast<bool>(m_fetch); }

    PickerLook m_look;
    std::unique_ptr<TextController> m_ownText;
    std::unique_ptr<FocusNode> m_ownFocus;
    TextController* m_controller;
    FocusNode* m_focus;
    FocusNode* m_next;
    QLineEdit* m_edit;
    QLabel* m_label = nullptr;  // the floating label of the small-screen styles
    DecoratedBox* m_box;
    QPointer<PickerPopup> m_popup;
    QTimer* m_debounce;
    QTimer* m_prepare;  // the next piece of the panel's preparation
    ErasedFetch m_fetch;
    bool m_hideWhileLoading = true;
    bool m_loading = false;
    bool m_choosing = false;
    QString m_typed;           // the text of the pending search
    quint64 m_generation = 0;  // the number of the latest request
    int m_highlight = -1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<QObject> m_requestOwner;  // its end aborts the pending request

    friend class PickerPopup;
};

}  // namespace kemora
