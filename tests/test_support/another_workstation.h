#pragma once

#include "db/databases.h"

#include <chrono>
#include <future>
#include <thread>

// Another workstation writing to the orders database through a connection of its own (to the same
// file, or the same server database): once constructed, it holds the write lock of an open
// transaction for the given time, or until released, and then commits a client "Другой". Released
// and joined when it goes.
class AnotherWorkstationWriting {
public:
    AnotherWorkstationWriting(const QString& programFolder, std::chrono::milliseconds hold = std::chrono::hours(1))
    {
        std::future<void> started = m_writing.get_future();
        m_thread = std::thread([this, programFolder, hold, released = m_release.get_future()] {
            db::Databases own(programFolder);
            db::Transaction t(own, db::Base::ViDuvo);
            own.exec(db::Base::ViDuvo, QStringLiteral("INSERT INTO stClient (stName) VALUES (?)"),
                     {QStringLiteral("Другой")});
            m_writing.set_value();
            released.wait_for(hold);
            t.commit();
        });
        started.wait();
    }
    ~AnotherWorkstationWriting()
    {
        release();
        m_thread.join();
    }
    AnotherWorkstationWriting(const AnotherWorkstationWriting&) = delete;
    AnotherWorkstationWriting& operator=(const AnotherWorkstationWriting&) = delete;

    // Commits now, also before the time is up.
    void release()
    {
        if (m_released) return;
        m_released = true;
        m_release.set_value();
    }

private:
    std::promise<void> m_writing;
    std::promise<void> m_release;
    bool m_released = false;
    std::thread m_thread;
};
