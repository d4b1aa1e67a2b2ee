#pragma once

#include "office/package.h"

#include <QString>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace office {

// A text as a document may hold it: XML 1.0 allows no control characters but tab and line breaks,
// no U+FFFE or U+FFFF and no half of a surrogate pair, and one of them (or a character reference to
// it) makes the whole part unreadable. Line breaks of any kind (CR LF, CR, and the vertical tab and
// form feed of pasted spreadsheet and Word texts) become '\n', which the documents write as their
// own line break; the other characters XML does not allow are dropped. Every text the Word, Excel
// and OpenDocument writers take from outside passes through here.
QString xmlText(const QString& text);

// Parses a part of the package; throws office::Error when it is not well-formed XML.
void loadPart(pugi::xml_document& doc, const Package& package, const std::string& name);
// Serialises the document back into the package, UTF-8 with its declaration.
void storePart(const pugi::xml_document& doc, Package& package, const std::string& name);
// The first child element of that name, created (appended) when missing.
pugi::xml_node child(pugi::xml_node parent, const char* name);
// The relationships part of a part ("word/_rels/document.xml.rels"; "_rels/.rels" for the package).
std::string relationshipsPart(const std::string& sourcePart);
// The part that the source part's relationship of that type (or of that id) names; empty when none.
std::string relationshipTarget(const Package& package, const std::string& sourcePart, const char* type);
std::string relationshipById(const Package& package, const std::string& sourcePart, const std::string& id);
// A part's relationships, read once and kept until stored back: a document that adds one for every
// line (a picture each) must not read and write the whole part again for each, nor look for a free id
// from the first one up.
class Relationships {
public:
    // The relationships the package holds for the part (none yet when it has no relationships part).
    Relationships(const Package& package, const std::string& sourcePart);
    // Adds a relationship of the given type and returns its id: "rIdSt" and the least number no
    // relationship of the part has taken.
    std::string add(const char* type, const std::string& target);
    // Writes the relationships into the package.
    void store(Package& package) const;

private:
    std::string m_part;
    pugi::xml_document m_doc;
    std::set<std::string> m_ids;
    int m_next = 1;
};
// Makes sure the content types know the file extension.
void addDefaultContentType(Package& package, const std::string& extension, const char* contentType);

}  // namespace office
