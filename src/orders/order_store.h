#pragma once

#include "db/databases.h"
#include "forms/string_grid.h"

#include <QString>
#include <functional>
#include <vector>

// The orders database as the estimating program writes and reads it: operators, the writing of a
// sent estimate as one order, the deletion of an order and the lists of the unprocessed orders.
// Every value is bound; every command that writes is one transaction, so a failure leaves nothing
// of it behind.
namespace orders {

// An operator of the workshop: an employee of department 3 not marked deleted.
struct Operator {
    int id = 0;
    QString name;  // "Familia, Name"
};
std::vector<Operator> ReadOperators(db::Databases& dbs);

// Whether the typed password is the operator's: checked against the stored hash, or, where the order
// program stored the password as typed, compared with it in constant time; an operator without a
// password can never send.
bool OperatorPasswordMatches(db::Databases& dbs, int operatorId, const QString& typed);

// The folder of the order files under the program folder, and the name of an order's file. The
// sent orders' files carry a "B" where the local order journal's carry a "0", so that the two sets
// of names never meet.
inline const QString kOrderFolder = QStringLiteral("Data\\zakaz\\");
QString OrderFileName(int orderId);

struct OrderHeader {
    int operatorId = 0;
    QString date;  // dd.mm.yyyy
    QString time;  // hh:mm:ss
    QString note;
};

// The product kind of a new product by the row's product type code.
int ProductKind(int productTypeCode);
// The name of a new product made from an estimate row; a catalogue item without an article keeps the
// catalogue's name instead (WriteOrder).
QString ProductName(const QStringList& cells);

// Checks every visible row of the (merged, recalculated) estimate before anything is written:
// a quantity that is no number or not above 0 is refused (util::Error naming the row).
void CheckOrderRows(const forms::StringGrid& grid);

// Writes the estimate as one order: the order row, its order file (the grid as it stands, saved
// under orderFolder), and for every visible row, from the last up, the product (a new one with its
// norms when its article is unknown), the order line, its quantity rows, reservations and the
// product's stock row. All in one transaction: on any failure nothing stays, the file included.
// `advance` is called once per row walked. Returns the order id.
int WriteOrder(db::Databases& dbs, const forms::StringGrid& grid, const OrderHeader& header,
               const QString& orderFolder, const std::function<void()>& advance = {});

// Deletes the order with its lines, their quantity rows and reservations, and returns the reserved
// material of each line to stock, in one transaction. `progress(max, position)` follows the work.
// An order that is gone already is refused (util::Error) with nothing changed. The order file, the
// products and their stock rows stay.
void DeleteOrderCascade(db::Databases& dbs, int orderId, const std::function<void(int, int)>& progress = {});

// The unprocessed orders (neither processed nor closed), with the columns of the orders list layout.
void OpenUnprocessedOrders(db::Databases& dbs, forms::DataGrid& grid);
// The lines of one order with the columns of the order lines layout; lines that lack their quantity
// rows or their product's stock row are not listed.
enum class LineQuantity { Ordered, ToProduce, ToShip };
void OpenOrderLines(db::Databases& dbs, forms::DataGrid& grid, int orderId, LineQuantity variant = LineQuantity::Ordered);
// The order file name stored with the order; empty when there is none.
QString OrderFileOf(db::Databases& dbs, int orderId);

extern const QStringList OrdersListLayout;
extern const QStringList OrderLinesLayout;

}  // namespace orders
