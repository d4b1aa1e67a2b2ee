#pragma once

class QCoreApplication;

namespace gui {

// Loads Qt's own Russian texts, so the standard dialogs and buttons (file dialogs, "Да", "Отмена")
// speak the program's language whatever the system's language is. A missing translation leaves Qt's
// English texts and is not reported.
void loadQtTranslation(QCoreApplication& application);

}  // namespace gui
