#pragma once

#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"

/// What the alerts, the toast and the rate prompt share: they show and hide by name, and each ends itself once its
/// hide has played. Only the first answer counts, so that no action runs twice while the hide plays.
class Popup : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Action = std::function<void()>;

    /// Plays "<name>_Show".
    void Show() { animator->Play(name_ + "_Show"); }
    /// Plays "<name>_Hide" and ends the object when it has played. Later calls do nothing.
    void Hide();

protected:
    Popup(QString name, Seconds lifetime, QQuickItem* parent)
        : Component(parent), name_(std::move(name)), lifetime_(lifetime)
    {}

    /// A button's handler: hides, then runs the action, which may open the next popup at once. Nothing while hiding.
    void Answer(const Action& action);

private:
    SCENE_REF(Animator, animator);
    QString name_;
    Seconds lifetime_;
    bool isHiding_ = false;
};
