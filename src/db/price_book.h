#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {

class Databases;

// The lookups of every product calculator in KofBase (product bans, price coefficients, labour
// costs), answered from copies of their tables kept in memory: a press runs no statement for them.
// The copies are read again when the data changed: a write of this program to KofBase counts at
// once; a commit of another connection (another program, another workstation) is seen by the first
// lookup of the next command, after `recheck()`, through SQLite's data_version or the server's
// current snapshot. The answers and the errors are those of db/pricing.h, which states the rules.
class PriceBook {
public:
    enum class Coefficients { Galvanised, Stainless, Steel };

    explicit PriceBook(Databases& dbs);

    // A new command: the next lookup first tests whether KofBase changed.
    void recheck()
    {
        if (!m_held) m_recheck = true;
    }
    // A batch of presses (a price list) prices from one reading of KofBase: while held, only its
    // first lookup tests for changes of other connections (this program's own writes still count).
    void hold(bool held)
    {
        m_held = held;
        m_recheck = true;
    }

    bool isProductBanned(const QString& productId);
    double priceCoefficient(Coefficients table, const QString& productId, double size);
    double labourCostExact(const QString& category, double size, double factor1, double factor2);
    int labourCost(const QString& category, double size, double factor1, double factor2);

private:
    struct Range {
        double from;  // a missing bound never holds a size; a text bound compares above every number
        double to;
        double value;
    };
    using Ranges = QHash<int, std::vector<Range>>;  // by id, in the order the table's key gives
    enum Table { Bans, Galvanised, Stainless, Steel, LabourRates, LabourRanges, TableCount };

    // Drops the copies when KofBase changed since they were read.
    void renew();
    void load(Table table);
    static std::optional<double> inRange(const Ranges& ranges, int id, double size);

    Databases& m_dbs;
    bool m_recheck = true;
    bool m_held = false;
    std::uint64_t m_writes = 0;
    QString m_dataVersion;  // empty: not read yet
    bool m_loaded[TableCount] = {};
    QHash<int, bool> m_bans;
    Ranges m_coefficients[3];
    QHash<int, double> m_labourRates;
    Ranges m_labourRanges;
};

}  // namespace db
