#include "forms/ui.h"

#include "forms/scripted_ui.h"
#include "util/error.h"

#include <exception>

namespace forms {

void runCommand(Ui& ui, const std::function<void()>& command)
{
    try {
        command();
    } catch (const ScriptFailure&) {
        throw;
    } catch (const util::Error& e) {
        ui.error(e.text());
    } catch (const std::exception& e) {
        ui.error(QString::fromUtf8(e.what()));
    }
}

}  // namespace forms
