#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Shell/Base/Popup.h"

/// The toast: a short bar that says how something went, for 2 s or until it is tapped, and then ends itself.
class NotificationCanvas : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { Error, Success, Warning };
    Q_ENUM(Type)

    explicit NotificationCanvas(QQuickItem* parent = nullptr);

    using Popup::Show;
    /// The text may have marks; outside text gets into it through Format.
    void Show(Type type, const QString& text);

    Q_INVOKABLE void OnClick() { Hide(); }

private:
    // By Type; the template gives one of each.
    SCENE_VALUE(QList<QColor>, bkgColors);
    SCENE_VALUE(QStringList, icons);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, iconImage);
    SCENE_REF(Label, textLabel);
};
