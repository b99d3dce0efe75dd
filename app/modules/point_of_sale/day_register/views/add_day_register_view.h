// The page that corrects a stored day register ("Edit Day Register"): two rows of fields from 768
// pixels up, one column below.
#pragma once

#include <QWidget>

namespace kemora::day_register {

class AddDayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit AddDayRegisterView(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kemora::day_register
