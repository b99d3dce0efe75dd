#pragma once

#include <QWidget>

namespace kemora::chat {

// Page of "/chat": sample content only; the large layout from 768 wide, the small one below.
class ChatView : public QWidget {
    Q_OBJECT
public:
    explicit ChatView(QWidget* parent = nullptr);
};

// Active users and chats at the left, the conversation at the right.
class ChatLargeScreenViewView : public QWidget {
    Q_OBJECT
public:
    explicit ChatLargeScreenViewView(QWidget* parent = nullptr);
};

// Status row on the primary colour, the chats on a sheet below; a chat opens its conversation.
class ChatSmallScreenViewView : public QWidget {
    Q_OBJECT
public:
    explicit ChatSmallScreenViewView(QWidget* parent = nullptr);
};

// The conversation page of the small layout; its menu icon opens the profile.
class ChatMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ChatMobileView(QWidget* parent = nullptr);
};

class ChatProfileMobileView : public QWidget {
    Q_OBJECT
public:
    explicit ChatProfileMobileView(QWidget* parent = nullptr);
};

}  // namespace kemora::chat
