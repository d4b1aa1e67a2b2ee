/*
 * Builds the start-up window and picks its content by the access mode, read from a file in the
 * program folder. The wait has no flag of its own: the timer handler disables the timer, and the
 * waiting query reports whether it is still enabled.
 */
#include "app/splash_window.h"

#include "app/session.h"
#include "util/error.h"
#include "util/paths.h"
#include "util/textfile.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The firm whose products are ordered through the limited mode.
const QString kFirm = u"Ставло"_s;

}  // namespace

QString ReadAccessMode(const QString& programFolder)
{
    try {
        // For a file without lines, value(0) yields an empty string, where plain indexing would be
        // out of range.
        return util::readTextLines(util::resolvePath(programFolder, u"Data\\pict\\verid.inf"_s)).value(0);
    } catch (const util::Error&) {
        return {};
    }
}

SplashWindow::SplashWindow(const QString& programFolder) : forms::Form(u"TForm5"_s), m_programFolder(programFolder)
{
    setGeometry({-1, -1, 750, 433});
    setDialog(false);  // it goes by itself when the program has started
    auto& picture = add<forms::Image>(u"Image1"_s, nullptr);
    picture.setGeometry({0, 0, 750, 433});
    picture.setStretch(true);
    picture.setPictureFile(util::resolvePath(programFolder, u"Data\\pict\\splash.png"_s));
    auto& text = add<forms::Label>(u"sLabelFX1"_s, nullptr);
    text.setCaption(u"Программа для заказа изделий компании «"_s + kFirm + u"»\n\n\nZelvik"_s);
    text.setGeometry({0, 150, 750, 140});
    auto& timer = add<forms::Timer>(u"Timer1"_s, nullptr);
    timer.setInterval(3000);
    timer.onTimer = [this] { Timer1Timer(); };

    m_accessMode = ReadAccessMode(programFolder);
    // The picture belongs to the full mode and the text to the limited one; a mode equal to
    // neither constant hides both.
    picture.setVisible(m_accessMode == kFullMode);
    text.setVisible(m_accessMode == kLimitedMode);
}

void SplashWindow::Timer1Timer()
{
    timer(u"Timer1"_s).setEnabled(false);
}

bool SplashWindow::waiting() const
{
    return timer(u"Timer1"_s).enabled();
}

}  // namespace app
