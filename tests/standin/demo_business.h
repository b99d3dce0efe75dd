// The demo business of the stand-in server: two locations, users of each type, products with
// variations, customers and a dozen sales, all in memory and rebuilt at every start.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace standin {

struct DemoUser {
    QString phone;       // as the program sends it: dialling code digits, then the number
    QString userType;    // "kemora_user" or "kemora_hrm_user"
    QJsonObject user;    // the user record the server answers with
    QString businessId;  // the business it signs in to ("" for a user still to register one)
    bool deviceApproved = true;
};

class DemoBusiness {
public:
    DemoBusiness();

    static QString demoCode() { return QStringLiteral("123456"); }

    const DemoUser* userByPhone(const QString& phone, const QString& userType) const;
    const DemoUser* userById(const QString& id) const;
    QJsonObject business(const QString& id) const;  // with its locations
    QJsonArray businesses() const;
    QJsonArray locations(const QString& businessId) const;
    // Registration: the business and its first location from the registration's texts, the user
    // (by id) its administrator with a completed profile. The business as kept.
    QJsonObject registerBusiness(const QString& userId, const QJsonObject& business, const QJsonObject& location,
                                 const QJsonObject& user);
    // The company profile saved: its fields replace the business's, so the next sign-in reads them.
    void updateBusiness(const QString& id, const QJsonObject& fields);
    // The business's module settings (repairs, CRM), read at every sign-in.
    static QJsonObject settings();
    QJsonArray products() const { return m_products; }
    QJsonArray customers() const { return m_customers; }
    QJsonArray sales() const { return m_sales; }
    QList<DemoUser> users() const { return m_users; }

private:
    QList<DemoUser> m_users;
    QHash<QString, QJsonObject> m_businesses;
    QHash<QString, QJsonArray> m_locations;
    QJsonArray m_products, m_customers, m_sales;
};

}  // namespace standin
