#pragma once

#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"

/// A panel that its screen shows and hides with its animations "<name>_Show" and "<name>_Hide". It remembers which
/// it did last, so that a second show, or a second hide, in a row plays nothing.
class SlidingPanel : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool IsShown() const { return isVisible_; }

protected:
    /// `name` is the class's, by which the scene names the states.
    SlidingPanel(QQuickItem* parent, QString name) : Component(parent), name_(std::move(name)) {}

    void PlayShow()
    {
        if (!std::exchange(isVisible_, true))
            animator->Play(ShowState());
    }

    void PlayHide()
    {
        if (std::exchange(isVisible_, false))
            animator->Play(HideState());
    }

    /// Another state of the panel's, by the part of its name after the class's: "ShowHistory" plays
    /// "HistoryPanel_ShowHistory". The visibility flag is left alone.
    void PlayState(const QString& state) { animator->Play(name_ + '_' + state); }

    virtual QString ShowState() const { return name_ + "_Show"; }
    virtual QString HideState() const { return name_ + "_Hide"; }

private:
    SCENE_REF(Animator, animator);
    QString name_;
    bool isVisible_ = false;
};
