// The list of cash-register days at "/day-register".
#pragma once

#include <QList>
#include <QWidget>

namespace kemora {
class DayRegisterController;
}

namespace kemora::day_register {

// Opens "/add-day-register" for the loaded register with that id ([true, register]).
void openRegisterForm(DayRegisterController* c, const QString& id);

// The filter side panel: "Date:" with the chosen range, "Select Date"; "Filter" reloads the list
// within the range, "Reset" clears it and reloads.
void openFilterMenuHandler(DayRegisterController* c);

class DayRegisterView : public QWidget {
    Q_OBJECT
public:
    explicit DayRegisterView(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // "Filter", "PDF" and Excel on wider windows; a filter icon and an export sheet on small ones.
    void showActionsFor();
    QList<QWidget*> m_wideActions;
    QList<QWidget*> m_smallActions;
};

}  // namespace kemora::day_register
