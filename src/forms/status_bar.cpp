#include "forms/status_bar.h"

#include "util/error.h"

namespace forms {

void StatusBar::addPanel(int width)
{
    m_panels.push_back({width, {}});
    changed();
}

int StatusBar::panelWidth(int panel) const
{
    return panel >= 0 && panel < panelCount() ? m_panels[static_cast<size_t>(panel)].width : 0;
}

QString StatusBar::panelText(int panel) const
{
    return panel >= 0 && panel < panelCount() ? m_panels[static_cast<size_t>(panel)].text : QString();
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= panelCount()) {
        throw util::Error(QStringLiteral("В строке состояния %1 нет панели %2").arg(name()).arg(panel));
    }
    auto& p = m_panels[static_cast<size_t>(panel)];
    if (p.text == text) return;
    p.text = text;
    changed();
}

void Gauge::setMaxValue(int v)
{
    if (m_max == v) return;
    m_max = v;
    changed();
}

void Gauge::setProgress(int v)
{
    if (m_progress == v) return;
    m_progress = v;
    changed();
}

void Gauge::setSuffix(const QString& suffix)
{
    if (m_suffix == suffix) return;
    m_suffix = suffix;
    changed();
}

}  // namespace forms
