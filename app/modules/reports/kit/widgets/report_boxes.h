// The drawn pieces of the profit reports' bill tables and cards: a box outlined by painting (rounded
// all round, or a line at its right or bottom edge) and a text that opens something when clicked.
// Painted rather than styled, so a page of many bills builds quickly. Also the pages' frame both
// reports share: the title row, the pager, the small bill card's head and the loading swap.
#pragma once

#include "app/widgets/form_fields.h"
#include "app/widgets/scroll_end_button.h"
#include "app/widgets/swap_body.h"

#include <QList>
#include <QPointer>
#include <QRgb>
#include <QStringList>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;

namespace kemora {
class ScrollEndButton;
class SwapBody;
}  // namespace kemora

namespace kemora::reports_kit {

// The profit reports' figure colours: profits and sales green, costs and discounts orange.
inline constexpr QRgb kProfitGreen = 0xFF3BCF88;
inline constexpr QRgb kProfitOrange = 0xFFF6761A;

enum class Outline { rounded, rightEdge, bottomEdge, none };

class OutlineBox : public QWidget {
    Q_OBJECT
public:
    explicit OutlineBox(Outline outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Outline m_outline;
};

class LinkText : public CustomText {
    Q_OBJECT
public:
    LinkText(const QString& text, CustomTextOptions options, std::function<void()> open, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_open;
};

// The builders both profit reports lay their bills out with.
CustomText* reportText(const QString& text, CustomTextOptions options = {}, const char* name = nullptr);
// "Label:" at the left, the value at the right.
QWidget* labelledValue(const QString& label, const QString& value, const char* name,
                       CustomTextOptions valueStyle = {.size = 14, .weight = 500});
QWidget* roundedBox(const char* name);
// A cell of the bill table: a line at its right edge unless it is the last column.
QWidget* tableCell(QWidget* content, bool lastColumn);
// One item's lines in a column of the bill table, all of one height so the columns line up.
QWidget* itemLinesBox(const QList<QWidget*>& lines, bool last, const char* name, int height);
// A large window's bill row ("billRow"): cells side by side, the first the serial number at
// `snStretch`; the caller adds the rest to `cells`.
QWidget* billRow(int sn, int snStretch, QHBoxLayout** cells);
// What one item shows in the bill row's last two cells.
struct ItemAndMargin {
    QList<QWidget*> item;
    QList<QWidget*> margin;
};
// The bill row's item cell and margin cell (the last), each a box of `height` ("name") an item, so
// that an item's lines and its margin line up; `linesOf(i)` gives item i's.
void addItemCells(QHBoxLayout* cells, qsizetype count, const std::function<ItemAndMargin(qsizetype)>& linesOf,
                  const char* name, int height, int itemStretch, int marginStretch);
// A small card's rounded box of one item ("name"); the caller adds the item's lines to `lines`.
QWidget* itemCard(const char* name, QVBoxLayout** lines);
QWidget* tableHeader(const QStringList& titles, const QList<int>& stretch);
// The rounded bill table: the header, then each row under a dividing line.
QWidget* billTable(QWidget* header, const QList<QWidget*>& rows);
// A small card's head: the serial number in a badge, the invoice number and the date.
QLayout* cardHead(int sn, const QString& invoice, const QString& date);
// "← Prev Page", the page shown (counted from 1) and "Next Page →".
QWidget* pagerRow(int currentPage, std::function<void()> previous, std::function<void()> next);
// The pager row over a report controller's pages; the buttons do nothing once it is gone.
template <class Controller>
QWidget* controllerPager(Controller* controller) {
    QPointer<Controller> c(controller);
    return pagerRow(
        controller->currentPage(),
        [c] {
            if (c) c->prevPageHandler();
        },
        [c] {
            if (c) c->nextPageHandler();
        });
}
// A small window's bill card ("billCard"): its head, a dividing line and "Amount"; the caller adds
// the rest to `column`.
QWidget* billCard(int sn, const QString& invoice, const QString& date, QVBoxLayout** column);
QWidget* backButton();

// What a report's title row offers beside the title; none of them: no button.
struct ReportBarActions {
    std::function<void()> refresh;  // "refreshButton"
    std::function<void()> filter;   // "filterButton"
};
// The title row of a report page: the back button and the title ("pageTitle"); wide, the buttons after
// a stretch and a gap at the end; narrow, the mobile buttons right after the title.
QHBoxLayout* reportTitleBar(const QString& title, bool small, const ReportBarActions& actions = {});
// The loading card while `loading` holds, else what `fill` puts in the body; the scroll button follows
// the body's scroll area (none while loading).
void showReportBody(SwapBody& body, ScrollEndButton* scroll, bool loading, const std::function<void()>& fill);
// The body host under a report's bar, stretching in `outer`: its column, which the report fills anew on
// each notice.
QVBoxLayout* addReportBodyHost(QVBoxLayout* outer);
// Empties `body` for a new fill; while `loading` it shows the spinner (`loadingName`) instead and
// says so, and the fill waits.
bool restartReportBody(QVBoxLayout* body, bool loading, const QString& loadingName);
// A paged report's body placed in `column`, with its scroll-to-end button over `view` (set in `scroll`
// before the body is first shown): `show` puts the body up now, and again whenever the report loads,
// its `records` change or another page is shown.
template <class Report, class Records>
void placePagedBody(QVBoxLayout* column, SwapBody& body, ScrollEndButton*& scroll, QWidget* view, Report* report,
                    Records& records, const std::function<void()>& show) {
    body.place(column);
    scroll = new ScrollEndButton(report->isScrolledToEnd, report, view);
    report->isLoading.subscribe(view, show);
    records.subscribe(view, show);
    report->currentPage.subscribe(view, show);
    show();
}

}  // namespace kemora::reports_kit
