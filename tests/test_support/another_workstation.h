#pragma once

#include "db/databases.h"

#include <chrono>
#include <exception>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <gtest/gtest.h>

// Another workstation writing to the orders database through a connection of its own (to the same
// file, or the same server database): once constructed, it holds the write lock of an open
// transaction for the given time, or until released, and then commits a client "Другой". Released
// and joined when it goes. On a shared SQLite file `wait` replaces how long its statements wait
// for another connection's lock (0: not at all, so that a lock held anywhere fails it at once).
// A write that fails (opening, the insert, the commit) fails the test with its reason, as soon as
// it is known: at construction when the write never began, else when it goes.
class AnotherWorkstationWriting {
public:
    AnotherWorkstationWriting(const QString& programFolder, std::chrono::milliseconds hold = std::chrono::hours(1),
                              std::optional<std::chrono::milliseconds> wait = std::nullopt)
    {
        std::future<bool> started = m_writing.get_future();
        m_thread = std::thread([this, programFolder, hold, wait, released = m_release.get_future()] {
            bool writing = false;
            try {
                db::Databases own(programFolder);
                if (wait && own.settings().embedded()) {
                    own.exec(db::Base::ViDuvo, QStringLiteral("PRAGMA busy_timeout = %1").arg(wait->count()));
                }
                db::Transaction t(own, db::Base::ViDuvo);
                own.exec(db::Base::ViDuvo, QStringLiteral("INSERT INTO stClient (stName) VALUES (?)"),
                         {QStringLiteral("Другой")});
                m_writing.set_value(true);
                writing = true;
                released.wait_for(hold);
                t.commit();
            } catch (const std::exception& e) {
                m_error = e.what();
            } catch (...) {
                m_error = "unknown exception";
            }
            // An exception leaving the thread would end the test program; the test thread reports it.
            if (!writing) m_writing.set_value(false);
        });
        if (!started.get()) join();
    }
    ~AnotherWorkstationWriting() { join(); }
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
    // Lets the write end, waits for it and reports its failure, once.
    void join()
    {
        release();
        if (!m_thread.joinable()) return;
        m_thread.join();
        if (!m_error.empty()) ADD_FAILURE() << "Another workstation's write failed: " << m_error;
    }

    std::promise<bool> m_writing;  // whether the write began
    std::promise<void> m_release;
    bool m_released = false;
    std::string m_error;  // written by the thread before it signals or ends, read after
    std::thread m_thread;
};
