#include "office/xml_part.h"

#include <sstream>

using namespace Qt::StringLiterals;

namespace office {

QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u'\n';
        } else if (c == u'\n' || c == u'\v' || c == u'\f') {
            out += u'\n';
        } else if (c == u'\t' || (c >= 0x20 && c < 0xD800) || (c > 0xDFFF && c < 0xFFFE)) {
            out += QChar(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += QChar(c);
            out += text[++i];
        }
        // Anything else (other control characters, a lone surrogate, U+FFFE, U+FFFF) is dropped.
    }
    return out;
}

void loadPart(pugi::xml_document& doc, const Package& package, const std::string& name)
{
    const QByteArray& data = package.part(name);
    if (!doc.load_buffer(data.constData(), static_cast<size_t>(data.size()), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw Error(u"Повреждена часть документа "_s + QString::fromStdString(name));
}

void storePart(const pugi::xml_document& doc, Package& package, const std::string& name)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    std::string s = out.str();
    package.setPart(name, QByteArray(s.data(), static_cast<qsizetype>(s.size())));
}

pugi::xml_node child(pugi::xml_node parent, const char* name)
{
    pugi::xml_node c = parent.child(name);
    return c ? c : parent.append_child(name);
}

std::string relationshipsPart(const std::string& sourcePart)
{
    const auto slash = sourcePart.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : sourcePart.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? sourcePart : sourcePart.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

static std::string findRelationship(const Package& package, const std::string& sourcePart, const char* attribute,
                                    const std::string& value)
{
    const std::string name = relationshipsPart(sourcePart);
    if (!package.has(name)) return {};
    pugi::xml_document doc;
    loadPart(doc, package, name);
    for (auto r : doc.child("Relationships").children("Relationship")) {
        if (value == r.attribute(attribute).value()) return resolvePartName(sourcePart, r.attribute("Target").value());
    }
    return {};
}

std::string relationshipTarget(const Package& package, const std::string& sourcePart, const char* type)
{
    return findRelationship(package, sourcePart, "Type", type);
}

std::string relationshipById(const Package& package, const std::string& sourcePart, const std::string& id)
{
    return findRelationship(package, sourcePart, "Id", id);
}

Relationships::Relationships(const Package& package, const std::string& sourcePart) : m_part(relationshipsPart(sourcePart))
{
    if (package.has(m_part)) {
        loadPart(m_doc, package, m_part);
    } else {
        auto rels = m_doc.append_child("Relationships");
        rels.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    }
    for (auto r : m_doc.child("Relationships").children("Relationship")) m_ids.insert(r.attribute("Id").value());
}

std::string Relationships::add(const char* type, const std::string& target)
{
    // The numbers below m_next are all taken: they were there, or given out here.
    std::string id;
    do {
        id = "rIdSt" + std::to_string(m_next++);
    } while (m_ids.count(id));
    m_ids.insert(id);
    auto r = m_doc.child("Relationships").append_child("Relationship");
    r.append_attribute("Id") = id.c_str();
    r.append_attribute("Type") = type;
    r.append_attribute("Target") = target.c_str();
    return id;
}

void Relationships::store(Package& package) const
{
    storePart(m_doc, package, m_part);
}

void addDefaultContentType(Package& package, const std::string& extension, const char* contentType)
{
    pugi::xml_document doc;
    loadPart(doc, package, "[Content_Types].xml");
    auto types = doc.child("Types");
    for (auto d : types.children("Default")) {
        if (QString::fromUtf8(d.attribute("Extension").value()).compare(QString::fromStdString(extension), Qt::CaseInsensitive) == 0)
            return;
    }
    auto d = types.prepend_child("Default");
    d.append_attribute("Extension") = extension.c_str();
    d.append_attribute("ContentType") = contentType;
    storePart(doc, package, "[Content_Types].xml");
}

}  // namespace office
