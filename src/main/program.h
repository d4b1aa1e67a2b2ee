#pragma once

#include <memory>

namespace app {
class MainWindow;
}
namespace admin {
class Administration;
}
namespace calc {
class Calculators;
}
namespace documents {
class Documents;
}
namespace pricelists {
class Generator;
}

namespace program {

// What the program attaches to its main window, kept as long as the window. Members go in the
// reverse order of their installation.
struct Installed {
    std::unique_ptr<admin::Administration> administration;
    std::unique_ptr<calc::Calculators> calculators;
    std::unique_ptr<documents::Documents> documents;
    std::unique_ptr<pricelists::Generator> priceLists;

    Installed();
    Installed(Installed&&) noexcept;
    Installed& operator=(Installed&&) noexcept;
    ~Installed();
};

// Everything the program has on its main window, before any view is made: the administration pages
// and windows, the product tabs and their calculators, the estimate's documents, the orders and the
// price lists. The program and the scenario runner both build their window with it, so that a script
// reaches every window a user does.
Installed installProgram(app::MainWindow& w);

}  // namespace program
