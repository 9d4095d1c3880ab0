#pragma once

#include "Platform/Controls/Blocker.h"

#include <functional>

class CanvasScaler;

/// Gives a scene its place on the canvas, and keeps taps from the scenes below.
class SceneHolder : public Blocker {
public:
    /// `place` is asked again whenever the canvas changes its size.
    SceneHolder(const QString& name, QQuickItem* parent, const CanvasScaler& canvas, std::function<QRectF()> place);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Fit();

    std::function<QRectF()> place_;
};
