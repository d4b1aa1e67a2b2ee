#pragma once

// Random trials of the paths that take what a user or another workstation hands in: table files,
// the recalculation of estimates whose cells may hold anything, the reopening of such rows in edit
// mode, and the documents made from them.
// The runs are deterministic for a seed. ctest runs a few per path; a longer run, and one run alone:
//   STAVLO_FUZZ_RUNS=5000 STAVLO_FUZZ_SEED=7 build-test/bin/fuzz_tests
//   STAVLO_FUZZ_FIRST=79 STAVLO_FUZZ_RUNS=1 STAVLO_FUZZ_SEED=7 build-test/bin/fuzz_tests
#include "calc/editing/editing_fixture.h"
#include "documents/documents_fixture.h"

#include <QByteArray>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

// The number of runs of each path, and the seed of the first.
inline int runs(int byDefault)
{
    const QByteArray v = qgetenv("STAVLO_FUZZ_RUNS");
    return v.isEmpty() ? byDefault : v.toInt();
}
inline unsigned seed()
{
    const QByteArray v = qgetenv("STAVLO_FUZZ_SEED");
    return v.isEmpty() ? 1u : v.toUInt();
}
// The first run (each run draws from its own sequence, so that a failing one can be run alone).
inline int firstRun()
{
    return qgetenv("STAVLO_FUZZ_FIRST").toInt();
}

class Random {
public:
    Random(unsigned seed, int run)
    {
        std::seed_seq sequence{seed, static_cast<unsigned>(run)};
        m_engine.seed(sequence);
    }
    // 0 .. n - 1
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    bool chance(int percent) { return below(100) < percent; }

    // A text that tells a fault when it reaches a number, an integer, a file line or an XML cell.
    QString text()
    {
        static const QString kTexts[] = {
            u""_s, u"0"_s, u"-0"_s, u"-1"_s, u"-250"_s, u"1"_s, u"7"_s, u"45"_s, u"90"_s, u"250"_s, u"2147483647"_s,
            u"2147483648"_s, u"-2147483649"_s, u"536870912"_s, u"4294967296"_s, u"9007199254740992"_s,
            u"100000000000000"_s, u"1E15"_s, u"1E300"_s, u"-1E300"_s, u"1E-300"_s, u"NaN"_s, u"inf"_s, u"0,0001"_s,
            u",5"_s, u"1,5"_s, u"2,5"_s, u"+5"_s, u" 7 "_s, u"99999999999999999999"_s, u"x"_s, u"n"_s, u"#"_s,
            u"\x0b"_s, u"a\nb"_s, u"\r\n"_s, u"\t"_s, u"\x01\x1f"_s, u"&<>\"'"_s, u"]]>"_s, u"Ф-250"_s,
            u"Фланец круглый"_s, u"шт."_s, u"-1"_s, u"True"_s, u"kestum"_s, u"..\\..\\x.jpg"_s, u"/etc/passwd"_s,
            QString(1, QChar(0xFFFE)), QString(1, QChar(0xD800)), QString(1, QChar(0x20AC)), QString(300, u'9'),
            QString(3000, u'Ж'),
        };
        const int n = static_cast<int>(std::size(kTexts));
        if (chance(80)) return kTexts[below(n)];
        // Two joined, or random characters.
        if (chance(50)) return kTexts[below(n)] + kTexts[below(n)];
        QString s;
        for (int i = below(12); i > 0; --i) s += QChar(static_cast<char16_t>(below(chance(80) ? 128 : 0x500)));
        return s;
    }

    // A number text, mostly one that no product can have or no integer can hold.
    QString number()
    {
        static const QString kNumbers[] = {
            u"0"_s, u"-1"_s, u"-250"_s, u"1"_s, u"3"_s, u"45"_s, u"90"_s, u"250"_s, u"1500"_s, u"2147483647"_s,
            u"2147483648"_s, u"536870912"_s, u"9007199254740992"_s, u"100000000000000"_s, u"0,0001"_s, u"1,5"_s,
            u"10000001"_s, u"-2147483648"_s,
        };
        return kNumbers[below(static_cast<int>(std::size(kNumbers)))];
    }

private:
    std::mt19937 m_engine;
};

// A row of an estimate: its cells and height.
struct EstimateRow {
    QStringList cells;
    int height;
};
// A product's rows: the hidden rows, then the visible main row.
using Group = std::vector<EstimateRow>;

inline std::vector<Group> groupsOf(const forms::StringGrid& grid)
{
    std::vector<Group> groups;
    Group current;
    for (int r = 1; r < grid.rowCount() - 1; ++r) {
        current.push_back({grid.rowCells(r), grid.rowHeight(r)});
        if (grid.rowHeight(r) > 1) {
            groups.push_back(std::move(current));
            current.clear();
        }
    }
    return groups;
}

// The estimate of these groups and its empty last row.
inline void setEstimate(forms::StringGrid& grid, const std::vector<Group>& groups)
{
    grid.setRowCount(1);
    grid.setRowCount(2);
    for (const Group& g : groups) {
        for (const EstimateRow& row : g) {
            const int r = grid.rowCount() - 1;
            grid.insertRows(r, 1);
            grid.setRowCells(r, row.cells);
            grid.setRowHeight(r, row.height);
        }
    }
}

inline std::vector<Group> someGroups(Random& random, const std::vector<Group>& all, int most)
{
    std::vector<Group> chosen;
    for (int i = 1 + random.below(most); i > 0; --i) chosen.push_back(all[static_cast<std::size_t>(random.below(static_cast<int>(all.size())))]);
    return chosen;
}

// One of a main row's snapshot columns (`snapshotPercent` of the time) or key columns made to hold
// anything, mostly a number.
inline void damageCell(Random& random, QStringList& cells, int snapshotPercent)
{
    namespace col = estimate::col;
    constexpr int kKeyColumns[] = {col::Quantity, col::Discount, col::ProductType, col::PanelKind, col::Article};
    const int c = random.chance(snapshotPercent) ? col::SnapshotFirst + random.below(29) : kKeyColumns[random.below(5)];
    cells[c] = random.chance(70) ? random.number() : random.text();
}

// Every cell of the estimate with its height, as one text per row.
inline QStringList estimateText(const forms::StringGrid& grid)
{
    QStringList out;
    for (int r = 1; r < grid.rowCount(); ++r) out << QString::number(grid.rowHeight(r)) + u'#' + grid.rowCells(r).mid(1).join(u'|');
    return out;
}

}  // namespace fuzz

// The main window with its calculators and documents, and an estimate of one of every product.
class FuzzTest : public DocumentsTest {
public:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        editing::addCatalogueItem(*w().databases());
        for (const calc::CalculatorDecl* decl : calculators->all()) {
            const QString button = QString::fromUtf16(decl->button);
            for (const auto& [name, value] : editing::productInputs().value(button)) {
                forms::Control& c = name.in(w());
                const QString v = QString::fromUtf8(value);
                if (auto* e = dynamic_cast<forms::Edit*>(&c)) e->setText(v);
                if (auto* l = dynamic_cast<forms::ComboBox*>(&c)) l->userSelect(v.mid(1).toInt());
                if (auto* b = dynamic_cast<forms::CheckBox*>(&c)) b->setChecked(v == u"+"_s);
            }
            press(calc::ButtonName{decl->button});
        }
        ASSERT_EQ(messages(), "");
        products = fuzz::groupsOf(grid());
        ASSERT_EQ(products.size(), calculators->all().size());
    }

    // Runs a command as the user's menu does; a question nobody answered is answered Yes (or OK) and
    // the command run again from the same state (`reset`), as often as questions come.
    void answering(const std::function<void()>& reset, const std::function<void()>& command)
    {
        QStringList answers;
        for (int tries = 0; tries < 12; ++tries) {
            ui.clearMessages();
            reset();
            for (const QString& a : answers) ui.queue(a);
            try {
                w().runCommand(command);
                // A command refused with a message before its save dialog leaves the file name unasked.
                EXPECT_TRUE(!ui.answersLeft() || !ui.messageLines().isEmpty()) << "a command ended silently";
                ui.clearAnswers();
                return;
            } catch (const forms::ScriptFailure& f) {
                if (f.text.startsWith(u"no answer"_s)) {
                    answers << u"yes"_s;
                } else if (answers.isEmpty()) {
                    ADD_FAILURE() << f.text.toStdString();
                    return;
                } else if (answers.last() == u"yes"_s) {
                    answers.last() = u"ok"_s;
                } else {
                    answers.last() = u"no"_s;
                }
                // The failing question took the last answer queued: none are left over.
            }
        }
        ADD_FAILURE() << "more questions than answers";
    }

    // Runs `command` as `answering` does on an estimate of these groups, with the limits off or on and
    // edit mode on or off; returns the estimate as it was before.
    QStringList onEstimate(const std::vector<fuzz::Group>& groups, bool limitsOff, bool editMode,
                           const std::function<void()>& command)
    {
        QStringList before;
        answering(
            [&] {
                fuzz::setEstimate(grid(), groups);
                menu(set::N12, limitsOff);
                menu(set::N41, editMode);
                before = fuzz::estimateText(grid());
            },
            command);
        return before;
    }

    // Runs `trial` once for each run, from that run's own random sequence; returns the number of runs.
    template <class Trial>
    int eachRun(int byDefault, Trial trial)
    {
        const int runs = fuzz::runs(byDefault);
        for (int run = fuzz::firstRun(); run < fuzz::firstRun() + runs; ++run) {
            fuzz::Random random(fuzz::seed(), run);
            SCOPED_TRACE(run);
            trial(random);
        }
        return runs;
    }
    // Runs `trial` once from the sequence of that seed's run (a run a longer trial found at fault),
    // whatever the STAVLO_FUZZ_* variables say.
    template <class Trial>
    void oneRun(unsigned seed, int run, Trial trial)
    {
        fuzz::Random random(seed, run);
        SCOPED_TRACE("seed " + std::to_string(seed) + " run " + std::to_string(run));
        trial(random);
    }

    std::vector<fuzz::Group> products;
};
