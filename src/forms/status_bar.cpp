#include "forms/status_bar.h"

#include <algorithm>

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
    // A maximum below the progress brings the progress down to it, so that a gauge set back to 0
    // between two runs shows 0 %.
    if (m_progress > v) m_progress = v;
    changed();
}

void Gauge::setSuffix(const QString& suffix)
{
    if (m_suffix == suffix) return;
    m_suffix = suffix;
    changed();
}

int Gauge::percent() const
{
    if (m_max <= 0) return m_progress > 0 ? 100 : 0;
    return static_cast<int>(static_cast<long long>(std::clamp(m_progress, 0, m_max)) * 100 / m_max);
}

void Gauge::setProgress(int v)
{
    if (m_progress == v) return;
    m_progress = v;
    changed();
}

}  // namespace forms
