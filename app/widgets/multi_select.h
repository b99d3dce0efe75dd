// Tick-list dialogs: rows with a check box each over a caller's observable list of MultiSelectItem
// (key the shown name, value the record id). A tick changes the list at once, so whoever observes it
// sees the change while the dialog is open; "Cancel" and "Submit" only close the dialog.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/media_model.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <QWidget>
#include <functional>

class QCheckBox;

namespace kemora {

// One offered record: the name shown and the id a tick stands for.
struct TickChoice {
    QString key;
    QString value;
};

// Ticked when the list holds an item with the record's id.
bool isTicked(const QList<MultiSelectItem>& list, const QString& value);
// Ticked: every item with that id goes; else one item (name, id) is appended.
void toggleTick(RxList<MultiSelectItem>* list, const TickChoice& choice);

// A check-box row that redraws whenever the list changes.
class TickRow : public QWidget {
    Q_OBJECT
public:
    TickRow(TickChoice choice, RxList<MultiSelectItem>* list, bool divider, QWidget* parent = nullptr);
    QCheckBox* checkBox() const { return m_box; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void tap();
    QCheckBox* m_box;
    RxList<MultiSelectItem>* m_list;
    TickChoice m_choice;
};

// The dialogs' body: the rows in a scrolling column, "Cancel" (a third) and "Submit" (two thirds)
// side by side under them; both close the current dialog.
class MultiSelect : public QWidget {
    Q_OBJECT
public:
    explicit MultiSelect(QList<QWidget*> rows, QWidget* parent = nullptr);
};

// How a tick dialog sits on a window that is not small (a small one always gets 90 % × 70 %,
// rounded, closed only by its buttons).
enum class TickDialogFrame {
    contentWide,  // as wide as its rows, half the window high, closed only by its buttons
    inset,        // 20 % of the width from the sides and 100 from top and bottom
};
struct TickDialogSpec {
    QList<TickChoice> choices;
    bool dividers = false;
    TickDialogFrame frame = TickDialogFrame::contentWide;
    bool closesOnOutsideClick = false;  // large windows only
};
// Opens the dialog; the returned task ends with the value it closed with (none from its buttons).
QCoro::Task<QVariant> openTickDialog(TickDialogSpec spec, RxList<MultiSelectItem>* list);

using TickDialogClosed = std::function<void(const QVariant&)>;

// The given accounts.
QCoro::Task<> showMultiAccountFilter(RxList<MultiSelectItem>* list, QList<AccountModel> accounts,
                                     TickDialogClosed onClose = {});

}  // namespace kemora
