// The back office's main menu: the logo band, the location switch, the entries (four groups with
// sub-entries) and the footer. The shell shows it in its 260-wide panel from 1366, else in the drawer.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QPixmap;
class QPushButton;

namespace kemora {

template <class T>
class Rx;
enum class IconKind;

}  // namespace kemora

namespace kemora::layout {

struct SideMenuEntry {
    QString title;
    QString route;
    IconKind icon;                     // our own outline glyph
    bool isFullPage = false;           // opened above the shell instead of inside it
    std::function<QWidget*()> direct;  // a page opened above the shell without a name
    QList<SideMenuEntry> subItems;     // a group's entries
    Rx<bool>* expanded = nullptr;      // a group's open state (kept in the session)
};

class SideMenu : public QWidget {
    Q_OBJECT
public:
    explicit SideMenu(QWidget* parent = nullptr);

    static QList<SideMenuEntry> entries();
    // Collapses every open group except the one captioned `title`.
    static void handleCollapseOnTap(const QString& title);
    // What a tap on an entry does (the group header toggles instead).
    static void tap(const SideMenuEntry& entry, bool isSubEntry);
    static QString footerVersion() { return QStringLiteral("Kemora DOD-2 D 2.2.6"); }
    static QString supportPhone();

    // The glyph of an entry in the entry's colour (selected or not) as the menu draws it.
    static QIcon entryIcon(const SideMenuEntry& entry, bool selected);
    // The program's logo `height` high, shown while no business logo is cached; a picture with
    // its corners rounded to `radius`.
    static QPixmap programLogo(int height, qreal ratio);
    static QPixmap roundedCorners(const QPixmap& picture, qreal radius);
    // Takes the colours of the theme in force again (after a switch of light and dark).
    void applyTheme();

private:
    void rebuild();
    void select();
    // The entries as built: a move to another page redraws only those whose selection changes.
    struct Built {
        QPointer<QPushButton> button;
        QString route;  // a sub-entry's: its group's
        IconKind icon;
        bool sub;
    };
    QList<Built> m_built;
    QWidget* m_list = nullptr;
    QList<QWidget*> m_footer;
};

}  // namespace kemora::layout
