// What the ledger and the all-in-one ledger both use: the card pages, the route's account, the
// printouts' letterhead and the item grid of a document card.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/platform/grid/grid_types.h"

#include <QVariant>
#include <optional>

namespace kemora {

// The printouts' letterhead: the business's name, the current location's address (building number,
// address lines and landmark joined by spaces) and phone.
ExportLetterhead ledgerLetterhead();

// Index of the last 20-card page: ceil(n / 20) - 1, 0 for none (no empty page at the end).
int lastCardPage(qsizetype entries, int perPage = 20);

// The route's account: [account] (a JSON object or an AccountModel) or ["/ledger", account].
std::optional<AccountModel> accountFromArguments(const QVariant& arguments);

// The item grid of the small document cards: columns, and one row per item line.
QList<GridColumn> ledgerAioItemColumns();
QList<GridRow> ledgerAioItemRows(const QList<GridColumn>& columns, const QList<ledger_aio_item_model::ItemLine>& lines);

}  // namespace kemora
