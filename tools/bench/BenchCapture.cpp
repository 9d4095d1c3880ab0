#include "BenchCapture.h"

#include "PlayerInfo/PlayerInfoController.h"

void BenchGameManager::StartGameMatch(bool isWhite)
{
    // The rook takes the queen on d5, and the rest of the fifth rank and of the d-file go with her.
    Game::New("3r3k/3p4/3n4/ppnqbppp/8/8/8/3R3K w - -");
    TakeSides(isWhite);
}

void BenchCapture::OnStart()
{
    manager->Setup(PlayerInfoController::Controller->GetTheme(), PlayerColourNames::White);
}

Routine BenchCapture::CaptureAgain()
{
    for (;;) {
        manager->UserSelectSquare(3, 0);
        manager->UserSelectSquare(3, 4);
        // The bursts show nothing new after this, and a frame that changes nothing is not drawn.
        co_await Wait(1600ms);
        manager->UndoMove();
        co_await Wait(520ms);
    }
}
