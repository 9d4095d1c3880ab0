#pragma once

#include "Shell/Base/Popup.h"
#include "Shell/Utils/ThemedButtons.h"

/// Asks the player to rate the game: now, later or never. What each answer does is the caller's.
class RateAlertCanvasController : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    // Pointers, so that ShowRateMe can put new events in their place, dropping every handler.
    std::unique_ptr<Event<>> OnSelectRateNow = std::make_unique<Event<>>();
    std::unique_ptr<Event<>> OnSelectRateLater = std::make_unique<Event<>>();
    std::unique_ptr<Event<>> OnSelectNoRate = std::make_unique<Event<>>();

    explicit RateAlertCanvasController(QQuickItem* parent = nullptr);

    /// Paints the dialog in the player's theme and writes its message.
    void SetupColors();
    /// The actions replace whatever handlers the events had.
    void ShowRateMe(const Action& onRate, const Action& onRateLater, const Action& onNoRate);

    Q_INVOKABLE void SelectRateNow()
    {
        Answer([this] { OnSelectRateNow->Raise(); });
    }
    Q_INVOKABLE void SelectRateLater()
    {
        Answer([this] { OnSelectRateLater->Raise(); });
    }
    Q_INVOKABLE void SelectNoRate()
    {
        Answer([this] { OnSelectNoRate->Raise(); });
    }

private:
    void OnFirstStart() override { SetupColors(); }
    void OnStart() override;

    SCENE_REF(Picture, alertBox);
    SCENE_REF(Label, messageLabel);
    SCENE_REF(ButtonText, rateNowButton);
    SCENE_REF(ButtonText, rateLaterButton);
    SCENE_REF(ButtonText, noRateButton);
    SCENE_REF(Picture, noRateOutline);
    SCENE_OPTIONAL_REF(Picture, starImage);
    std::vector<Subscription> answers_;
};
