#include "app/connect/ImageSnapshot.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

TEST(ImageSnapshot, PutsTheTablesBack)
{
    ModuleStore s;
    s.ModuleImage.set(121, 67);
    s.DisplayImage2.set(1019, "02");
    s.ModuleVersion = 80;
    ImageSnapshot snap;
    snap.capture(s);
    s.ModuleImage.set(121, 68);
    s.ModuleImage.set(5, 1);
    s.DisplayImage2.set(1019, 3);
    s.ModuleVersion = 81;
    s.loaded.MoodsLoaded = 1;  // flags are not the snapshot's
    snap.restore(s);
    EXPECT_EQ(s.ModuleImage.number(121), 67);
    EXPECT_TRUE(s.ModuleImage.at(5).isEmpty());
    EXPECT_TRUE(s.DisplayImage2.at(1019).sameStoredForm(Cell("02")));
    EXPECT_EQ(s.ModuleVersion, 80);
    EXPECT_EQ(s.loaded.MoodsLoaded, 1);
    EXPECT_FALSE(snap.held());
}

TEST(ImageSnapshot, DroppedCopyRestoresNothing)
{
    ModuleStore s;
    ImageSnapshot snap;
    snap.capture(s);
    snap.drop();
    s.AlarmImage.set(123, 12);
    snap.restore(s);
    EXPECT_EQ(s.AlarmImage.number(123), 12);
}
