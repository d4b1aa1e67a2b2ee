// The progress gauge: a maximum set below the progress brings the progress down with it.
#include "forms/status_bar.h"

#include <gtest/gtest.h>

TEST(Gauge, AMaximumBelowTheProgressBringsItDown)
{
    forms::Gauge g(QStringLiteral("Gauge1"));
    g.setMaxValue(40);
    g.setProgress(40);
    EXPECT_EQ(g.percent(), 100);
    g.setMaxValue(0);  // what the price-list window does when it opens again
    EXPECT_EQ(g.progress(), 0);
    EXPECT_EQ(g.percent(), 0);
    g.setMaxValue(80);
    g.setProgress(20);
    EXPECT_EQ(g.percent(), 25);
}
