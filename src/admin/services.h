#pragma once

#include "db/databases.h"
#include "settings/input_filters.h"

#include <QString>
#include <functional>

// What the administration pages and windows need from the running program besides the main window.
namespace admin {

// How the desktop answered a request to open a document with its default application.
enum class OpenResult { Opened, NotFound, NoApplication, Failed };

struct Services {
    // The program's databases, opened by the first show (after the pages are built): asked for
    // whenever a command needs them; nullptr while they are not there.
    std::function<db::Databases*()> databases;
    // Moves the keyboard focus to a control; unset, focus moves are skipped.
    settings::FocusMover moveFocus;
    // Selects the whole text of an edit (a click on some edits does); unset, nothing is selected.
    std::function<void(forms::Control&)> selectAll;
    // Opens a file with the desktop's default application.
    std::function<OpenResult(const QString& path)> openDocument;
    // Shows the goods catalogue editor modally (it reads the Tag of `IdTovNizdEdit`).
    std::function<void()> showCatalogueEditor;

    // The databases, or util::Error when they are not open yet.
    db::Databases& dbs() const;
    void focus(forms::Control& control) const
    {
        if (moveFocus) moveFocus(control);
    }
    // Makes a click on the edit select its whole text.
    void selectAllOnClick(forms::Edit& edit) const;
};

}  // namespace admin
