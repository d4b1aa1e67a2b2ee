#pragma once

#include "db/databases.h"

#include <chrono>
#include <future>
#include <thread>

// Another workstation writing to the orders database through a connection of its own (to the same
// file, or the same server database): once constructed, it holds the write lock of an open
// transaction for the given time and then commits a client "Другой". Joined when it goes.
class AnotherWorkstationWriting {
public:
    AnotherWorkstationWriting(const QString& programFolder, std::chrono::milliseconds hold)
    {
        std::future<void> started = m_writing.get_future();
        m_thread = std::thread([this, programFolder, hold] {
            db::Databases own(programFolder);
            db::Transaction t(own, db::Base::ViDuvo);
            own.exec(db::Base::ViDuvo, QStringLiteral("INSERT INTO stClient (stName) VALUES (?)"),
                     {QStringLiteral("Другой")});
            m_writing.set_value();
            std::this_thread::sleep_for(hold);
            t.commit();
        });
        started.wait();
    }
    ~AnotherWorkstationWriting() { m_thread.join(); }
    AnotherWorkstationWriting(const AnotherWorkstationWriting&) = delete;
    AnotherWorkstationWriting& operator=(const AnotherWorkstationWriting&) = delete;

private:
    std::promise<void> m_writing;
    std::thread m_thread;
};
