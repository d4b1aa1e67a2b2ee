#include "documents/graphic_appendix.h"

#include "documents/preparation.h"
#include "estimate/estimate_grid.h"
#include "office/word_document.h"
#include "util/paths.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace documents {

AppendixName AppendixNameFor(const QString& fileName)
{
    QString path = fileName;
    path.replace(u'\\', u'/');
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QString name = QFileInfo(path.mid(slash + 1)).completeBaseName();
    return {folder + u"Приложение к "_s + name + u".docx"_s, name};
}

QString PicturePath(const QString& programFolder, const QString& name)
{
    if (name.isEmpty() || name.contains(u':') || name.startsWith(u'/') || name.startsWith(u'\\')) return {};
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        if (p == u".."_s || p == u"."_s) return {};
    }
    return util::resolvePath(programFolder, u"Data\\Pict\\"_s + parts.join(u'\\'));
}

QString MakeGraphicAppendix(const forms::StringGrid& grid, const QString& programFolder, const QString& fileName,
                            ProgressPanel& progress, forms::Ui& ui)
{
    const AppendixName names = AppendixNameFor(fileName);
    QStringList pictures;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (IsDocumentLine(grid, r)) pictures << grid.cell(estimate::col::Picture, r);
    }
    const int n = static_cast<int>(pictures.size());
    const int extraPairs = n > 3 ? (n + 2) / 3 - 1 : 0;

    const QString templ = util::resolvePath(programFolder, u"Data\\GrafPrilFile.docx"_s);
    std::optional<office::WordDocument> opened;
    try {
        opened.emplace(office::WordDocument::open(templ));
    } catch (const office::Error&) {
        ui.information(u"Не найден файл шаблона для графического приложения.\r\n"_s + programFolder +
                       u"Data\\GrafPrilFile.docx"_s);
        return {};
    }
    office::WordDocument& doc = *opened;
    for (int i = 0; i < extraPairs; ++i) {
        doc.addRow(2, 1);
        doc.addRow(2, 2);
    }
    const QString nopic = util::resolvePath(programFolder, u"Data\\Pict\\nopic.gif"_s);
    int r = 1, c = 1;
    for (int k = 1; k <= n; ++k) {
        doc.setCellText(2, r, c, QString::number(k));
        const QString path = PicturePath(programFolder, pictures[k - 1]);
        try {
            if (path.isEmpty()) throw office::Error(u"нет рисунка"_s);
            doc.addPicture(2, r + 1, c, path);
        } catch (const office::Error&) {
            doc.addPicture(2, r + 1, c, nopic);
        }
        if (++c > 3) {
            r += 2;
            c = 1;
        }
        progress.advance();
    }
    doc.setCellText(1, 1, 1, u"Графическое приложение к файлу \""_s + names.name + u"\"."_s);
    doc.saveAs(names.file);
    return names.file;
}

}  // namespace documents
