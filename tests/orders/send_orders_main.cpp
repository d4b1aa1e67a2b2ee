// stavlo-send-orders PROGRAM_FOLDER COUNT: one workstation sending orders, as a test tool. It waits
// until PROGRAM_FOLDER/Data/go exists (so that several of it start at the same moment), then opens the
// databases (creating any that is missing), reads the operators, checks the shipped operator's
// password and sends COUNT orders of two lines, as the send window does. Prints each order's id on
// a line of its own; a failure is printed as its message, with exit code 1.
#include "db/databases.h"
#include "estimate/estimate_grid.h"
#include "orders/order_store.h"
#include "util/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <iostream>

using namespace Qt::StringLiterals;
namespace col = estimate::col;

namespace {

void addLine(forms::StringGrid& grid, const QString& name, const QString& article, const QString& quantity)
{
    const int r = grid.rowCount() - 1;
    grid.setRowCount(grid.rowCount() + 1);
    const std::map<int, QString> cells = {
        {col::Name, name},           {col::Quantity, quantity},       {col::Unit, u"шт."_s},
        {col::UnitPrice, u"2500"_s}, {col::DiscountedUnit, u"2500"_s}, {col::Cost, u"1800"_s},
        {col::ProductType, u"20100"_s}, {col::MaterialCode, u"600000101"_s}, {col::Article, article}};
    for (const auto& [c, text] : cells) grid.setCell(c, r, text);
    grid.setRowHeight(r, estimate::kDefaultRowHeight);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: stavlo-send-orders PROGRAM_FOLDER COUNT\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(folder + u"/Data/go"_s)) {
        if (waited.elapsed() > 120000) {
            std::cerr << "no go file\n";
            return 2;
        }
        QThread::usleep(200);
    }
    try {
        db::Databases dbs(folder);
        const std::vector<orders::Operator> operators = orders::ReadOperators(dbs);
        if (operators.empty() || !orders::OperatorPasswordMatches(dbs, operators.front().id, u"zakaz"_s)) {
            std::cerr << "the shipped operator cannot send\n";
            return 1;
        }
        forms::StringGrid grid(u"glavtab"_s);
        grid.setColCount(estimate::kColumnCount);
        grid.setRowCount(2);
        addLine(grid, u"Вентилятор ВК-125"_s, u"T20101"_s, u"3"_s);
        addLine(grid, u"Вентилятор ВК-160"_s, u"T20102"_s, u"1"_s);
        for (int i = 0; i < count; ++i) {
            const int id = orders::WriteOrder(dbs, grid, {operators.front().id, u"05.03.2026"_s, u"09:04:05"_s, QString()},
                                              folder + u"/Data/zakaz"_s);
            std::cout << id << std::endl;
        }
    } catch (const util::Error& e) {
        std::cerr << e.text().toStdString() << '\n';
        return 1;
    }
    return 0;
}
