#pragma once

#include "forms/form.h"

#include <QString>

// The splash `TForm5`: shown for three seconds while the program starts; it reads the start-up
// access mode.
namespace app {

class SplashWindow : public forms::Form {
public:
    // `FormCreate`: the program folder and the access mode of `Data\pict\verid.inf`.
    explicit SplashWindow(const QString& programFolder);

    const QString& programFolder() const { return m_programFolder; }
    // The first line of `Data\pict\verid.inf`, exactly; empty when the file cannot be read.
    const QString& accessMode() const { return m_accessMode; }

    // `Timer1Timer`: switches `Timer1` off, which ends the wait of the program start.
    void Timer1Timer();
    // Whether the program start still waits.
    bool waiting() const;

private:
    QString m_programFolder;
    QString m_accessMode;
};

// The first line of `Data\pict\verid.inf` under the program folder; empty when it cannot be read.
QString ReadAccessMode(const QString& programFolder);

}  // namespace app
