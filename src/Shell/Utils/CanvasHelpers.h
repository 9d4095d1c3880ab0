#pragma once

#include "Platform/Scene/Component.h"

/// Fits a screen to the shape of the window: on one taller than 16:9 it moves the listed objects by the margins,
/// and on one wider than 3:2 it scales by the height. Objects are moved by their y and resized by their height, so
/// list only those placed that way.
class CanvasScreenHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr qreal default_16_9_ratio = 0.5525;
    static constexpr qreal default_3_2_ratio = 0.6566667;

    using Component::Component;

    bool isLargeScreen = false;

private:
    void OnFirstStart() override;
    void OnStart() override;

    /// Upwards, in design units.
    SCENE_VALUE(qreal, marginTop) = 0;
    SCENE_VALUE(qreal, marginBottom) = 0;
    SCENE_LIST(QQuickItem, topObjects);
    SCENE_LIST(QQuickItem, bottomObjects);
    SCENE_LIST(QQuickItem, paddingObjects);
    SCENE_LIST(QQuickItem, paddingTopObjects);
    SCENE_LIST(QQuickItem, paddingBottomObjects);
};

/// On a window of 3:5 or wider, the canvas's scale is that of its mode alone.
class CanvasScalerHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

private:
    void OnStart() override;
};

/// On a window of 3:5 or wider, the canvas expands to show the whole design.
class CanvasHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

private:
    void OnStart() override;
};
