#pragma once

#include "forms/control.h"
#include "forms/string_grid.h"

#include <vector>

// The settings a press reads are taken as they stand on the screen, saved or not. Each text is judged
// as the settings files judge it when they are loaded or saved (a number, not below zero, within the
// files' ceiling, whole where its column is read as a whole number, three amounts in the mask of three)
// before it becomes a number: a text they would refuse refuses the press (a calc::Refusal) in their
// words, naming the tab and the field as the user sees them. The verdict on a text is kept, so a press
// that reads the same settings again does not judge them again.
namespace calc {

// Judges the edit's text where the edit is a field of a settings tab; other edits pass unjudged.
void judgeSetting(const forms::Edit& edit);

// A settings edit's text as a number, judged first.
double settingNumber(const forms::Edit& edit);

// A settings edit the calculators read as a whole number (a count), judged first: a fraction is refused
// as the files refuse one in a column read as whole numbers.
int settingWhole(const forms::Edit& edit);

// A cell of a settings grid as a number, judged first as its file judges the cells of its column (as a
// number where the file holds text there).
double settingCell(const forms::StringGrid& grid, int column, int row);

// While one lives, the settings texts judged on this thread are recorded in it, in the order read
// (the same text once): what a press reads, found by its behaviour.
class SettingsReadLog {
public:
    struct Read {
        const forms::Control* control;
        int column = -1;  // a grid's cell; -1 for an edit
        int row = -1;
        bool operator==(const Read&) const = default;
    };
    SettingsReadLog();
    ~SettingsReadLog();
    SettingsReadLog(const SettingsReadLog&) = delete;
    SettingsReadLog& operator=(const SettingsReadLog&) = delete;

    const std::vector<Read>& reads() const { return m_reads; }
    void clear() { m_reads.clear(); }
    void note(const Read& read);

private:
    SettingsReadLog* m_outer;
    std::vector<Read> m_reads;
};

}  // namespace calc
