// How readable a grabbed screen is: for every visible text widget (labels, buttons, line edits'
// text and placeholders, combo boxes, tabs, header sections) and icon, the pixels of its rectangle
// in the grab give its background (the most common colour) and its ink (the pixel of the highest
// contrast against that background), and the WCAG contrast ratio of the two is checked against
// what that kind of content needs.
//
// The needs: 4.5:1 for text below the large sizes (WCAG's AA rule for body text: the program is
// read at a counter, often at arm's length and in daylight, mostly at 12-13 px), 3:1 for large
// text (18 pt, or 14 pt bold) and for icons and other graphics that carry meaning (WCAG's rule for
// non-text contrast). A disabled control is not checked (WCAG exempts it; the program greys it on
// purpose). The ink is read from the picture, so what a style sheet or a custom paint draws is what
// is measured, and a widget covered by another one (an overlay's veil, a dialog) is left out.
#pragma once

#include "app/widgets/ink_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColumnView>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kemora::test {

inline double relativeLuminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least ratios: normal text, large text, icons.
inline constexpr double kContrastText = 4.5;
inline constexpr double kContrastLargeText = 3.0;
inline constexpr double kContrastIcon = 3.0;

struct ContrastFinding {
    QString widget;  // "Class#objectName 'text'"
    QString kind;    // "text", "large text", "placeholder", "icon"
    double ratio = 0;
    double needed = 0;
    QRgb ink = 0;
    QRgb ground = 0;

    QString line() const {
        return QStringLiteral("%1\t%2\t%3:1 (needs %4:1, %5 on %6)")
            .arg(widget, kind, QString::number(ratio, 'f', 2), QString::number(needed, 'f', 1), QColor(ink).name(),
                 QColor(ground).name());
    }
};

namespace contrast_detail {

// A view of one column of rows: a list view in list mode, or a plain item view of its own (the
// search pickers' options), not a table, tree, header or column browser.
inline bool isRowList(const QAbstractItemView* view) {
    if (auto* list = qobject_cast<const QListView*>(view)) return list->viewMode() == QListView::ListMode;
    return !qobject_cast<const QTableView*>(view) && !qobject_cast<const QTreeView*>(view) &&
           !qobject_cast<const QHeaderView*>(view) && !qobject_cast<const QColumnView*>(view);
}

inline QString describe(const QWidget* w, const QString& text) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    name = name.section(QStringLiteral("::"), -1);
    if (!w->objectName().isEmpty()) name += QLatin1Char('#') + w->objectName();
    QString shown = text.simplified();
    if (shown.size() > 40) shown = shown.left(37) + QStringLiteral("...");
    if (!shown.isEmpty()) name += QStringLiteral(" '") + shown + QLatin1Char('\'');
    return name;
}

// True when nothing but `w`, its children or its ancestors is on top at `p` (root coordinates).
inline bool onTop(QWidget* root, QWidget* w, QPoint p) {
    QWidget* hit = root->childAt(p);
    if (!hit) return true;  // the root itself
    return hit == w || w->isAncestorOf(hit) || hit->isAncestorOf(w);
}

// Background and ink of `area` (root coordinates) in `shot`; false when too little of it is seen.
// Compiled optimised in contrast_check.cpp: it reads every picture of the walks pixel by pixel, and
// at the suite's -O0 it was a third of a walk's time.
bool measure(const QImage& shot, QRect area, QRgb& ground, QRgb& ink, double& ratio);

}  // namespace contrast_detail

// The findings of `shot`, a grab of `root` (root's own pixels at its device pixel ratio).
inline QList<ContrastFinding> contrastFindings(QWidget* root, const QImage& shot) {
    using namespace contrast_detail;
    QList<ContrastFinding> out;
    const auto check = [&](QWidget* w, QRect local, const QString& text, const QString& kind, double needed) {
        // Only what is on screen of it: a scroll area clips it, and another widget may cover it.
        const QRect seen = (w->visibleRegion().boundingRect() & local);
        if (seen.width() < 4 || seen.height() < 6) return;
        // Half scrolled out of view: the text's line may be the part not shown.
        if (seen.height() < local.height() * 0.8) return;
        const QRect area(w->mapTo(root, seen.topLeft()), seen.size());
        if (!onTop(root, w, area.center())) return;
        QRgb ground = 0, ink = 0;
        double ratio = 0;
        if (!measure(shot, area, ground, ink, ratio)) return;
        // An icon slot that shows nothing (a picture not loaded) is not a faint icon.
        if (kind == QLatin1String("icon") && ratio < 1.05) return;
        if (ratio + 1e-9 < needed) out << ContrastFinding{describe(w, text), kind, ratio, needed, ink, ground};
    };
    const auto textNeed = [](const QFont& f) { return isLargeText(f) ? kContrastLargeText : kContrastText; };
    const auto textKind = [](const QFont& f) {
        return isLargeText(f) ? QStringLiteral("large text") : QStringLiteral("text");
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != root->window()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString t = label->text();
            if (!t.trimmed().isEmpty()) {
                check(w, label->contentsRect(), t, textKind(label->font()), textNeed(label->font()));
            } else if (!label->pixmap().isNull()) {
                // An icon, not a picture: pictures (logos, photos, drawings) are larger.
                const QSize s = label->pixmap().deviceIndependentSize().toSize();
                if (s.width() <= 48 && s.height() <= 48)
                    check(w, label->contentsRect(), QString(), QStringLiteral("icon"), kContrastIcon);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString t = button->text();
            if (!t.trimmed().isEmpty())
                check(w, button->rect(), t, textKind(button->font()), textNeed(button->font()));
            else if (!button->icon().isNull() || (button->width() <= 64 && button->height() <= 64))
                check(w, button->rect(), button->toolTip(), QStringLiteral("icon"), kContrastIcon);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Inside the frame: the text, or the placeholder of an empty field.
            const QRect inner = edit->rect().adjusted(4, 3, -4, -3);
            if (!edit->text().isEmpty())
                check(w, inner, edit->displayText(), textKind(edit->font()), textNeed(edit->font()));
            else if (!edit->placeholderText().isEmpty())
                check(w, inner, edit->placeholderText(), QStringLiteral("placeholder"), textNeed(edit->font()));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (!combo->isEditable() && !combo->currentText().isEmpty())
                check(w, combo->rect().adjusted(2, 2, -2, -2), combo->currentText(), textKind(combo->font()),
                      textNeed(combo->font()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && !tabs->tabText(i).isEmpty())
                    check(w, tabs->tabRect(i), tabs->tabText(i), textKind(tabs->font()), textNeed(tabs->font()));
        } else if (auto* list = qobject_cast<QAbstractItemView*>(w); list && list->model() && isRowList(list)) {
            // A list's rows: the icon at the row's start, and its text after it.
            auto* listView = qobject_cast<QListView*>(w);
            QWidget* port = list->viewport();
            const int iconWidth = list->iconSize().isValid() ? list->iconSize().width() : 16;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index =
                    list->model()->index(row, listView ? listView->modelColumn() : 0, list->rootIndex());
                if (listView && listView->isRowHidden(row)) continue;
                const QRect cell = list->visualRect(index);
                if (!cell.intersects(port->rect())) continue;
                const QRect local(port->mapTo(w, cell.topLeft()), cell.size());
                const bool hasIcon = !index.data(Qt::DecorationRole).isNull();
                const QString t = index.data(Qt::DisplayRole).toString();
                const QFont f =
                    index.data(Qt::FontRole).isValid() ? index.data(Qt::FontRole).value<QFont>() : list->font();
                if (hasIcon) {
                    check(w, QRect(local.left(), local.top(), iconWidth + 8, local.height()), t, QStringLiteral("icon"),
                          kContrastIcon);
                    if (!t.trimmed().isEmpty())
                        check(w, local.adjusted(iconWidth + 8, 0, 0, 0), t, textKind(f), textNeed(f));
                } else if (!t.trimmed().isEmpty()) {
                    check(w, local, t, textKind(f), textNeed(f));
                }
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (!header->model()) continue;
            const int n = header->count();
            for (int i = 0; i < n; ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) < 8) continue;
                const QString t = header->model()->headerData(i, header->orientation()).toString();
                if (t.trimmed().isEmpty()) continue;
                const int at = header->sectionViewportPosition(i);
                const QRect section = header->orientation() == Qt::Horizontal
                                          ? QRect(at, 0, header->sectionSize(i), header->height())
                                          : QRect(0, at, header->width(), header->sectionSize(i));
                QWidget* port = header->viewport();
                const QRect local(port->mapTo(w, section.topLeft()), section.size());
                check(w, local, t, textKind(header->font()), textNeed(header->font()));
            }
        }
    }
    return out;
}

}  // namespace kemora::test
