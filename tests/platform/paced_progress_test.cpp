// The main progress bar, stepped at each answer line, shows its value at
// most every PacedProgress::IntervalMs.

#include "platform/PacedProgress.h"
#include "support/TestInstallFolder.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(PacedProgress, StepsShowAtMostEveryIntervalAndTheLastAtOnce)
{
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(0);
    PacedProgress progress(&bar);
    QSignalSpy shown(&bar, &QProgressBar::valueChanged);

    progress.step();  // the first step shows at once
    EXPECT_EQ(bar.value(), 1);
    for (int i = 0; i < 40; ++i) progress.step();
    EXPECT_EQ(progress.value(), 41);
    EXPECT_EQ(bar.value(), 1);  // not yet: within the interval
    ASSERT_TRUE(waitUntil([&] { return bar.value() == 41; }, 5 * PacedProgress::IntervalMs));
    EXPECT_EQ(shown.count(), 2);

    for (int i = 0; i < 80; ++i) progress.step();
    EXPECT_EQ(bar.value(), 100);  // the maximum shows at once
    progress.step();              // and nothing goes beyond it
    EXPECT_EQ(progress.value(), 100);
    QTest::qWait(2 * PacedProgress::IntervalMs);
    EXPECT_EQ(bar.value(), 100);
}

TEST(PacedProgress, AValueSetOnTheBarDropsTheStepsNotYetShown)
{
    QProgressBar bar;
    bar.setRange(0, 164);
    bar.setValue(0);
    PacedProgress progress(&bar);
    for (int i = 0; i < 10; ++i) progress.step();
    ASSERT_LT(bar.value(), 10);
    // A new transfer starts the bar again.
    bar.setValue(0);
    bar.setMaximum(20);
    EXPECT_EQ(progress.value(), 0);
    QTest::qWait(2 * PacedProgress::IntervalMs);
    EXPECT_EQ(bar.value(), 0);
    progress.step();
    EXPECT_EQ(progress.value(), 1);
}
