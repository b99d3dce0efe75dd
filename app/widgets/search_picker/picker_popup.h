// The options list of a search picker: a panel laid over the picker's window under the field,
// never focusable, so the keyboard stays in the field while the arrows move its highlight.
#pragma once

#include <QFrame>

class QListView;

namespace kemora {

class PickerCore;

class PickerPopup : public QFrame {
    Q_OBJECT
public:
    explicit PickerPopup(PickerCore* picker);

    // Rebuilds the rows from the picker's options, places the panel and shows it.
    void showRows(int highlight);
    void setHighlight(int index);
    QListView* list() const { return m_list; }
    // The rectangle of row `index` in the popup's coordinates (tests click it).
    QRect rowRect(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    PickerCore* m_picker;
    QListView* m_list;
};

}  // namespace kemora
