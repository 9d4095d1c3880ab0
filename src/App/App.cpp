/*
 * Puts the game together from device, cloud session, online services and window, and links them
 * through static hooks that other classes read. The constructor gives GameController the requested
 * scene and the online services before it opens the root scene, so both are in place when that
 * scene loads. The sheet texts and the strength lookup are set last. A root scene that fails to
 * load ends construction with a DeviceError.
 */
#include "App/App.h"

#include "ChessCore/Game.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Controls/Art.h"
#include "Platform/Device/DeviceError.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Sheets/Sheet.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

#include <QIcon>
#include <QPixmap>

namespace {

SheetTexts LocalizedSheetTexts()
{
    return {.shareTitle = Localized("sheet_shareTitle"),
            .copyText = Localized("sheet_copyText"),
            .copyPicture = Localized("sheet_copyPicture"),
            .savePicture = Localized("sheet_savePicture"),
            .copied = Localized("sheet_copied"),
            .savedAs = Localized("sheet_savedAs"),
            .saveFailed = Localized("sheet_saveFailed"),
            .close = Localized("sheet_close"),
            .videoTitle = Localized("sheet_videoTitle"),
            .videoHint = Localized("sheet_videoHint"),
            .rewardEarned = Localized("sheet_rewardEarned")};
}

CloudOptions CloudOn(const QString& server)
{
    CloudOptions cloud;
    cloud.server = QUrl(server);
    return cloud;
}

/// Drawn for each size that a desktop asks for, since a stretched one is blurred; the smallest from a plainer
/// drawing, whose fine rays would be noise there.
QIcon AppIcon()
{
    QIcon icon;
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = Art::AppIcon(pixels);
        // A missing picture is only reported: the loop goes on and still adds a pixmap for that
        // size.
        if (!Art::SizeOf(name))
            Defect::Report(QString("Missing picture \"%1\"").arg(name));
        icon.addPixmap(QPixmap::fromImage(Art::Render(name, {pixels, pixels}, std::nullopt)));
    }
    return icon;
}

} // namespace

// device_ has to be ready before cloud_, because an empty server option falls back to the address
// that device_ supplies.
App::App(const Options& options, Host& host)
    : device_(options.dataFolder, host),
      cloud_(CloudOn(options.serverAddress.isEmpty() ? device_.App().serverAddress : options.serverAddress))
{
    GameController::SetSceneOnTop(options.scene);
    GameController::SetOnlineServices(&online_);

    stage_.setTitle(GameController::GameName);
    stage_.setIcon(AppIcon());
    if (!stage_.OpenRootScene("RootScene"))
        throw DeviceError("The first scene could not be loaded. Is every package of packages.txt installed?");

    Sheet::Texts() = LocalizedSheetTexts();
    // The controller is looked up at each call, so a strength the player changes later is the one
    // returned.
    Game::ChosenStrength = [] { return PlayerInfoController::Controller->GetIALevel(); };
}

App::~App()
{
    // Members are destroyed after this body, so the static pointer is cleared while online_ still
    // exists, and before stage_ takes its scenes down.
    GameController::SetOnlineServices(nullptr);
}
