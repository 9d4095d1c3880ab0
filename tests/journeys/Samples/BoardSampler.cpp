/*
 * Plays a local game from a chosen position and checks the drawn board against the engine on every
 * frame. SampleGameManager starts the engine's game and passes each finished move straight on.
 * BoardSampler feeds it positions, remembers the result that GameDidFinish brings, and writes the
 * labels from OnFrame. A position has to be stored in fen before the manager sets up, as
 * StartGameMatch reads it from there.
 */
#include "journeys/Samples/BoardSampler.h"

#include "Match/Gameplay/UIBoard.h"
#include "PlayerInfo/PlayerInfoController.h"

void SampleGameManager::StartGameMatch(bool isWhite)
{
    // A backup takes precedence over fen: the game then starts from an empty string and the backup
    // is loaded into it.
    Game::New(backup.empty() ? fen : std::string());
    if (!backup.empty())
        Game::LoadGameBackup(backup);
    TakeSides(isWhite);
    gameMatch = std::make_shared<GameMatch>();
    gameMatch->currentColor = Game::PlayerToPlay().Colour;
}

void SampleGameManager::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    // The side to play is updated before the event is raised, so listeners find the match already
    // on the next turn.
    gameMatch->currentColor = Game::PlayerToPlay().Colour;
    GameDidFinishMove.Raise(*GetPlayerMove(), gameMatch);
}

namespace {

/// An opening a few moves in, with every kind of piece of each side.
constexpr auto kPreview = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R";

} // namespace

const std::vector<std::string>& BoardSampler::Positions()
{
    static const std::vector<std::string> positions{
        // The rook's capture on a5 clears the fifth rank and the a-file.
        "7k/P7/8/npp2B2/8/8/8/R3K3 w - -",
        // En passant at once, then castling, and a promotion that gives check.
        "r3k3/1P6/8/3pP3/8/8/8/4K2R w K d6",
        // A queen a move from mate.
        "7k/8/6K1/8/8/8/8/1Q6 w - -",
    };
    return positions;
}

void BoardSampler::SelectPosition(int index)
{
    manager->fen = Positions().at(index);
    // Without the reset, ShowStatus would go on showing the last game's result in the new one.
    result_.reset();
    manager->ResetSetup(PlayerInfoController::Controller->GetTheme(), PlayerColourNames::White);
}

void BoardSampler::SelectNextTheme()
{
    // The theme changes first, so that both the board and the preview are rebuilt in the new
    // colours.
    PlayerInfoController::Controller->RandomTheme();
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    SelectPosition(0);
    preview->Create(theme);
    preview->SetupPieces(kPreview);
}

void BoardSampler::OnStart()
{
    preview->Create(PlayerInfoController::Controller->GetTheme());
    preview->SetupPieces(kPreview);
    manager->fen = Positions().front();
    manager->Setup(PlayerInfoController::Controller->GetTheme(), PlayerColourNames::White);
    manager->canMoveEnemyPieces = true;
}

void BoardSampler::OnEnable()
{
    Listen(manager->GameDidFinish, [this](GameManager::Result result) { result_ = result; });
}

void BoardSampler::OnFrame()
{
    // The comparison waits until the board is at rest, since a piece on its way would count as a
    // mismatch. Until then the status label keeps its last text.
    if (!manager->IsBoardAtRest()) {
        restLabel->SetText("moving");
        return;
    }
    const QStringList faults = manager->BoardMismatches();
    restLabel->SetText(faults.isEmpty() ? "in step" : faults.join("; "));
    ShowStatus();
}

void BoardSampler::ShowStatus()
{
    constexpr std::array kResults{"", "White wins", "Black wins", "Draw"};
    if (result_) {
        // The result's number is the index, so the texts must stay in the order of
        // GameManager::Result: 3 reads "Draw".
        statusLabel->SetText(kResults.at(static_cast<int>(*result_)));
        return;
    }
    const bool isWhite = Game::PlayerToPlay().Colour == PlayerColourNames::White;
    const bool isInCheck = Game::PlayerToPlay().IsInCheck();
    statusLabel->SetText(QString(isWhite ? "White" : "Black") + (isInCheck ? " is in check" : " to move"));
}
