#pragma once

#include <QString>

namespace documents {

// The number a document takes from its kind's counter file (`Data\nomerzakazaKP.inf` and the
// others), whose first line is the number the next document of that kind gets.
struct DocumentNumber {
    QString number;   // empty when the counter could not give one
    QString warning;  // why the document has no number; empty when it has one
};

// Takes the counter's number and rewrites the file with that number plus one before the document
// uses it, so that no two documents get the same number: a document whose save fails later leaves
// its number unused rather than handing it out again. Several workstations share the Data folder,
// so the file is held under a lock from reading to rewriting. A counter that cannot be locked,
// read, understood or rewritten gives an empty number and a warning saying why; the file then
// stays as it was.
DocumentNumber TakeDocumentNumber(const QString& path);

}  // namespace documents
