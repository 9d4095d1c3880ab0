#include "App/App.h"

#include "ChessCore/Game.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/DeviceError.h"
#include "Platform/Sheets/Sheet.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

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

} // namespace

App::App(const Options& options, Host& host)
    : device_(options.dataFolder, host),
      cloud_(CloudOn(options.serverAddress.isEmpty() ? device_.App().serverAddress : options.serverAddress))
{
    if (options.scene && !Stage::HasTemplate(SceneInfo::Name(*options.scene)))
        throw UsageError(SceneInfo::TypeName(*options.scene) + " is not part of the game yet.");
    GameController::SetSceneOnTop(options.scene);

    stage_.setTitle(GameController::GameName);
    if (!stage_.OpenRootScene("RootScene"))
        throw DeviceError("The first scene could not be loaded. Is every package of packages.txt installed?");

    Sheet::Texts() = LocalizedSheetTexts();
    Game::ChosenStrength = [] { return PlayerInfoController::Controller->GetIALevel(); };
}
