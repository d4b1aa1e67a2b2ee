#pragma once

#include "util/error.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <string>

// Office Open XML files (.docx, .xlsx) and OpenDocument files (.ods): a zip package of XML parts.
namespace office {

// A template or document that cannot be opened, read or written.
class Error : public util::Error {
public:
    using util::Error::Error;
};

// The parts of a package, held in memory from opening to saving.
class Package {
public:
    // Reads every part of the zip file; throws office::Error when it is missing or not a zip.
    static Package open(const QString& path);

    bool has(const std::string& name) const { return m_parts.count(name) > 0; }
    // The part's bytes; throws office::Error when the package has no such part.
    const QByteArray& part(const std::string& name) const;
    void setPart(const std::string& name, QByteArray data) { m_parts[name] = std::move(data); }
    const std::map<std::string, QByteArray>& parts() const { return m_parts; }

    // Writes the package to a temporary file beside the path and renames it into place, so a
    // failed save never leaves half a document; throws office::Error on failure.
    void save(const QString& path) const;

private:
    std::map<std::string, QByteArray> m_parts;
};

// "content" with a part's folder: the part name that a relationship target names.
std::string resolvePartName(const std::string& sourcePart, const std::string& target);

}  // namespace office
