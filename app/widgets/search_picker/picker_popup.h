// The options list of a search picker: a panel laid over the picker's window under the field,
// never focusable, so the keyboard stays in the field while the arrows move its highlight. Its list
// reads the picker's options through a model, so the rows shown are always the options: the picker
// changes them only between `beginOptionsChange()` and `endOptionsChange()` (one reset notice). The
// list measures and draws only the rows on screen, so a large answer costs what it shows.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QRect>
#include <utility>
#include <vector>

class QAbstractItemView;
class QTimer;

namespace kemora {

class PickerCore;
class PickerOptionsModel;

class PickerPopup : public QFrame {
    Q_OBJECT
public:
    // The rest before each piece of a staged showing or of the preparation, taken once what the
    // last piece posted is done: the loop idles between pieces instead of running them back to back
    // as one long stretch of work.
    static constexpr int kRestMs = 1;

    explicit PickerPopup(PickerCore* picker);
    ~PickerPopup() override;

    // Does the next piece of what the panel's first showing would do (its place under the window,
    // its style, its shadow), so that showing it is a short turn: true while pieces remain.
    bool prepareStep();
    // Places the panel under the field and shows it over the picker's current options.
    void showRows(int highlight);
    // The same, a piece at a time with the loop left idle between pieces: the panel placed and laid
    // out while hidden with its rows shaped, the rows on screen and the scroll bar drawn ahead, then
    // shown, so that no stretch of the window's work holds the whole first paint.
    void showRowsWhenReady(int highlight);
    // A staged showing not yet done is dropped (the panel is closed, or shown at once).
    void cancelShowing();
    void setHighlight(int index);
    // Around every change of the picker's options: the list drops its rows and reads them afresh.
    void beginOptionsChange();
    void endOptionsChange();
    QAbstractItemView* list() const { return m_list; }
    // The rectangle of row `index` in the popup's coordinates (tests click it).
    QRect rowRect(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    bool stageStep();
    // A staged showing from its first piece, nothing drawn ahead kept.
    void restartStaging();
    void forgetDrawnAhead();
    void layOutHidden();
    // The shadow placed under the panel and shown.
    void showShadow();
    // The panel's geometry under the field in its window, at that height.
    QRect placement(int height) const;
    PickerCore* m_picker;
    int m_prepared = 0;               // the pieces of prepareStep done
    QPointer<QWidget> m_shadow;       // its shadow: a sibling under it, drawn from one blurred picture
    bool m_shadowAfterPaint = false;  // the shadow is shown once the panel has painted
    PickerOptionsModel* m_model;
    QAbstractItemView* m_list;
    QTimer* m_stage = nullptr;  // the next piece of a staged showing
    int m_stageStep = 0;
    int m_stageHighlight = 0;
    bool m_barDrawnAhead = false;
    int m_stageDrawn = 0;                            // the rows drawn ahead so far
    std::vector<std::pair<int, QRect>> m_stageRows;  // the rows to draw ahead and their places
};

}  // namespace kemora
