#pragma once

// The main window with its calculators on a copy of the default Data folder, for the benchmarks.
#include "app/main_window.h"
#include "workbench/main_window_workbench.h"
#include "forms/scripted_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// Copies a folder with its subfolders.
inline void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& f : source.entryList(QDir::Files)) QFile::copy(source.filePath(f), to + QLatin1Char('/') + f);
    for (const QString& d : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        copyFolder(source.filePath(d), to + QLatin1Char('/') + d);
    }
}

struct BenchWindow {
    QTemporaryDir dir;
    forms::ScriptedUi ui;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<calc::Calculators> calculators;

    BenchWindow()
    {
        const QDir source(QStringLiteral(STAVLO_DATA));
        const QDir target(dir.path());
        target.mkpath(QStringLiteral("Data/sql"));
        target.mkpath(QStringLiteral("Data/Temp"));
        for (const QString& f : QDir(source.filePath(QStringLiteral("sql"))).entryList({QStringLiteral("*.sql")})) {
            QFile::copy(source.filePath(QStringLiteral("sql/") + f), target.filePath(QStringLiteral("Data/sql/") + f));
        }
        // The tabs' pictures: some tabs refuse to go on without their fallback picture.
        copyFolder(source.filePath(QStringLiteral("pict")), target.filePath(QStringLiteral("Data/pict")));
        for (const char* f : {"dbconnect.inf", "setkos.inf", "setzak.inf", "setset.inf", "setkof.inf", "SetPrays.inf"}) {
            QFile::copy(source.filePath(QLatin1String(f)), target.filePath(QStringLiteral("Data/") + QLatin1String(f)));
        }
        app::Session s;
        s.programFolder = dir.path() + QLatin1Char('/');
        s.accessMode = app::kFullMode;
        s.rightsLevel = true;
        window = std::make_unique<app::MainWindow>(ui, s);
        window->programFilesDir = dir.path() + QStringLiteral("/pf");
        calculators = app::installCalculators(*window);
        window->firstShow();
    }
};

// The benchmarks' main: the databases want an application object (a QApplication where widgets are
// made). `atEnd` runs while it is still there (windows kept for the whole run go then).
template <class Application = QCoreApplication>
int runBenchmarks(int argc, char** argv, const std::function<void()>& atEnd = {})
{
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atEnd) atEnd();
    return 0;
}
