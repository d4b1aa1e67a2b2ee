#pragma once

#include "office/package.h"

#include <QDirIterator>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <string_view>

// The first character of the UTF-8 text that XML 1.0 does not allow (a control character other than
// tab and line breaks, U+FFFE, U+FFFF, an encoded half of a surrogate pair, or a byte sequence that is
// no UTF-8 at all), as its code; empty when every character is allowed.
inline std::optional<unsigned> firstCharacterXmlRefuses(std::string_view utf8)
{
    const auto allowed = [](unsigned c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
               || (c >= 0x10000 && c <= 0x10FFFF);
    };
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
        const unsigned b = byte(i);
        const int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) return b;
        unsigned c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return b;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || !allowed(c)) return c;
        i += length;
    }
    return std::nullopt;
}

// Parses the XML part and names the first name, text or attribute value, character references
// resolved, that holds a character XML 1.0 does not allow; empty when the part is clean.
inline QString xmlCharacterFault(const QByteArray& bytes)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_full);
    if (!parsed) return QString::fromUtf8(parsed.description());
    QString fault;
    const auto check = [&fault](const char* what, const char* text) {
        if (!fault.isEmpty()) return;
        if (const auto c = firstCharacterXmlRefuses(text)) {
            fault = QStringLiteral("%1 holds the character U+%2").arg(QLatin1String(what)).arg(*c, 4, 16, QLatin1Char('0'));
        }
    };
    struct Walker : pugi::xml_tree_walker {
        std::function<void(const char*, const char*)> check;
        bool for_each(pugi::xml_node& n) override
        {
            check("a name", n.name());
            check("a text", n.value());
            for (const pugi::xml_attribute& a : n.attributes()) {
                check("an attribute name", a.name());
                check("an attribute value", a.value());
            }
            return true;
        }
    } walker;
    walker.check = check;
    doc.traverse(walker);
    return fault;
}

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
        } else if (const QString fault = xmlCharacterFault(bytes); !fault.isEmpty()) {
            faults << QStringLiteral("%1: %2").arg(part, fault);
        }
    }
    return faults;
}

// The parts of an Office Open XML package that its "[Content_Types].xml" gives no type, neither by the
// part's name nor by its extension (any case): Word and Excel refuse such a package, however its XML reads.
inline QStringList untypedParts(const QString& documentPath)
{
    office::Package package;
    try {
        package = office::Package::open(documentPath);
    } catch (const office::Error& e) {
        return {e.text()};
    }
    const std::string typesPart = "[Content_Types].xml";
    if (!package.has(typesPart)) return {};  // an OpenDocument file declares its parts otherwise
    pugi::xml_document types;
    const QByteArray& bytes = package.part(typesPart);
    if (!types.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()))) return {QString::fromStdString(typesPart)};
    QStringList extensions, names;
    for (const pugi::xml_node d : types.child("Types").children("Default")) extensions << QString::fromUtf8(d.attribute("Extension").value());
    for (const pugi::xml_node o : types.child("Types").children("Override")) names << QString::fromUtf8(o.attribute("PartName").value());
    QStringList untyped;
    for (const auto& [name, data] : package.parts()) {
        const QString part = QString::fromStdString(name);
        if (part == QString::fromStdString(typesPart) || part.endsWith(QLatin1Char('/'))) continue;
        const qsizetype dot = part.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot < 0 || dot < part.lastIndexOf(QLatin1Char('/')) ? QString() : part.mid(dot + 1);
        if (names.contains(QLatin1Char('/') + part, Qt::CaseInsensitive) || extensions.contains(extension, Qt::CaseInsensitive)) continue;
        untyped << part;
    }
    return untyped;
}

// Every Word document, workbook and OpenDocument spreadsheet under the folder (and its subfolders) is
// well-formed, and gives each of its parts a type; run by the fixtures of the tests that write documents
// when each test ends.
inline void expectWellFormedDocuments(const QString& folder)
{
    QDirIterator it(folder, {QStringLiteral("*.docx"), QStringLiteral("*.xlsx"), QStringLiteral("*.ods")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_EQ(xmlFaults(path), QStringList()) << path.toStdString();
        EXPECT_EQ(untypedParts(path), QStringList()) << path.toStdString();
    }
}
