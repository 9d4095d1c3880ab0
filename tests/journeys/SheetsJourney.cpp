/*
 * Opens the share sheet and the video sheet from a scene of buttons and checks what each leaves
 * behind. Sharing is judged by the clipboard and by the files in the pictures folder. The video is
 * judged by the scene's report, which gathers its answers in order, so one answer too many would
 * show in the text.
 */
#include "journeys/Driver/TestDevice.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class Sheets : public testing::Test {
protected:
    Sheets() { device.LoadScene("ControlsScene"); }

    TestDevice device;
};

TEST_F(Sheets, ASharedTextIsCopiedAndItsPictureSavedWithoutReplacingOne)
{
    device.Tap("share");
    device.Tap("copyTextButton");
    EXPECT_EQ(device.Clipboard(), "I solved the level by <Ann> in 3 moves! https://example.org/krevelon");

    device.Tap("savePictureButton");
    device.Tap("savePictureButton");
    const QDir pictures(device.PicturesFolder());
    // Two saves must give two files. The list is sorted by name, and a space sorts before a dot,
    // so "Image 2.png" comes first although it was saved second.
    EXPECT_EQ(pictures.entryList(QDir::Files), (QStringList{"Image 2.png", "Image.png"}));
    EXPECT_EQ(QImage(pictures.filePath("Image.png")).size(), QSize(432, 432));
    EXPECT_TRUE(device.Shows("Saved as " + pictures.filePath("Image 2.png")));
    device.Advance(200ms);
    device.Screenshot("platform-share");

    // The back key closes the sheet, not the game.
    device.PressKey(Qt::Key_Escape);
    // An invitation has no picture, so its sheet must come without the save button.
    device.Tap("invite");
    device.Advance(400ms);
    device.Screenshot("platform-share-text");
    EXPECT_FALSE(device.IsVisible("savePictureButton"));
    device.Tap("closeButton");
    device.WaitUntilGone("shareSheet");
}

TEST_F(Sheets, APictureThatCannotBeSavedSaysSo)
{
    // Creates a plain file at the folder's own path, so that no picture can be written below it.
    // Opening fails if a folder is already there, and the assertion then ends the test.
    QFile inTheWay(device.PicturesFolder());
    ASSERT_TRUE(inTheWay.open(QFile::WriteOnly));
    device.Tap("share");
    device.Tap("savePictureButton");
    EXPECT_TRUE(device.Shows("could not be saved"));
}

TEST_F(Sheets, AVideoRewardsOnceAndOnlyWhenWatchedToTheEnd)
{
    device.Tap("video");
    device.Advance(4800ms);
    // The countdown still says 1 after 4.8 s, so the close comes just before the end and must not
    // count as watched.
    EXPECT_EQ(device.Text("countdown"), "1");
    device.Tap("closeButton");
    // A second way of closing, followed by 2 s of waiting, must not add another answer to the
    // report.
    device.PressKey(Qt::Key_Escape);
    device.Advance(2s);
    EXPECT_EQ(device.Text("report"), "no reward");

    device.Tap("video");
    device.Advance(2900ms);
    device.Screenshot("platform-video");
    device.WaitForText("Récompense gagnée !");
    device.Advance(400ms);
    device.Screenshot("platform-video-end");
    device.WaitUntilGone("videoSheet");
    EXPECT_EQ(device.Text("report"), "no reward, reward");
}

} // namespace
