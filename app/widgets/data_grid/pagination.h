// Paging controls: the page window shared by every pager, the pager at the foot of server-paged
// lists (PaginationWidgetV2, pages counted from 0) and the paging control inside a lazily paged
// grid (LazyPagination, pages counted from 1).
#pragma once

#include "app/platform/grid/list_paging.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;

namespace kemora {

// One slot of the numbers row: a page button (index counted from 0) or the ellipsis.
struct PageSlot {
    enum Kind { number, ellipsis } kind = number;
    qint64 index = 0;
    bool operator==(const PageSlot&) const = default;
};

// Up to 6 pages: every page. Else: pages 0..2 when on the first page, the current page and its
// neighbours, the last three pages; of the rest, the page at totalPages / 2 rounded up shows the
// ellipsis. Only the slots shown are made, so the server's count of pages costs nothing however
// large; no pages (none, or a negative count) is an empty window.
QList<PageSlot> pageWindow(qint64 totalPages, qint64 pageNo);
// "1 2 3 ••• 18 19 20": the window as text (numbers counted from 1).
QString pageWindowText(qint64 totalPages, qint64 pageNo);

using PageChange = std::function<void(int pageNo, int limit)>;

// The figures of one reply, in 64 bits: the server's counts are taken as they come, never trusted to
// fit an int.
struct PaginationFigures {
    qint64 from = 0;
    qint64 to = 0;
    qint64 totalDocs = 0;
    qint64 pageNo = 0;  // counted from 0
    QString limit = QStringLiteral("25");
    qint64 totalPages = 0;

    // A negative count or page can come only from a faulty answer: such figures are refused.
    bool refused() const { return totalDocs < 0 || totalPages < 0 || pageNo < 0 || from < 0 || to < 0; }
};

// The pager under a server-paged grid (the newer look; PaginationWidget is the older). It keeps no state: the owner
// rebuilds it with the figures of each reply. Large layout from 768 wide windows, else the small one (only the current
// page's number between the arrows).
class PaginationWidgetV2 : public QWidget {
    Q_OBJECT
public:
    PaginationWidgetV2(PaginationFigures figures, PageChange onPageChange, bool isGridFooter = false,
                       QWidget* parent = nullptr);
    bool isOlderLook() const { return m_older; }

    const PaginationFigures& figures() const { return m_figures; }
    // The figures of the next reply, set in place: the count lines, the page-size choice and the
    // page buttons change, the rest of the pager stays (built again, it was most of a page's turn).
    void setFigures(PaginationFigures figures);
    bool isSmallLayout() const { return m_small; }
    // What the page-size choice shows: the limit when it is a choice, else "All".
    static QString shownLimit(const QString& limit);

    // The user's actions, as the buttons run them.
    void tapPrevious();
    void longPressPrevious();
    void tapNext();
    void longPressNext();
    void tapPage(qint64 index);
    void choosePageSize(const QString& choice);

protected:
    // The older look: same figures, page window, arrows and choices, another layout.
    struct OlderLook {};
    PaginationWidgetV2(OlderLook, PaginationFigures figures, PageChange onPageChange, bool isGridFooter,
                       QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void buildOlder(QWidget* details);
    QWidget* makeSizeChoice();
    int limitNumber() const;
    QWidget* pageButtons(bool small);

    PaginationFigures m_figures;
    void changePage(qint64 pageNo, int limit);
    PageChange m_onPageChange;
    bool m_isGridFooter;
    QString showingText() const;
    QString pageLineText() const;

    bool m_small = false;
    bool m_built = false;
    bool m_older = false;
    // What setFigures changes.
    QLabel* m_details = nullptr;
    QLabel* m_pageLine = nullptr;
    QWidget* m_sizeChoice = nullptr;
    QWidget* m_buttons = nullptr;
};

// The older pager, which some small layouts keep (the activity log's, bookings', purchases'): one row
// of 40 with "Items per page", the plain row-count line and the full page window even on small
// windows (80 high there, the numbers under the count); the current page tinted, not filled; a
// white (dark: dark colour 2) ground.
class PaginationWidget : public PaginationWidgetV2 {
    Q_OBJECT
public:
    PaginationWidget(PaginationFigures figures, PageChange onPageChange, bool isGridFooter = false,
                     QWidget* parent = nullptr);
};

// A server-paged list's pager. Its controller keeps the paging fields of the last reply (its
// ListPaging) and loads a page with getData(pageNo, limit); the pager shows those figures and asks
// the controller for the page chosen, while the controller lives.
PaginationFigures pagingFigures(const ListPaging& list);
// `olderLook`: the older pager (PaginationWidget) that some small layouts keep.
template <class Paged>
PaginationWidgetV2* listPager(Paged* list, const QString& objectName, bool olderLook = false) {
    QPointer<Paged> c(list);
    const PageChange onPage = [c](int page, int limit) {
        if (c) c->getData(page, limit);
    };
    PaginationWidgetV2* pager = olderLook ? new PaginationWidget(pagingFigures(*list), onPage)
                                          : new PaginationWidgetV2(pagingFigures(*list), onPage);
    pager->setObjectName(objectName);
    return pager;
}

// Calls `fn` after each change of a server-paged list's paging fields, while `context` lives.
template <class F>
void onPagingChanged(const ListPaging& list, const QObject* context, const F& fn) {
    for (const RxBase* field : std::initializer_list<const RxBase*>{&list.from, &list.to, &list.totalDocs, &list.pageNo,
                                                                    &list.limit, &list.totalPages})
        field->subscribe(context, fn);
}

// A frame that holds a pager built by `build` and builds it afresh after any change of `fields`
// (the pager keeps no state of its own): once for all the changes of one turn of the event loop,
// in the next turn.
// `update`, when given, sets the pager it holds in place instead, and answers false when it cannot.
QWidget* pagerSlot(std::function<QWidget*()> build, std::initializer_list<const RxBase*> fields, QWidget* parent,
                   std::function<bool(QWidget* pager)> update = {});
// The pager slot under a server-paged grid: listPager, given the new figures in place on each change
// of the paging fields.
template <class Paged>
QWidget* listPagerSlot(Paged* list, const QString& objectName, QWidget* parent) {
    return pagerSlot([list, objectName] { return listPager(list, objectName); },
                     {&list->from, &list->to, &list->totalDocs, &list->pageNo, &list->limit, &list->totalPages}, parent,
                     [list](QWidget* pager) {
                         auto* shown = qobject_cast<PaginationWidgetV2*>(pager);
                         if (!shown) return false;
                         shown->setFigures(pagingFigures(*list));
                         return true;
                     });
}

// The paging control of a lazily paged grid: arrows and page numbers, pages counted from 1.
class LazyPagination : public QWidget {
    Q_OBJECT
public:
    explicit LazyPagination(std::function<void(int page)> onPage, QWidget* parent = nullptr);
    void setPages(int page, int totalPages);
    int page() const { return m_page; }
    int totalPages() const { return m_total; }

private:
    void rebuild();
    std::function<void(int)> m_onPage;
    QHBoxLayout* m_row;
    int m_page = 1;
    int m_total = 0;
};

}  // namespace kemora
