#pragma once

#include "Shell/Base/AlertPanel.h"

#include <QQmlComponent>

/// Makes the older alert panels, in the player's theme, under the screen that asks.
class AlertManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<AlertManager> Controller;

    using Action = Popup::Action;

    /// Two buttons: OK runs the action, cancel only closes.
    void ShowAlert(QQuickItem* parent, const QString& title, const QString& okText, const QString& cancelText,
                   const Action& onConfirm);
    void ShowAlert(QQuickItem* parent, const QString& title, const QString& okText, const Action& onConfirm);

private:
    void OnFirstStart() override;
    AlertPanel* Create(QQuickItem* parent);

    SCENE_REF(QQmlComponent, alertPanel);
};
