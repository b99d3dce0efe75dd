// The top-level navigator: a stack of pages and dialogs over one host widget.
//
// Pages fill the host; dialogs and bottom sheets are entries of the same stack, drawn over the
// pages on a scrim, so the controllers they look up are released with them. Every open returns
// an awaitable result: the value handed to back(), or nothing when the entry went another way.
#pragma once

#include "app/platform/registry.h"

#include <QCoro/QCoroTask>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;
class QWidget;

namespace kemora {

class RouteTable;
struct RouteEntry;

using NavResult = std::optional<QVariant>;
using PageFactory = std::function<QWidget*()>;

class NavResultChannel : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void done(kemora::NavResult result);
};

struct DialogOptions {
    bool dismissible = true;          // Escape and clicks outside close it
    bool bottomSheet = false;         // anchored to the bottom edge instead of centred
    std::function<void()> binding;    // registrations made for this dialog only
    bool closeOnEscape = false;       // Escape closes it even when clicks outside do not
    Qt::Alignment alignment = {};     // where the content sits: centred by default (a sheet: bottom)
    std::optional<QMargins> margins;  // from the host's edges: 16 by default (a sheet: none below)
};

class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(QWidget* host, const RouteTable* table, QObject* parent = nullptr);
    ~Navigator() override;

    // The program's navigator (the window's); tests may install their own.
    static Navigator* instance();
    static void setInstance(Navigator* navigator);

    QCoro::Task<NavResult> pushNamed(const QString& name, QVariant arguments = {});
    QCoro::Task<NavResult> replaceNamed(const QString& name, QVariant arguments = {});
    // Removes every entry, then pushes (no test for a duplicate name).
    QCoro::Task<NavResult> clearToNamed(const QString& name, QVariant arguments = {});
    // A page that is not in the route table: runs no binding.
    QCoro::Task<NavResult> push(PageFactory page, QVariant arguments = {});
    QCoro::Task<NavResult> showDialog(PageFactory content, DialogOptions options = {});
    // Removes the top entry, handing `result` to whoever awaited it. False when nothing to pop.
    bool back(QVariant result = {});
    // Removes the entry `id` wherever it stands (a dialog closed by its own handle). False when gone.
    bool closeEntry(OwnerId id, QVariant result = {});
    // The program's navigator closes the dialog on top, if a dialog is on top (a page is left alone).
    static void closeTopDialog();
    // Removes the top entry only when it is a dismissible dialog (Escape, click outside).
    bool dismissTopDialog();
    // Escape on the top dialog: closes it when it is dismissible or closes on Escape.
    bool escapeTopDialog();
    // What Escape, Alt+Left, the mouse's back button and every page's back control do: closes the
    // top dialog as Escape would, or the top page when a page lies below it. False when neither.
    bool goBack();
    bool canGoBack() const;
    // A page that must not be left by a plain back action (a form with unsaved entries): goBack()
    // on it runs `ask` instead, which leaves through back() itself when the user agrees.
    static void setBackGuard(QWidget* page, std::function<void()> ask);

    // A dialog or sheet that holds typed data asks before it goes: what the user typed into its text
    // fields (search boxes aside) and what `holdsData` of any widget in it reports (a picked line, a
    // chosen file). Escape, Alt+Left, the mouse's back button, a click outside and its own Cancel,
    // Close and back buttons then run `question`, which calls `leave` when the user agrees; with
    // nothing held they act as before. No question installed: nothing asks.
    using LeaveQuestion = std::function<void(std::function<void()> leave)>;
    static void setLeaveQuestion(LeaveQuestion question);
    static void setHoldsData(QWidget* widget, std::function<bool()> holdsData);
    // A dialog whose fields hold nothing worth a question (a passcode, a picker's search).
    static void setNothingToLose(QWidget* widget);
    // Whether the top entry is a dialog holding typed data.
    bool topDialogHoldsData() const;

    int depth() const;
    QString currentName() const;  // of the top entry ("" for unnamed pages and dialogs)
    QVariant currentArguments() const;
    QWidget* currentWidget() const;
    bool isDialogOnTop() const;
    QStringList names() const;      // bottom to top
    OwnerId currentPageId() const;  // the topmost page, dialogs skipped
    OwnerId topId() const;
    QWidget* host() const { return m_host; }

Q_SIGNALS:
    void stackChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        OwnerId id = 0;
        QString name;
        QVariant arguments;
        QPointer<QWidget> widget;  // the page, or the dialog's overlay
        bool dialog = false;
        bool dismissible = true;
        bool closeOnEscape = false;
        std::shared_ptr<NavResultChannel> result;
    };
    enum class Mode { push, replace, clear };
    std::shared_ptr<NavResultChannel> open(Mode mode, const RouteEntry* route, const QString& name, QVariant arguments,
                                           const PageFactory& page, const std::function<void()>& binding, bool dialog,
                                           const DialogOptions& options);
    void removeEntry(Entry entry, NavResult result);
    static QCoro::Task<NavResult> awaitChannel(std::shared_ptr<NavResultChannel> channel);
    void showTop();
    void watchWindow();
    int pageCount() const;
    bool askBeforeDialogGoes();
    void watchTypedField(QWidget* field);
    bool interceptOwnWayOut(QObject* watched, QEvent* event);
    void pressUnasked(QWidget* way);

    QWidget* m_host;
    QStackedLayout* m_pages;
    const RouteTable* m_table;
    QPointer<QWidget> m_window;  // the host's window, watched for the back gestures
    QList<Entry> m_stack;
    OwnerId m_nextId = 1;
    bool m_leaving = false;  // the user agreed to leave: the dialog's own way out runs unasked
};

}  // namespace kemora

Q_DECLARE_METATYPE(kemora::NavResult)
