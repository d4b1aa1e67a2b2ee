/*
 * Drives the main window without a user, through scripted dialogs, to write an estimate file. One
 * table fixes which calculator buttons are clicked and in what order. The writer sets up a
 * temporary program folder, opens the window on it, clicks through the table and then runs the
 * save command. Messages collected by the scripted interface are the error signal between these
 * steps, so each step checks them before the next one starts.
 */
#include "tools/sample_estimate.h"

#include "app/main_window.h"
#include "app/table_file_commands.h"
#include "calc/consumables/controls.h"
#include "calc/inserts/controls.h"
#include "calc/supports/controls.h"
#include "forms/scripted_ui.h"
#include "test_support/user_folders.h"
#include "workbench/main_window_workbench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace sample {

namespace {

namespace supports = calc::supports;
namespace inserts = calc::inserts;
namespace consumables = calc::consumables;

constexpr SampleRow kRows[] = {
    {u"TabSheet21", supports::Button4},       // "Кронштейн"
    {u"sTabSheet29", supports::sButton27},    // "Кронштейн опорный"
    {u"sTabSheet30", supports::sButton28},    // "Пластина опорная"
    {u"sTabSheet34", supports::sButton33},    // "Промежуточный кронштейн"
    {u"TabSheet47", inserts::Button42},       // "П/ж круг."
    {u"TabSheet46", inserts::Button43},       // "П/ж овал."
    {u"sTabSheet53", consumables::sButton61}, // "Уголок"
    {u"sTabSheet54", consumables::sButton63}, // "Шинка"
    {u"sTabSheet55", consumables::sButton64}, // "Скоба стяжная"
    {u"sTabSheet56", consumables::sButton65}, // "Лента"
    {u"sTabSheet57", consumables::sButton66}, // "Скотч"
};

}  // namespace

std::span<const SampleRow> sampleRows()
{
    return kRows;
}

// Stops at the first row that makes the program say anything and returns that text after the
// button's name; rows priced before it stay in the estimate.
QString priceSampleRows(app::MainWindow& w, forms::ScriptedUi& ui)
{
    // Messages left from earlier work would otherwise be blamed on the first row.
    ui.clearMessages();
    for (const SampleRow& row : kRows) {
        w.runCommand([&] { row.button.in(w).click(); });
        if (!ui.messageLines().isEmpty()) return row.button.str() + u": "_s + ui.messageLines().join(u'\n');
    }
    return {};
}

int writeSampleEstimate(const QString& dataDir, const QString& file, std::ostream& err)
{
    // Declared first, so the folder is deleted only after the window and the redirected user
    // folders are gone.
    QTemporaryDir programFolder;
    std::error_code copied;
    if (programFolder.isValid()) {
        std::filesystem::copy(QDir(dataDir).absolutePath().toStdString(), (programFolder.path() + u"/Data"_s).toStdString(),
                              std::filesystem::copy_options::recursive, copied);
    }
    // With an invalid temporary folder no copy is tried and the error code stays clear, so both
    // are tested.
    if (!programFolder.isValid() || copied) {
        err << "cannot copy the Data folder " << dataDir.toStdString() << '\n';
        return 1;
    }
    QDir(programFolder.path()).mkpath(u"home"_s);
    const test_support::UserFoldersIn userFolders(programFolder.path() + u"/home"_s);

    forms::ScriptedUi ui;
    app::Session session;
    session.programFolder = programFolder.path() + u'/';
    session.accessMode = app::kFullMode;
    session.rightsLevel = true;
    app::MainWindow w(ui, session);
    w.programFilesDir = programFolder.path() + u"/ProgramFiles"_s;
    const auto calculators = app::installCalculators(w);
    w.firstShow();
    // Checked before pricing, which clears the messages.
    if (!ui.messageLines().isEmpty()) {
        err << ui.messageLines().join(u'\n').toStdString() << '\n';
        return 1;
    }
    if (const QString said = priceSampleRows(w, ui); !said.isEmpty()) {
        err << said.toStdString() << '\n';
        return 1;
    }
    const QString target = QFileInfo(file).absoluteFilePath();
    // An older file left here would pass the existence check below even if nothing was saved.
    QFile::remove(target);
    // The answer must be queued before the command that asks for it.
    ui.queue(target);
    app::N46Click(w);
    if (!QFileInfo::exists(target)) {
        err << "not saved: " << ui.messageLines().join(u'\n').toStdString() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace sample
