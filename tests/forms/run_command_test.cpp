// A user command ends where something escapes it: a refusal is shown in its own message box, an
// error in an error box, and the program goes on with the next command.
#include "forms/scripted_ui.h"
#include "util/error.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

TEST(RunCommand, WhatEscapesACommandIsShownAndTheNextCommandRuns)
{
    struct Case {
        const char* what;
        std::function<void()> throwIt;
        QStringList shown;
    };
    const Case cases[] = {
        {"a refusal", [] { throw forms::Refusal{u"Введены не все данные!"_s}; }, {u"information: Введены не все данные!"_s}},
        {"a refusal of a settings text",
         [] { throw forms::Refusal{u"В строке «0,5» записано «abc»."_s, forms::MessageKind::Warning}; },
         {u"warning: В строке «0,5» записано «abc»."_s}},
        {"a silent refusal", [] { throw forms::Refusal{}; }, {}},
        {"an error", [] { throw util::FileError(u"Файл не записан."_s); }, {u"error: Файл не записан."_s}},
        {"another exception", [] { throw std::runtime_error("bad"); }, {u"error: bad"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::ScriptedUi ui;
        bool after = false;
        EXPECT_NO_THROW(forms::runCommand(ui, [&] {
            c.throwIt();
            after = true;
        }));
        EXPECT_FALSE(after);
        EXPECT_EQ(ui.messageLines(), c.shown);
        bool next = false;
        forms::runCommand(ui, [&] { next = true; });
        EXPECT_TRUE(next);
    }
}
