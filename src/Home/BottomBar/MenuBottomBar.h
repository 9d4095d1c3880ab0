#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Device/SoundSource.h"
#include "Platform/Scene/Component.h"

/// One icon of the menu's bar, with a dot for news.
class MenuTab : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<int> OnSelect;
    int index = 0;
    bool isSelected = false;

    /// Bound to the tab's button: only a tab that is not selected answers.
    Q_INVOKABLE void SelectTab();
    void Select(bool select);
    /// An unselected icon takes `idleColor`.
    void SetupColors(const QColor& selectedColor, const QColor& badgeColor, const QColor& badgeCircleColor,
                     const QColor& idleColor);
    void ShowBadge();
    void HideBadge();
    bool IsBadgeVisible() const { return badgeVisible_; }

    SCENE_REF(Picture, icon);
    SCENE_REF(Picture, badgeIcon);
    SCENE_REF(Picture, badgeCircleIcon);

private:
    void OnFirstStart() override;
    void PaintIcon();

    bool badgeVisible_ = false;
    QColor selectedColor_ = Qt::white;
    QColor badgeColor_ = Qt::red;
    QColor badgeCircleColor_ = Qt::black;
    QColor idleColor_ = Qt::gray;
};

/// The menu's tab bar: one tab for each page, in page order. The index of a tab is that of its page.
class MenuBottomBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Tab { Settings, Multi, Main, Friends };

    using Component::Component;

    Event<int> OnSelectTab;
    int currentTabIndex = 0;

    int TabCount() const { return static_cast<int>(tabs.size()); }
    void InitialSetup(int defaultTab);
    void SetupColors(const QColor& barColor, const QColor& selectedColor, const QColor& badgeColor,
                     const QColor& idleColor);
    void Handle_OnSelectTab(int index);
    void SelectTab(int index);
    void ShowBadge(Tab tabPage) { ShowBadge(static_cast<int>(tabPage)); }
    void HideBadge(Tab tabPage) { HideBadge(static_cast<int>(tabPage)); }
    /// By the tab's index, for a bar that lacks a page before it.
    void ShowBadge(int index);
    void HideBadge(int index);
    /// The tabs after it move down one place.
    void Remove(int index);

    SCENE_LIST(MenuTab, tabs);
    SCENE_OPTIONAL_REF(Picture, bkgImage);
    SCENE_REF(SoundSource, clickSound);

private:
    void OnEnable() override;
    MenuTab* TabOf(int index) const;
};
