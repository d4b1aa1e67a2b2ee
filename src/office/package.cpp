/*
 * Reads a whole zip archive into a map from part name to bytes, and packs that map into a new
 * archive. Opening closes the zip before it returns, so later edits touch memory alone and the
 * source file may be replaced. Saving leaves the map as it is and can be repeated: it builds the
 * archive in a memory buffer, then hands the finished bytes to util::writeFileBytes. A failed save
 * reaches the caller as office::Error.
 */
#include "office/package.h"

#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace office {

Package Package::open(const QString& path)
{
    int err = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!zip) throw Error(u"Не удалось открыть файл "_s + path);
    Package p;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, i, 0, &st) != 0) continue;
        std::string name = st.name;
        // A name ending in a slash is a folder entry without bytes: "word/" is passed over,
        // "word/document.xml" is kept.
        if (!name.empty() && name.back() == '/') continue;
        zip_file_t* f = zip_fopen_index(zip, i, 0);
        if (!f) {
            zip_close(zip);
            throw Error(u"Файл повреждён: "_s + path);
        }
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        // The buffer starts uninitialized, so only a read of the full unpacked size may enter the
        // map.
        if (got != static_cast<zip_int64_t>(st.size)) {
            zip_close(zip);
            throw Error(u"Файл повреждён: "_s + path);
        }
        p.m_parts[name] = std::move(data);
    }
    zip_discard(zip);
    return p;
}

const QByteArray& Package::part(const std::string& name) const
{
    auto it = m_parts.find(name);
    if (it == m_parts.end()) throw Error(u"В документе нет части "_s + QString::fromStdString(name));
    return it->second;
}

void Package::save(const QString& path) const
{
    // libzip writes the archive into memory; it then replaces the old file only when it is whole on disk.
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr) : nullptr;
    if (!zip) {
        if (buffer) zip_source_free(buffer);
        throw Error(u"Не удалось сохранить файл "_s + path);
    }
    // zip_close gives up the archive's hold on the source; this second reference keeps the packed
    // bytes readable afterwards.
    zip_source_keep(buffer);
    // "[Content_Types].xml" first, as readers expect.
    auto add = [&](const std::string& name, const QByteArray& data) {
        // libzip does not copy the bytes here but reads them in zip_close, so the data must stay
        // unchanged in m_parts until then.
        zip_source_t* s = zip_source_buffer(zip, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        const zip_int64_t index = s ? zip_file_add(zip, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Only a successful zip_file_add takes over the source.
            if (s) zip_source_free(s);
            return false;
        }
        // The fastest deflate: a sheet of a long list is written several times faster, hardly larger.
        return zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) == 0;
    };
    bool ok = true;
    // An OpenDocument file starts with its "mimetype" part, stored uncompressed, so that readers
    // can tell the kind of file from its first bytes.
    if (has("mimetype")) {
        ok = add("mimetype", part("mimetype"));
        // Index 0 is the mimetype because nothing was added before it; this replaces the deflate
        // setting that add has just made.
        ok = ok && zip_set_file_compression(zip, 0, ZIP_CM_STORE, 0) == 0;
    }
    if (has("[Content_Types].xml")) ok = ok && add("[Content_Types].xml", part("[Content_Types].xml"));
    for (const auto& [name, data] : m_parts) {
        if (name != "[Content_Types].xml" && name != "mimetype") ok = ok && add(name, data);
    }
    const bool closed = ok && zip_close(zip) == 0;
    // A failed zip_close leaves the archive open, so it is discarded before the extra reference is
    // released.
    if (!closed) {
        zip_discard(zip);
        zip_source_free(buffer);
        throw Error(u"Не удалось сохранить файл "_s + path);
    }
    QByteArray bytes;
    if (zip_source_open(buffer) == 0) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            bytes.resize(static_cast<qsizetype>(st.size));
            // A short read would save a damaged archive: nothing is saved then.
            if (zip_source_read(buffer, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size)) bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);

    try {
        // Empty bytes stand for a failure to open, measure or read the buffer; throwing here sends
        // them through the same handler as a failed write.
        if (bytes.isEmpty()) throw util::FileError(path);
        util::writeFileBytes(path, bytes);
    } catch (const util::FileError&) {
        throw Error(u"Не удалось сохранить файл "_s + path);
    }
}

// Relative to "word/document.xml", "media/a.png" gives "word/media/a.png" and "../docProps/a.xml"
// gives "docProps/a.xml"; "/word/a.xml" ignores the source part and only loses its slash.
std::string resolvePartName(const std::string& sourcePart, const std::string& target)
{
    if (!target.empty() && target[0] == '/') return target.substr(1);
    const auto slash = sourcePart.rfind('/');
    QString base = slash == std::string::npos ? QString() : QString::fromStdString(sourcePart.substr(0, slash + 1));
    QString joined = QDir::cleanPath(base + QString::fromStdString(target));
    return joined.toStdString();
}

}  // namespace office
