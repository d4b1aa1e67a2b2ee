#pragma once

#include "forms/form.h"

#include <functional>

namespace app {
class MainWindow;
}

namespace documents {

// The order blank settings dialog `TBlankDlg` "Настройки бланка". Nothing shows it; its button
// "Создать бланк" makes the order blank, which takes its values from the organisation dialog.
class OrderBlankDialog : public forms::Form {
public:
    OrderBlankDialog(app::MainWindow& main, std::function<void()> makeBlank);

    void sButton2Click();

private:
    app::MainWindow& m_main;
};

}  // namespace documents
