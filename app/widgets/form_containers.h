// The frames screens put their fields in: a section card, the side-dialog frame (title bar, body,
// "Cancel" and "Save"), the filter panel frame, a collapsible section, the small-screen action bar,
// a bottom-sheet option row and the on-page "Filter" box. They hold no data.
#pragma once

#include "app/widgets/buttons.h"

#include <QWidget>

class QVBoxLayout;

namespace kemora {

struct ContainerOptions {
    QString title;  // none when empty
    bool titleInside = false;
    QString subtitle;  // none when empty
    bool subtitleAsBadge = false;
    QColor badgeColor = QColor::fromRgba(0xFF3BCF88);
    bool innerBorder = false;
    bool outerBorder = false;
};

// The card of one section of an entry form.
class ContainerWrapper : public QWidget {
    Q_OBJECT
public:
    ContainerWrapper(QWidget* child, ContainerOptions options = {}, QWidget* parent = nullptr);
    bool hasDivider() const { return m_divider != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ContainerOptions m_options;
    QWidget* m_card;
    QWidget* m_divider = nullptr;
};

struct SideDialogueOptions {
    QString cancelLabel = QStringLiteral("Cancel");
    Action onCancel;  // none: "Cancel" closes the dialog
    QString saveLabel = QStringLiteral("Save");
    bool hideButtons = false;
    bool hideSave = false;  // "Cancel" alone: a form that nothing can store yet
};

// The frame of a side dialog that adds or edits a record; the save action decides whether it closes.
class SideDialogueWrapper : public QWidget {
    Q_OBJECT
public:
    SideDialogueWrapper(const QString& title, QWidget* body, Action onSave, SideDialogueOptions options = {},
                        QWidget* parent = nullptr);
};

// The thin grey rule between the fields of a panel or the rows of a sheet.
QWidget* dividerLine();

// The frame of a list screen's filter panel: "Filter" header, body, "Reset" and "Filter".
class FilterSideDialogueWrapper : public QWidget {
    Q_OBJECT
public:
    FilterSideDialogueWrapper(QWidget* body, Action onFilter, Action onReset, QWidget* parent = nullptr);
    bool showsSmallHeader() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void chooseHeader();
    QWidget* m_largeHeader;
    QWidget* m_smallHeader;
};

// A list's filter panel in its frame: `fill` puts the fields into the body's column (top to bottom;
// `dividerLine()` between them where wanted). "Filter" and "Reset" close the panel first, then run
// their action.
FilterSideDialogueWrapper* listFilterPanel(const std::function<void(QVBoxLayout* column)>& fill, Action onFilter,
                                           Action onReset);
// The panel's frame over `body` (a report's scrolling fields): "Filter" and "Reset" close the panel
// first, then run their action.
FilterSideDialogueWrapper* closingFilterPanel(QWidget* body, Action onFilter, Action onReset);

struct ExpansionOptions {
    QString subtitle;  // a badge under the title when given
    QColor badgeColor = QColor::fromRgba(0xFF3BCF88);
    bool enabled = true;  // a disabled tile cannot be opened or closed
    bool initiallyExpanded = false;
};

class CustomExpansionTile : public QWidget {
    Q_OBJECT
public:
    CustomExpansionTile(const QString& title, QList<QWidget*> children, ExpansionOptions options = {},
                        QWidget* parent = nullptr);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QAbstractButton* header() const { return m_header; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ExpansionOptions m_options;
    QAbstractButton* m_header;
    QWidget* m_body;
    bool m_expanded = false;
};

// "Cancel" and "Save" at the foot of small-screen forms; without a cancel action "Cancel" goes back.
class ActionButtonsSmallScreen : public QWidget {
    Q_OBJECT
public:
    explicit ActionButtonsSmallScreen(Action onSave, Action onCancel = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One option row of a small-screen bottom sheet.
class MobileBottomSheetOptionTile : public QAbstractButton {
    Q_OBJECT
public:
    MobileBottomSheetOptionTile(const QString& title, IconKind icon, Action onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind m_icon;
};

// The rows of a small-screen action sheet, a divider between each, named "sheetEntry": a tap closes
// the sheet first, then runs the row's action (an empty action: the tap only closes).
QList<QWidget*> sheetOptionTiles(const QStringList& titles, const QList<IconKind>& icons, const QList<Action>& actions);

// The collapsible "Filter" box of a report page.
class CustomFilterBox : public QWidget {
    Q_OBJECT
public:
    CustomFilterBox(QList<QWidget*> filters, bool initiallyOpen = false, bool joinedToTable = false,
                    QWidget* parent = nullptr);
    bool isOpen() const;
    QAbstractButton* header() const { return m_header; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_joined;
    QAbstractButton* m_header;
    QWidget* m_body;
};

}  // namespace kemora
