#pragma once

#include "forms/string_grid.h"
#include "forms/ui.h"

#include <QString>
#include <functional>

namespace documents {

class ProgressPanel;

// The file names of an appendix: "<folder>/Приложение к <name>.docx" and the name in its title.
struct AppendixName {
    QString file;
    QString name;
};
AppendixName AppendixNameFor(const QString& fileName);

// The picture of a product line: its column 89 name inside Data\Pict of the program folder. A name
// that would reach outside that folder (a drive, a root, "..") gives an empty path.
QString PicturePath(const QString& programFolder, const QString& name);

// `MakeGraphicAppendix`: a Word document with the numbered pictures of the document lines, three
// to a row, saved beside the file it belongs to. Returns the appendix file, or empty when it was not
// made (the template is missing: the user is told). Errors while filling are thrown.
QString MakeGraphicAppendix(const forms::StringGrid& grid, const QString& programFolder, const QString& fileName,
                            ProgressPanel& progress, forms::Ui& ui);

}  // namespace documents
