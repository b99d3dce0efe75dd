// The code page: six boxes for the one-time code, the countdown and "Resend OTP".
#pragma once

#include <QWidget>

namespace kemora {

class AuthController;
class TextController;

}  // namespace kemora

namespace kemora::auth {

class VerifyOtpView : public QWidget {
    Q_OBJECT
public:
    explicit VerifyOtpView(QWidget* parent = nullptr);
};

class VerifyOtpLargeView : public QWidget {
    Q_OBJECT
public:
    explicit VerifyOtpLargeView(AuthController* c, QWidget* parent = nullptr);
};

class VerifyOtpSmallScreenView : public QWidget {
    Q_OBJECT
public:
    explicit VerifyOtpSmallScreenView(AuthController* c, QWidget* parent = nullptr);
};

// Six code boxes over one text: digits only; the sixth digit runs `onComplete`.
class OtpBoxes : public QWidget {
    Q_OBJECT
public:
    OtpBoxes(TextController* text, std::function<void()> onComplete, int boxSize, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Fills the boxes with the digits of a pasted text (spaces and dashes between them allowed).
    void paste(const QString& pasted);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TextController* m_text;
    std::function<void()> m_onComplete;
    int m_box;
};

// "00:<count> s" and, at 0, "Resend OTP".
QWidget* countdownRow(AuthController* c);

}  // namespace kemora::auth
