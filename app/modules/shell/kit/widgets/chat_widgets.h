// The pieces of the sample chat screens, shared with the ticket conversation pages: the bubble
// shape, the sent and received messages, the chat rows, the status row, the reply bar and the square back button.
#pragma once

#include "app/widgets/widget_style.h"

#include <QPainterPath>
#include <QWidget>

class QLabel;

namespace kemora::shell_kit {

// The sample contact of every chat screen.
struct SampleContact {
    static QString name() { return QStringLiteral("Ananya Rao"); }
    static QString email() { return QStringLiteral("ananya.rao@example.com"); }
    static QString phone() { return QStringLiteral("+91 98765 43210"); }
    static QString address() { return QStringLiteral("12 MG Road, Kochi, Kerala"); }
};

// The bundled sample portrait in a circle of `size`.
QPixmap sampleAvatar(int size, qreal devicePixelRatio = 1.0);

// An icon as a fixed-size picture (no text), and a filled round dot of `diameter`.
QLabel* markLabel(IconKind kind, const QColor& color, int size, const char* objectName, QWidget* parent);
QLabel* dotLabel(const QColor& color, int diameter, QWidget* parent);

// The bubble painted behind a message: a sent one (tail at the lower right) or a received one.
class ChatBubble : public QWidget {
    Q_OBJECT
public:
    ChatBubble(const QColor& color, bool sent, QWidget* parent = nullptr);
    // The filled shapes for an area w × h: the body and the tail.
    static QPainterPath bodyPath(const QSizeF& area, bool sent);
    static QPainterPath tailPath(const QSizeF& area, bool sent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_sent;
};

// "Hello, how are you doing?" at the right, on the primary colour.
class SendCaht : public QWidget {
    Q_OBJECT
public:
    explicit SendCaht(QWidget* parent = nullptr);
};

// A received message at the left with the avatar; the text is cut after its fifth line.
class ReplyCaht : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxLines = 5;
    explicit ReplyCaht(const QString& message, QWidget* parent = nullptr);
    QLabel* messageLabel() const { return m_label; }
    // The lines of `text` in `font` at `width`, the fifth ending in an ellipsis when more follow.
    static QStringList cutLines(const QString& text, const QFont& font, int width, int lines = maxLines);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    QString m_message;
    QLabel* m_label;
};

// One chat row; `isMobile` rows open the conversation page when tapped.
class ChatTileItem : public QWidget {
    Q_OBJECT
public:
    explicit ChatTileItem(bool isMobile, QWidget* parent = nullptr);
    QString shownTime() const { return m_time; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_mobile;
    QString m_time;
};

// Ten chat rows.
class ChatList : public QWidget {
    Q_OBJECT
public:
    explicit ChatList(bool isMobile, QWidget* parent = nullptr);
};

// A status avatar with its first name below.
class UserCircleAvathar : public QWidget {
    Q_OBJECT
public:
    UserCircleAvathar(const QString& name, bool light, QWidget* parent = nullptr);
};

// The add-status circle and nine status avatars, 90 high, scrolling sideways.
class StatusSectionWidget : public QWidget {
    Q_OBJECT
public:
    explicit StatusSectionWidget(bool onPrimary = false, QWidget* parent = nullptr);
};

// The opener of the conversation page; filled by the module's routes.
std::function<void()>& openConversationPage();

// The reply bar: "😊", "Reply....", attach and photo icons and the send button, none of them acting.
QWidget* makeReplyBar(QWidget* parent);
// A back arrow in a small bordered square; closes the page.
QWidget* makeSquareBackButton(bool onPrimary, QWidget* parent);

}  // namespace kemora::shell_kit
