#pragma once

#include "office/package.h"

#include <QDirIterator>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// The XML parts of a written document that are not well-formed XML 1.0 (a character reference to a
// control character is enough to make Word, Excel and LibreOffice refuse the whole file), each with
// the reader's complaint; empty when every part reads. The program's own reader is lenient, so
// reading a document back does not show this.
inline QStringList xmlFaults(const QString& documentPath)
{
    QStringList faults;
    office::Package package;
    try {
        package = office::Package::open(documentPath);
    } catch (const office::Error& e) {
        return {e.text()};
    }
    for (const auto& [name, bytes] : package.parts()) {
        const QString part = QString::fromStdString(name);
        if (!part.endsWith(QLatin1String(".xml")) && !part.endsWith(QLatin1String(".rels"))) continue;
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd()) reader.readNext();
        if (reader.hasError()) {
            faults << QStringLiteral("%1, line %2: %3").arg(part).arg(reader.lineNumber()).arg(reader.errorString());
        }
    }
    return faults;
}

// Every Word document and workbook under the folder (and its subfolders) is well-formed; run by the
// fixtures of the tests that write documents when each test ends.
inline void expectWellFormedDocuments(const QString& folder)
{
    QDirIterator it(folder, {QStringLiteral("*.docx"), QStringLiteral("*.xlsx")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_EQ(xmlFaults(path), QStringList()) << path.toStdString();
    }
}
