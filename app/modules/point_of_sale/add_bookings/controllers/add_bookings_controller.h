// The booking form: a new booking or one of the list's, its customer, date, status and booked
// products; saving sends it whole, and closing the form runs the list's reload.
#pragma once

#include "app/data/models/booking_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QStringList>
#include <optional>

namespace kemora {

// The entry line of the items table.
struct BookingEntryLine {
    std::optional<ProductModel> item;
    TextController nameController;
    FocusNode nameFocusNode;
    TextController qtyController;
    FocusNode qtyFocusNode;
    TextController skuController;
    FocusNode skuFocusNode;
    FocusNode confirmButtonFocusNode;
};

class AddBookingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<bool> isEdit{false};
    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    RouteCallback callback = [] {};
    QDateTime initialDate = QDateTime::currentDateTime();
    Rx<BookingModel> booking{booking_model::newBooking()};
    TextController customerController;
    TextController dateController;  // "dd-MM-yyyy"
    FocusNode customerFocusNode, dateFocusNode, statusFocusNode;
    const QStringList statuses{QStringLiteral("Requested"), QStringLiteral("Confirmed"), QStringLiteral("Completed"),
                               QStringLiteral("Cancelled")};
    BookingEntryLine staticLine;
    // Set by tests and by the route's arguments in place of the navigator's.
    std::optional<QVariant> openingArguments;
    // Leaves the form; set by the binding that makes this controller (the navigator's back).
    std::function<void()> goBack;

    void onInit() override;
    void onClose() override;
    void selectProductHandler(const ProductModel& product);
    void selectCustomer(const AccountModel& customer);
    void setStatus(const QString& status);
    void confirmAddProductHandler();
    void resetStaticLine();
    void removeProductHandler(int index);
    QCoro::Task<> saveHandler();
    // The sum of the lines' quantities (an absent one counts 0).
    double totalQuantity() const;
    // A quantity as the items table shows it: 2 → "2.0", 2.5 → "2.5", none → "".
    static QString quantityText(const std::optional<double>& quantity);

private:
    bool m_closed = false;
};

}  // namespace kemora
