// The shared buttons. Most are fixed configurations of IconButtonV2 (icon, image and title in one
// centred row, themed, green while it holds the keyboard focus); the rest are round icon buttons,
// two drop-down action buttons, a segmented control, a tab and a settings tile.
#pragma once

#include "app/widgets/widget_style.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QHBoxLayout;
class QMenu;
class QTimer;

namespace kemora {

class FocusNode;

using Action = std::function<void()>;

struct IconButtonOptions {
    QColor bgColor;
    std::optional<QColor> titleColor;  // default: the ink colour
    std::optional<QColor> iconColor;   // default: the ink colour
    Action onTap;
    Action onTap2;  // long press
    QString title;
    double size = 13;
    int titleWeight = 400;
    IconKind icon = IconKind::none;
    int iconsize = 16;
    QString imageIcon;  // an image asset ("assets/icons/excel.png"), drawn 16 × 16
    int gap = 0;        // after the icon or image
    double radius = 5;
    double horizontalPadding = 7;
    double verticalPadding = 5;
    bool showBorder = false;
    std::optional<QColor> borderColor;  // default: the theme border (transparent in the dark theme)
    std::optional<QColor> focusColor;   // default: the primary colour at 20 %
    FocusNode* focusNode = nullptr;
};

class IconButtonV2 : public QAbstractButton {
    Q_OBJECT
public:
    explicit IconButtonV2(IconButtonOptions options, QWidget* parent = nullptr);

    const IconButtonOptions& options() const { return m_options; }
    // What the button draws now (green while it holds the keyboard focus).
    QColor currentBackground() const;
    QColor currentTitleColor() const;
    bool focusState() const { return m_focused; }
    // The horizontal positions of the icon or image and of the title inside the button (empty when absent).
    QRect iconRect() const;
    QRect titleRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void setOptions(IconButtonOptions options);

private:
    struct Layout {
        QRect icon, title;
        QSize content;
    };
    Layout layoutContent(const QRect& area) const;
    QPixmap image() const;

    IconButtonOptions m_options;
    bool m_focused = false;
    QTimer* m_longPress;
};

// IconButtonV2 with the border on by default; the first four by position.
class IconButtonTo : public IconButtonV2 {
    Q_OBJECT
public:
    IconButtonTo(const QColor& bgColor, const QColor& titleColor, std::optional<QColor> iconColor, Action onTap,
                 IconButtonOptions more = {.showBorder = true}, QWidget* parent = nullptr);
};

// Size of SaveButton and CancelButton: a box of width × height unless `expand`.
struct ActionButtonSize {
    int width = 200;
    int height = 45;
    bool expand = false;
};

class SaveButton : public IconButtonV2 {
    Q_OBJECT
public:
    SaveButton(const QString& label, Action onTap, ActionButtonSize size = {}, FocusNode* focusNode = nullptr,
               Action onLongPress = {}, QWidget* parent = nullptr);
};

// Without an action it closes the current dialog or page.
class CancelButton : public IconButtonV2 {
    Q_OBJECT
public:
    explicit CancelButton(Action onTap = {}, const QString& label = QStringLiteral("Cancel"),
                          ActionButtonSize size = {}, QWidget* parent = nullptr);
};

class FilterButton : public IconButtonV2 {
    Q_OBJECT
public:
    explicit FilterButton(Action onTap, QWidget* parent = nullptr);
};

class FilterButtonMobile : public IconButtonV2 {
    Q_OBJECT
public:
    explicit FilterButtonMobile(Action onTap, IconKind icon = IconKind::filter, QWidget* parent = nullptr);
};

class ResetButton : public IconButtonV2 {
    Q_OBJECT
public:
    explicit ResetButton(Action onTap, QWidget* parent = nullptr);
};

class RefreshButton : public IconButtonV2 {
    Q_OBJECT
public:
    RefreshButton(Action onTap, bool showTitle, QWidget* parent = nullptr);
};

class RefreshButtonMobile : public IconButtonV2 {
    Q_OBJECT
public:
    explicit RefreshButtonMobile(Action onTap, QWidget* parent = nullptr);
};

class ExcelButton : public IconButtonV2 {
    Q_OBJECT
public:
    explicit ExcelButton(Action onTap, const QString& title = {}, std::optional<QColor> bgColor = std::nullopt,
                         QWidget* parent = nullptr);
};

class PdfButton : public IconButtonV2 {
    Q_OBJECT
public:
    explicit PdfButton(Action onTap, QWidget* parent = nullptr);
};

// The buttons at the end of a list's top bar, named for the tests ("refreshButton", "filterButton",
// "pdfButton", "excelButton"). The filter opens the list's filter panel: an icon on a small window,
// a framed "Filter" in the primary tint on a large one.
QWidget* listFilterButton(Action onFilter, bool small, QWidget* parent = nullptr);
// Refresh then filter, the pair every list's top bar ends with.
void addRefreshAndFilter(QHBoxLayout* bar, bool small, Action onRefresh, Action onFilter, QWidget* parent = nullptr);
// The grid's export pair: PDF then Excel.
void addExportButtons(QHBoxLayout* bar, Action onPdf, Action onExcel, QWidget* parent = nullptr);
// The menu a card's "more" button opens under itself: one entry per label, running the action of
// the same place; it deletes itself once closed.
void popupMenuUnder(QWidget* anchor, const QString& objectName, const QStringList& labels,
                    const QList<Action>& actions);

struct FormIconColors {
    std::optional<QColor> bgColor;    // default: the table-header tint
    std::optional<QColor> iconColor;  // default: the ink colour
    std::optional<QColor> borderColor;
};

class FormIconButton : public IconButtonV2 {
    Q_OBJECT
public:
    FormIconButton(IconKind icon, Action onTap, FormIconColors colors = {}, QWidget* parent = nullptr);
};

// ---- round icon buttons -------------------------------------------------------------------------

struct RoundedIconOptions {
    QColor iconColor = Qt::white;
    QColor circleColor;
    QColor rippleColor;                // used at 30 %
    std::optional<QColor> focusColor;  // default: the circle colour
    int iconSize = 16;
    int padding = 8;
    int margin = 0;
    FocusNode* focusNode = nullptr;
    Action onTap;
    Action onLongPress;
    bool disabled = false;  // drawn the same, reacts to nothing
    QString tooltip;
};

class RoundedIconButton : public QAbstractButton {
    Q_OBJECT
public:
    RoundedIconButton(IconKind icon, RoundedIconOptions options, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool isDisabledFlag() const { return m_options.disabled; }
    IconKind iconKind() const { return m_icon; }
    void setIconKind(IconKind icon) {
        m_icon = icon;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    IconKind m_icon;
    RoundedIconOptions m_options;
    QTimer* m_longPress;
};

// The small-screen round button: circle colour is the focus colour, icon colour the ripple base,
// icon 20 by default, a tooltip on hover.
class RoundedIconButtonMobile : public RoundedIconButton {
    Q_OBJECT
public:
    RoundedIconButtonMobile(IconKind icon, const QColor& circleColor, const QColor& iconColor, Action onTap,
                            const QString& tooltip = {}, int iconSize = 20, FocusNode* focusNode = nullptr,
                            int padding = 8, QWidget* parent = nullptr);
};

// ---- drop-down action buttons -----------------------------------------------------------------------

// The "Action" drop-down of table rows: label i runs action i.
class CustomPopMenuButton : public QAbstractButton {
    Q_OBJECT
public:
    CustomPopMenuButton(const QStringList& labels, QList<Action> actions, QWidget* parent = nullptr);
    QMenu* menu() const { return m_menu; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMenu* m_menu;
};

// A split button: "+ title" runs the main action; the arrow opens a menu whose entry i runs action i.
class CustomButtonWithDropDown : public QWidget {
    Q_OBJECT
public:
    CustomButtonWithDropDown(const QString& title, const QColor& color, Action onMain, const QStringList& labels,
                             QList<Action> actions, QWidget* parent = nullptr);
    IconButtonTo* mainButton() const { return m_main; }
    QAbstractButton* arrowButton() const { return m_arrow; }
    QMenu* menu() const { return m_menu; }

private:
    IconButtonTo* m_main;
    QAbstractButton* m_arrow;
    QMenu* m_menu;
};

// ---- segments, tabs, tiles -----------------------------------------------------------------------

struct SegmentedOptions {
    std::optional<QColor> bgColor;        // default 0xFFEBECF1 / dark 3
    std::optional<QColor> selectedColor;  // default white / dark 2
};

// Tapping a segment reports its index; the selection moves only when the owner sets it.
class SegmentedControlWithActions : public QWidget {
    Q_OBJECT
public:
    SegmentedControlWithActions(const QStringList& labels, int selectedIndex, std::function<void(int)> onChanged,
                                SegmentedOptions options = {}, QWidget* parent = nullptr);
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int padding() const;
    QStringList m_labels;
    int m_selected;
    std::function<void(int)> m_onChanged;
    SegmentedOptions m_options;
};

struct MainTabOptions {
    int height = 45;
    std::optional<int> width;
    double titleSize = 16;
    bool isFirst = false;
    bool isLast = false;
};

// One tab of a row of adjoining tabs; its owner handles clicks and sets the selection.
class MainTabButton : public QAbstractButton {
    Q_OBJECT
public:
    MainTabButton(bool selected, const QString& title, MainTabOptions options = {}, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected;
    MainTabOptions m_options;
};

// A tile of a settings page: the icon above the label; 245 × 140 (small windows 200 × 120).
class SettingsButtonV2 : public QAbstractButton {
    Q_OBJECT
public:
    SettingsButtonV2(const QString& label, IconKind icon, const QColor& color, Action onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool small() const;
    IconKind m_icon;
    QColor m_color;
};

}  // namespace kemora
