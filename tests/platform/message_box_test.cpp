/*
 * Tests that MessageCapture records showMessage() texts instead of showing them. The innermost
 * capture receives the texts, and the outer one is active again when it ends.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, CaptureRecordsInsteadOfShowingAndNests)
{
    EXPECT_EQ(MessageCapture::active(), nullptr);
    {
        MessageCapture outer;
        showMessage(nullptr, "een");
        {
            MessageCapture inner;
            showMessage(nullptr, "deux");
            EXPECT_EQ(inner.texts, QStringList{"deux"});
        }
        showMessage(nullptr, "drie");
        EXPECT_EQ(outer.texts, (QStringList{"een", "drie"}));
        EXPECT_EQ(MessageCapture::active(), &outer);
    }
    EXPECT_EQ(MessageCapture::active(), nullptr);
}
