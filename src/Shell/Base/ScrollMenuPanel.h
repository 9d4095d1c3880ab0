#pragma once

#include "Platform/Controls/Picture.h"
#include "PlayerInfo/Theme.h"
#include "Shell/Base/NotificationCanvas.h"

/// A page of the menu. It asks the menu, through these events, for the loading overlay, a toast, or to hide before
/// it opens another scene; the menu answers them all the same way, for every page.
class ScrollMenuPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QString> ShouldShowLoading;
    Event<> ShouldHideLoading;
    Event<NotificationCanvas::Type, QString> ShouldShowNotification;
    Event<> ShouldHide;

    using Component::Component;

    /// Every page paints itself.
    virtual void SetupColors(const Theme& theme);
    virtual void ShowNotification(NotificationCanvas::Type type, const QString& message)
    {
        ShouldShowNotification.Raise(type, message);
    }
    virtual void HideMenu() { ShouldHide.Raise(); }

protected:
    void ShowLoading(const QString& message) { ShouldShowLoading.Raise(message); }
    void HideLoading() { ShouldHideLoading.Raise(); }

    void OnFirstStart() override;

private:
    /// Made see-through, so that the menu's own background shows.
    SCENE_OPTIONAL_REF(Picture, bkgImage);
};
