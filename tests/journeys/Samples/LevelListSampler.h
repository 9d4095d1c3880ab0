#pragma once

#include "Platform/Scene/Component.h"

/// Gives the level catalogue the sample list of 130 levels in place of the shipped one, and opens the level list
/// over itself, as the levels screen would.
class LevelListSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnFirstStart() override;
};
