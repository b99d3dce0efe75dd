// The no-internet dialog of the connectivity watch, and its installation in the window.
#pragma once

class QWidget;

namespace kemora {
class NetworkManager;
}  // namespace kemora

namespace kemora::auth {

QWidget* noInternetDialog(NetworkManager* manager);
// Lets the connectivity watch open the dialog over whatever the navigator shows.
void installNoInternetDialog();

}  // namespace kemora::auth
