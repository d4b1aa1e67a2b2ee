#pragma once

#include <QString>
#include <span>

// The pages of the main page control `PageControl1`: every product tab, the settings tabs and the
// administration tabs, in the order of their indexes. Each subsystem puts its tab's controls onto
// its page by the page's name.
namespace app {

struct PageInfo {
    const char16_t* name;
    const char16_t* caption;
    int index;
};

// All 103 pages; the position of a page in the list is its index.
std::span<const PageInfo> shellPages();
// The page of that name; nullptr for a name that is no page of `PageControl1`.
const PageInfo* pageInfo(const QString& name);

// The start page "Приветсвие", shown when the main window is first shown.
inline constexpr int kStartPageIndex = 30;

}  // namespace app
