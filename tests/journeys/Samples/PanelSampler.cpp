/*
 * Shows the in-game panels one sample at a time and writes what they raise into the report label.
 * Select finds a sample's closure by name, clears the earlier report, hides the row of samples and
 * then runs the closure. OnStart paints the panels in the player's theme, and OnEnable ties their
 * events to the report or to another panel. A message picked in the message chooser goes to the
 * submit panel, where SelectSubmit later reads it together with the draw offer.
 */
#include "journeys/Samples/PanelSampler.h"

#include "PlayerInfo/PlayerInfoController.h"

#include <map>

namespace {

using enum PieceNames;

const std::vector<PieceNames> kCapturedByPlayer{Pawn, Queen, Pawn, Rook};
// Eight pawns, two knights, two bishops, two rooks and a queen: all fifteen pieces a side can lose
// without promoting, listed in mixed order.
const std::vector<PieceNames> kCapturedByEnemy{Knight, Pawn, Pawn,   Pawn,   Bishop, Pawn, Rook, Pawn,
                                               Pawn,   Pawn, Knight, Bishop, Queen,  Pawn, Rook};

} // namespace

void PanelSampler::Select(const QString& sample)
{
    // Builds the closure for one state of the menu. The arguments are copied into it because it
    // runs after this call has ended, when references to them would dangle.
    const auto turnBased = [this](MatchState state, bool offered, bool isPlayerTurn, int numMoves, bool completed) {
        return [=, this] {
            menuPanel->FillCapturedPieces(kCapturedByPlayer, kCapturedByEnemy);
            menuPanel->Manage(state, offered, isPlayerTurn, numMoves, completed);
            menuPanel->Show();
        };
    };
    // The whole table is built at each call, but building an entry touches no panel. A scene
    // without an optional panel can therefore still use the samples that leave that panel alone.
    const std::map<QString, std::function<void()>> actions{
        {"menuOnline", turnBased(MatchState::Joined, false, true, 3, false)},
        {"menuOffered", turnBased(MatchState::Joined, true, true, 3, false)},
        {"menuTheirTurn", turnBased(MatchState::Joined, false, false, 3, false)},
        {"menuWaiting", turnBased(MatchState::Created, false, true, 1, false)},
        {"menuFirstMove", turnBased(MatchState::Joined, false, true, 0, false)},
        {"menuFinished", turnBased(MatchState::Finish, false, false, 5, true)},
        {"menuResigned", turnBased(MatchState::Resign, true, false, 5, true)},
        {"menuComputer",
         [this] {
             menuPanel->FillCapturedPieces({}, {Pawn});
             menuPanel->Manage(MatchState::Joined);
             menuPanel->Show();
         }},
        {"menuComputerNew",
         [this] {
             menuPanel->FillCapturedPieces({}, {});
             menuPanel->Manage(MatchState::Created);
             menuPanel->Show();
         }},
        {"menuDelete",
         [this] {
             menuPanel->Manage(MatchState::Joined, false, false, 0, false);
             menuPanel->ShowDelete();
             menuPanel->Show();
         }},
        {"menuTwice",
         [this] {
             // Nothing happens between the two calls, so the second one meets a menu that has just
             // been told to show.
             menuPanel->Show();
             menuPanel->Show();
         }},
        {"refill",
         [this] {
             // Replaces the pieces without managing or showing the menu, so it is meant to follow
             // a sample that has already opened it.
             menuPanel->FillCapturedPieces({Rook, Knight}, {});
         }},
        {"levelMenu",
         [this] {
             levelMenuPanel->FillCapturedPieces(kCapturedByPlayer, {Queen});
             levelMenuPanel->Manage();
             levelMenuPanel->Show();
         }},
        {"levelMenuBare", [this] { levelMenuPanel->Show(); }},
        {"win", [this] { resultPanel->Show(PlayerResult::Win, ResultColors()); }},
        {"lose", [this] { resultPanel->Show(PlayerResult::Lose, ResultColors()); }},
        {"draw", [this] { resultPanel->Show(PlayerResult::Draw, ResultColors()); }},
        {"none", [this] { resultPanel->Show(PlayerResult::None, ResultColors()); }},
        {"stalemate", [this] { resultPanel->Show(PlayerResult::Draw, true, ResultColors()); }},
        {"stalemateBasic", [this] { resultPanel->ShowChallengeEnd(PlayerResult::Draw, true, ResultColors()); }},
        {"move",
         [this] {
             submitPanel->PlayShowAnim();
             submitPanel->ResetMessage();
             messagePanel->PlayHideAnim();
         }},
        {"drawOffer", [this] { offerDrawPanel->PlayShowAnim(); }},
        {"think", [this] { topPanel->StartRobotAnim(); }},
        {"thinkTinted", [this] { topPanel->StartRobotAnim(Qt::red); }},
        {"stop", [this] { topPanel->StopRobotAnim(); }},
        {"theirMessage", [this] { topPanel->ShowMessage(3); }},
        {"unknownMessage", [this] { topPanel->ShowMessage(40); }},
        {"hideMessage", [this] { topPanel->HideMessage(); }},
        {"ourMessage", [this] { messagePanel->ShowMessage(5); }},
        {"noMessage", [this] { messagePanel->ShowMessage(-1); }},
        {"nameW", [this] { topPanel->SetName("wwwwwwwwwwwwwwwwww"); }},
        {"nameTyped", [this] { topPanel->SetName("<b>zoë</b>"); }},
        {"nameNone", [this] { topPanel->SetName(""); }},
        {"info",
         [this] {
             infoEnemyPanel->SetInfo("Check!");
             infoEnemyPanel->PlayShowAnim();
             infoPlayerPanel->SetInfo("Your move");
             infoPlayerPanel->PlayShowAnim();
         }},
        {"move1", [this] { bottomPanel->SetMoves(++moves_); }},
        {"disableUndo", [this] { bottomPanel->DisableUndoButton(); }},
        {"enableUndo", [this] { bottomPanel->EnableUndoButton(); }},
        {"askUndo", [this] { bottomPanel->ManageUndoButton(true); }},
        {"denyUndo", [this] { bottomPanel->ManageUndoButton(false); }},
        {"disableHint", [this] { bottomPanel->DisableHintButton(); }},
        {"askHint", [this] { bottomPanel->ManageHintButton(true); }},
        {"finish", [this] { bottomPanel->ManageButtons(true); }},
        {"share", [this] { bottomPanel->ShowShare(); }},
        {"next", [this] { bottomPanel->ShowNext(); }},
        {"retry", [this] { bottomPanel->ShowRetry(); }},
    };
    // Cleared before the closure runs, so that whatever is raised during the run is kept in the
    // new report.
    reported_.clear();
    report->SetText({});
    samples->setVisible(false);
    // An unknown name makes at() throw std::out_of_range, by which time the report is already
    // empty and the row hidden.
    actions.at(sample)();
}

void PanelSampler::SelectBack()
{
    // A toggle: the first press after a sample brings the row back, and a second press hides it
    // again.
    samples->setVisible(!samples->isVisible());
}

// The panel's message and draw offer are read while it is still up. Message 3 with an offer
// reports "sent 3 with a draw offer", and without one just "sent 3".
void PanelSampler::SelectSubmit()
{
    messageSelectionPanel->Hide();
    Report(QString("sent %1%2").arg(submitPanel->message).arg(submitPanel->offerDraw ? " with a draw offer" : ""));
    submitPanel->PlayHideAnim();
    messagePanel->ShowMessage(submitPanel->message);
}

// Closes the same two panels as SelectSubmit, but passes no message on to the message panel.
void PanelSampler::SelectUndo()
{
    messageSelectionPanel->Hide();
    submitPanel->PlayHideAnim();
    Report("taken back");
}

void PanelSampler::SelectMessage()
{
    if (messageSelectionPanel->IsShown())
        messageSelectionPanel->Hide();
    else
        messageSelectionPanel->Show();
}

// Panels a scene may lack are tested before their events are connected. The level menu is a
// required reference and is used without a test.
void PanelSampler::OnEnable()
{
    ListenToMenu(*levelMenuPanel);
    if (menuPanel) {
        ListenToMenu(*menuPanel);
        // Only the full menu has this event. The handler uses the submit panel without a test, so
        // a scene with menuPanel must also have submitPanel.
        Listen(menuPanel->UserDidOfferDraw, [this] {
            Report("offer");
            menuPanel->Hide();
            submitPanel->ManageOfferDraw(true);
        });
    }
    if (messageSelectionPanel) {
        // The event gives the number first and the image second, while SetupMessage takes them the
        // other way round. This handler too needs the submit panel in the scene.
        Listen(messageSelectionPanel->UserDidSelectMessage,
               [this](int message, const QString& image) { submitPanel->SetupMessage(image, message); });
    }
    if (offerDrawPanel)
        Listen(offerDrawPanel->UserDidAnswerOfferDraw,
               [this](bool accepted) { Report(accepted ? "accepted" : "declined"); });
}

// Connects the events that both kinds of menu share. The captured reference is to the panel
// itself, not to anything local, so each handler hides the menu that raised the event. The submit
// panel is tested here because a scene may hold the level menu alone.
void PanelSampler::ListenToMenu(InGameMenu& menu)
{
    Listen(menu.UserDidCancelOfferDraw, [this, &menu] {
        Report("cancel offer");
        menu.Hide();
        if (submitPanel)
            submitPanel->ManageOfferDraw(false);
    });
    Listen(menu.UserDidResign, [this] { Report("resign"); });
    Listen(menu.UserDidDelete, [this] { Report("delete"); });
    Listen(menu.UserDidReset, [this] { Report("reset"); });
}

void PanelSampler::OnStart()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    bkgImage->SetColor(theme.squareLightColor);
    report->SetColor(theme.textColor);
    lightColor_ = theme.squareLightColor;
    darkColor_ = theme.squareDarkColor;
    // Writing the two members directly notifies nobody, so the signal is raised by hand, once both
    // hold their new colours, for the QML bindings to read them again.
    Q_EMIT colorsChanged();
    topPanel->Setup(theme.enemyColor, theme.squareLightColor, theme.textColor);
    topPanel->SetName("Ann");
    topPanel->PlayShowAnim();
    levelMenuPanel->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.textColor);
    // The full menu stands for its whole group: the six other panels in this block are used
    // without a test, so a scene that has the menu must have them all.
    if (menuPanel) {
        menuPanel->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.textColor);
        submitPanel->Setup(theme.playerColor, theme.squareLightColor);
        messagePanel->messageIcon->Setup(theme.playerColor, theme.squareLightColor);
        messageSelectionPanel->Setup(theme.playerColor, theme.squareLightColor);
        offerDrawPanel->Setup(theme.squareLightColor, theme.playerColor, theme.enemyColor);
        infoPlayerPanel->Setup(theme.playerColor, theme.squareLightColor);
        infoEnemyPanel->Setup(theme.enemyColor, theme.squareLightColor);
    }
    // Tested by itself, as the bottom bar may be present or absent whatever the menu group does.
    if (bottomPanel) {
        bottomPanel->Setup(theme.playerColor, theme.squareLightColor, theme.enemyColor);
        bottomPanel->SetMoves(0);
        bottomPanel->SetBestMoves(7);
        bottomPanel->ManageButtons(false);
        bottomPanel->PlayShowAnim();
    }
}

// Reads the theme each time a result is shown, so results follow a later change of theme, whereas
// the panels painted in OnStart keep the colours they were given there.
ResultPanel::Colors PanelSampler::ResultColors()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    return {theme.playerColor, theme.enemyColor, theme.textColor, theme.squareDarkColor};
}
