// What the journal, payment and receipt voucher screens build alike: the title rows of the large and
// the small layouts, the small layout's lines card and its line tiles, the line sheet's note. Each
// form keeps its fields, its totals and what its lines do.
#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kemora::vouchers_kit {

// A tile of the small layouts: a tap anywhere but on its button runs `onTap`.
class TapTile : public QFrame {
public:
    explicit TapTile(std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
};

// A label in bold, named `name`.
QLabel* boldLabel(const QString& text, const QString& name = {});

// The large layout's row above the form: `back`, then `title` (named "voucherTitle").
QHBoxLayout* largeTitleRow(QWidget* back, const QString& title);
// The small layout's: `back`, then `title` centred.
QHBoxLayout* smallTitleRow(QWidget* back, const QString& title);

// The small layout's scrolling body (the scroll named `scrollName`): the caller fills `column` and then
// sets `body` into `scroll`.
struct SmallBody {
    QScrollArea* scroll;
    QWidget* body;
    QVBoxLayout* column;
};
SmallBody smallBody(const QString& scrollName = {});

// The small layout's entry card, named `name`, with its column of fields as its layout.
QFrame* entryCard(const QString& name);
// The entry card's "+" button ("addLineButton").
QPushButton* entryPlusButton();

// The head of a large layout's lines table ("<name>"): `columns`, then the buttons' column, with a
// share of `iconStretch`, under an icon ("linesHeadIcon") in place of a title.
QWidget* linesHeadWithIcon(const QString& name, const QList<std::pair<QString, int>>& columns, int iconStretch);

// The small layout's total under the body, in `styleSheet`, named "voucherTotal".
QLabel* smallTotal(const QString& styleSheet);
// The small layout's foot: `cancel` and `save`, side by side.
QHBoxLayout* smallButtons(QWidget* cancel, QWidget* save);

// The small layout's card of lines, named `name`: the "Perticulars" and "Amount" band over `tiles`.
QFrame* linesCard(const QString& name, QVBoxLayout* tiles);

// A line's tile, named `name`: the account (named `accountName`) in bold over the narration in grey,
// then `amount` and `remove`.
TapTile* lineTile(const QString& name, std::function<void()> onTap, const QString& account, const QString& accountName,
                  const QString& narration, QLabel* amount, QWidget* remove);

// The line sheet's note that what is changed is kept.
QLabel* autosaveNote();

}  // namespace kemora::vouchers_kit
