#pragma once

#include "forms/control.h"

#include <QString>
#include <vector>

namespace forms {

// A window's status bar: panels side by side, each with a width in pixels and a text.
class StatusBar : public Control {
public:
    explicit StatusBar(QString name) : Control(Kind::StatusBar, std::move(name)) {}

    void addPanel(int width);
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    int panelWidth(int panel) const;
    // A panel that does not exist reads as empty; writing one is a program fault (util::Error).
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

private:
    struct Panel {
        int width;
        QString text;
    };
    std::vector<Panel> m_panels;
};

// A progress gauge: the progress between 0 and the maximum.
class Gauge : public Control {
public:
    explicit Gauge(QString name) : Control(Kind::Gauge, std::move(name)) {}

    int maxValue() const { return m_max; }
    void setMaxValue(int v);
    int progress() const { return m_progress; }
    void setProgress(int v);
    // Shown after the percentage.
    const QString& suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix);

private:
    QString m_suffix;
    int m_max = 100;
    int m_progress = 0;
};

}  // namespace forms
