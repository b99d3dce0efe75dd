// The round badges with a person's or account's initials, a profile picture or an account icon.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/user_model.h"
#include "app/widgets/widget_style.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

namespace kemora {

struct AvatarLook {
    int size = 40;
    double fontSize = 14;
    int weight = 600;
    QColor background;  // the circle
    QColor foreground;  // initials or icon
    QString initials;
    IconKind icon = IconKind::none;
};

class AvatarWidget : public QWidget {
    Q_OBJECT
public:
    explicit AvatarWidget(AvatarLook look, QWidget* parent = nullptr);
    const AvatarLook& look() const { return m_look; }
    // A picture in place of the initials (a profile image).
    void setImage(const QPixmap& image);
    bool showsImage() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AvatarLook m_look;
    QPixmap m_image;
};

// Each draws a fresh random colour of AvatharHelper::colors().
AvatarWidget* getAvathar(const QString& name, QWidget* parent = nullptr);
AvatarWidget* getAvatharCustomSize(const QString& name, int size, double fontSize, QWidget* parent = nullptr);
AvatarWidget* getAvatharFillColor(const QString& name, int size, double fontSize,
                                  std::optional<QColor> fillColor = std::nullopt, QWidget* parent = nullptr);
// The profile image when the user has one (fetched once per address and kept), else the initials.
AvatarWidget* getUserAvathar(const UserModel& user, int size = 32, double fontSize = 14, QWidget* parent = nullptr);
AvatarWidget* getAccountAvathar(const AccountModel& account, QWidget* parent = nullptr);

}  // namespace kemora
