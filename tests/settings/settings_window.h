/*
 * Builds a form with five settings pages over a temporary folder and gives tests short ways to
 * reach its files and controls. The constructor fills the folder and builds the pages but reads no
 * settings; loadAll does that, so a test can alter the files with writeLines first. The pages and
 * the loader share one scripted ui, one set of variables and one loaded record.
 */
#pragma once

#include "forms/form.h"
#include "forms/scripted_ui.h"
#include "settings/settings_files.h"
#include "settings/settings_tabs.h"
#include "util/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// The settings pages of the main window, built as the main window builds them, over a temporary
// program folder whose Data folder holds a copy of the sample settings files.
struct SettingsWindow {
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it. The closing slash lets names be
    // appended directly: data("setzak.inf") gives folder + "Data/setzak.inf".
    QString folder = dir.path() + u'/';
    forms::ScriptedUi ui;
    settings::CoefficientVariables variables;
    settings::LoadedSettings loaded;
    // Controls in the order the pages asked to focus them, repeats included.
    std::vector<forms::Control*> focusMoves;
    forms::Form window{QStringLiteral("TKolvane")};
    std::unique_ptr<forms::Form> priceList = settings::createPriceListForm();

    explicit SettingsWindow(bool withSampleFiles = true)
    {
        // QFile::copy does not create directories, so Data must exist first; without samples it
        // stays empty.
        QDir(folder).mkpath(QStringLiteral("Data"));
        if (withSampleFiles) {
            for (const char* name : {"setkos.inf", "setzak.inf", "setset.inf", "setkof.inf", "SetPrays.inf"}) {
                QFile::copy(QStringLiteral(STAVLO_TEST_DATA "/") + QLatin1String(name), data(QLatin1String(name)));
                // QFile::copy carries the source's permissions over, so a read-only sample would
                // give a copy that saving could not rewrite.
                QFile(data(QLatin1String(name))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            }
        }
        auto& pages = window.add<forms::PageControl>(QStringLiteral("PageControl1"), nullptr);
        // Holds pointers to this object's members, and its callback records the focus request
        // instead of moving the focus.
        const settings::SettingsContext context{folder, &ui, &variables, &loaded,
                                                [this](forms::Control& c) { focusMoves.push_back(&c); }};
        auto page = [&](const char* name) -> forms::TabSheet& {
            return window.add<forms::TabSheet>(QLatin1String(name), &pages);
        };
        settings::buildPriceSettingsPage(window, page("TabSheet33"), context);
        settings::buildCoefficientsPage(window, page("TabSheet44"), context);
        settings::buildMaterialCostPage(window, page("TabSheet48"), context);
        settings::buildStandardsPage(window, page("sTabSheet21"), context);
        settings::buildSettingsFilesPage(window, page("sTabSheet24"));
    }

    QString data(const QString& name) const { return folder + QStringLiteral("Data/") + name; }
    QStringList lines(const QString& name) const { return util::readTextLines(data(name)); }
    void writeLines(const QString& name, const QStringList& lines) const { util::writeTextLines(data(name), lines); }

    void loadAll() { settings::LoadSettingsFiles(window, *priceList, folder, ui, variables, loaded); }

    forms::Edit& edit(const char* name) const { return window.edit(QLatin1String(name)); }
    forms::StringGrid& grid(const char* name) const { return window.grid(QLatin1String(name)); }
    void click(const char* button) { forms::runCommand(ui, [&] { window.button(QLatin1String(button)).click(); }); }
};
