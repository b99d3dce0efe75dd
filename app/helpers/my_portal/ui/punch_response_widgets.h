// The answer to a punch of the staff portal: the success dialog with the server's text, or the
// failure dialog. Neither closes on a click outside; both close with their button ("OK", "Retry") or
// Escape on every screen size. Nothing waits for them.
#pragma once

#include <QString>

namespace kemora {

// Small screens show `message` above the fixed line; wider windows show "Successfully Check In".
void successCheckInDialog(const QString& message);
// `message` empty: "Please try again later."; else the server's reason in its place.
void errorCheckInDialog(const QString& message = {});

// One punch outcome: no answer → the failure dialog; answered but refused ("success" false) → the
// failure dialog with the server's "response"; accepted → the success dialog with it.
void showPunchResponseDialog(bool answered, bool accepted, const QString& response);

}  // namespace kemora
