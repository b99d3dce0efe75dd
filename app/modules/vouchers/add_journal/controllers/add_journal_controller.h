// The journal voucher form: lines that debit or credit any account, whose two sides must balance
// before the voucher is saved. A line's side is the text "journalDebit" or "journalCredit" under
// "typeDropDownValue", kept with its other texts.
#pragma once

#include "app/modules/vouchers/kit/controllers/voucher_form.h"

namespace kemora {

class AddJournalController : public VoucherForm {
    Q_OBJECT
public:
    explicit AddJournalController(QObject* parent = nullptr);

    static inline const QString kDebit = QStringLiteral("journalDebit");
    static inline const QString kCredit = QStringLiteral("journalCredit");

    // The sides' totals as last recomputed (after an add, a removal or a finished edit); the save
    // recomputes them from the lines as they stand.
    Rx<double> totalCredit{0};
    Rx<double> totalDebit{0};

    void addNewLinetHandler();
    void removeHandler(int index) override;
    // After line `index` was changed: refused without an account or amount, else the totals.
    void editLinetHandler(int index);
    void getTotalAmountsHandler();
    bool getItemTypeCredit(int index) const;
    void setLineType(int index, const QString& type);

    std::optional<VoucherModel> buildVoucher(QString* error) override;
    QStringList getPermissions(bool editing) const override;
    QString routeName() const override { return QStringLiteral("/add-journal"); }

protected:
    void loadLines(const VoucherModel& stored) override;
    QString seriesType() const override { return QStringLiteral("Journal Voucher"); }
    QString savedMessage(bool edit) const override;

private:
    // The lines' side totals from the texts, in 1/10,000.
    voucher_model::JournalTotals currentTotals() const;
};

}  // namespace kemora
