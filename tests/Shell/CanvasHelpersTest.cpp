/*
 * Runs the three canvas helpers together in a window of a given size and compares what they leave
 * behind with a table. FitTo gives the canvas known settings, creates the helpers from QML, runs
 * one frame and reads the results. Each row has a stage of its own, so nothing carries over from
 * one size to the next.
 */
#include "Shell/Utils/CanvasHelpers.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Window/Stage.h"
#include "Support/QtPrinting.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Filled by position both in FitTo and in the table of cases, so the order of the fields matters.
struct Fitted {
    bool isLargeScreen;
    qreal match;
    qreal scaleFactor;
    CanvasScaler::MatchMode mode;
    qreal topY;
    qreal paddedY;
    qreal paddedHeight;
};

/// The three helpers on one canvas of that window size, with a few objects to move.
Fitted FitTo(QSize window)
{
    Stage stage;
    stage.resize(window);
    stage.OpenRootScene("EmptyScene");
    CanvasScaler& canvas = stage.Canvas();
    // Set before the helpers exist: a row that ends with 0.5, 2 and MatchWidthOrHeight still has
    // these starting values.
    canvas.SetMatchMode(CanvasScaler::MatchMode::MatchWidthOrHeight);
    canvas.SetMatch(0.5);
    canvas.SetScaleFactor(2);

    auto* made = new QQmlComponent(qmlEngine(stage.RootScene()), stage.RootScene());
    made->setData(R"(
        import QtQuick
        import Krevelon.Shell
        Item {
            Item { id: top; objectName: "top"; y: 200 }
            Item { id: padded; objectName: "padded"; y: 100; height: 1000 }
            CanvasScreenHelper {
                objectName: "screen"
                marginTop: 60
                marginBottom: 40
                topObjects: [top]
                paddingObjects: [padded]
            }
            CanvasScalerHelper {}
            CanvasHelper {}
        })",
                  {});
    QQuickItem* root = Objects::Create(made, stage.RootScene());
    QCoreApplication::sendPostedEvents();
    stage.Frames().Step();
    const auto* top = root->findChild<QQuickItem*>("top");
    const auto* padded = root->findChild<QQuickItem*>("padded");
    // Copies plain values out, because the stage and its objects are gone once this returns.
    return {root->findChild<CanvasScreenHelper*>("screen")->isLargeScreen,
            canvas.Match(),
            canvas.ScaleFactor(),
            canvas.Mode(),
            top->y(),
            padded->y(),
            padded->height()};
}

TEST(CanvasHelpers, FitTheScreenToTheShapeOfTheWindow)
{
    using enum CanvasScaler::MatchMode;
    // With margins of 60 and 40, the first row moves `top` from 200 to 140 and `padded` from 100
    // to 40, and its height becomes 1000 + 60 - 40 = 1020. The second is exactly 16:9 and changes
    // nothing. 1970x3000 is about 1.52, just on the tall side of 3:2, so its match stays 0.5.
    const std::pair<QSize, Fitted> cases[] = {
        // Taller than 16:9: the listed objects move up, and the padded one grows at the top and shrinks at the foot.
        {{1080, 2340}, {true, 0.5, 2, MatchWidthOrHeight, 140, 40, 1020}},
        {{1080, 1920}, {false, 0.5, 2, MatchWidthOrHeight, 200, 100, 1000}},
        {{600, 1000}, {false, 0.5, 1, Expand, 200, 100, 1000}},
        {{1970, 3000}, {false, 0.5, 1, Expand, 200, 100, 1000}},
        // Wider than 3:2: scaled by the height.
        {{1536, 2048}, {false, 1, 1, Expand, 200, 100, 1000}},
    };
    for (const auto& [window, fitted] : cases) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        const Fitted got = FitTo(window);
        EXPECT_EQ(got.isLargeScreen, fitted.isLargeScreen);
        EXPECT_EQ(got.match, fitted.match);
        EXPECT_EQ(got.scaleFactor, fitted.scaleFactor);
        EXPECT_EQ(got.mode, fitted.mode);
        EXPECT_EQ(got.topY, fitted.topY);
        EXPECT_EQ(got.paddedY, fitted.paddedY);
        EXPECT_EQ(got.paddedHeight, fitted.paddedHeight);
    }
}

} // namespace
