#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace documents {

// A document counter file (`Data\nomerzakazaKP.inf` and the others): its first line is the number
// the next document of its kind gets. Several workstations share the Data folder, so the file is
// held under a lock from reading the number until the document is saved, and rewritten through a
// temporary file, advanced once per saved document.
class CounterFile {
public:
    // Locks and reads the file; throws util::Error with a message naming the file when it cannot
    // be locked or read or its first line is not a whole number.
    explicit CounterFile(const QString& path);
    ~CounterFile();

    const QString& number() const { return m_number; }
    // Writes the number plus one; throws util::Error when the file cannot be written.
    void advance();

private:
    QString m_path;
    QString m_number;
    long long m_value = 0;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace documents
