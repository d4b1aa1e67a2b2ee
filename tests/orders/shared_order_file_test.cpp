#include "db/databases.h"
#include "test_support/temp_data_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using db::Base;

namespace {

int count(db::Databases& dbs, const QString& sql)
{
    QSqlQuery q = dbs.exec(Base::ViDuvo, sql);
    return dbs.next(Base::ViDuvo, q) ? q.value(0).toInt() : -1;
}

// Workstations sharing one folder start at the same moment on a folder without databases, each as a
// process of its own (stavlo-send-orders): each finds the files missing and creates them, reads the
// operators and sends its orders. In every other round the order program looks at the orders file
// every 20 ms from the same moment on, through a connection it keeps (opening the missing file, it
// leaves it empty). Whoever meets another's lock waits for it: no send fails, every order is stored
// once and the file stays sound. Several rounds, as the creation races only at the first moment.
TEST(SharedOrderFile, WorkstationsStartingAtOnceOnANewFileStoreEveryOrderOnce)
{
    if (onServer()) GTEST_SKIP() << "a shared database file";
    constexpr int kRounds = 4;
    constexpr int kSenders = 4;
    constexpr int kEach = 3;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDataFolder data;
        std::vector<std::unique_ptr<QProcess>> senders;
        for (int s = 0; s < kSenders; ++s) {
            auto& p = senders.emplace_back(std::make_unique<QProcess>());
            p->start(QStringLiteral(STAVLO_SEND_ORDERS), {data.programFolder(), QString::number(kEach)});
            ASSERT_TRUE(p->waitForStarted(60000)) << p->errorString().toStdString();
        }
        const QString orderProgram = u"order-program-%1"_s.arg(round);
        {
            QSqlDatabase look = QSqlDatabase::addDatabase(u"QSQLITE"_s, orderProgram);
            look.setDatabaseName(data.data(u"ViDuvo.sqlite"_s));
            if (round % 2 == 0) {
                ASSERT_TRUE(look.open()) << look.lastError().text().toStdString();
            }
            data.write(u"go"_s, QByteArray());
            QElapsedTimer running;
            running.start();
            for (std::size_t s = 0; s < senders.size() && running.elapsed() < 300000;) {
                if (senders[s]->waitForFinished(20)) {
                    ++s;
                } else if (look.isOpen()) {
                    QSqlQuery(u"SELECT COUNT(*) FROM sqlite_master"_s, look).next();
                }
            }
            look.close();
        }
        QSqlDatabase::removeDatabase(orderProgram);
        std::set<int> ids;
        for (auto& p : senders) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
                ADD_FAILURE() << "a sender did not end in time";
                continue;
            }
            const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString() << out.toStdString();
            for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) ids.insert(line.toInt());
        }
        db::Databases dbs(data.programFolder());
        EXPECT_EQ(ids.size(), static_cast<std::size_t>(kSenders * kEach));
        EXPECT_EQ(count(dbs, u"SELECT COUNT(*) FROM stZakaz"_s), kSenders * kEach);
        EXPECT_EQ(count(dbs, u"SELECT COUNT(*) FROM lkZakProd"_s), 2 * kSenders * kEach);
        // The two catalogue items became two products, once each, whoever sent first.
        EXPECT_EQ(count(dbs, u"SELECT COUNT(*) FROM stProduct WHERE Articul IN ('T20101', 'T20102')"_s), 2);
        QSqlQuery check = dbs.exec(Base::ViDuvo, u"PRAGMA integrity_check"_s);
        ASSERT_TRUE(dbs.next(Base::ViDuvo, check));
        EXPECT_EQ(check.value(0).toString(), u"ok"_s);
        EXPECT_EQ(QDir(data.data(u"zakaz"_s)).entryList(QDir::Files).size(), kSenders * kEach);
        if (HasFailure()) break;
    }
}

}  // namespace
