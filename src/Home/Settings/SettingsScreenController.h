#pragma once

#include "Shell/Base/ScrollMenuPanel.h"

/// The menu's settings page.
class SettingsScreenController : public ScrollMenuPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollMenuPanel::ScrollMenuPanel;

    void SetupColors(const Theme& /*theme*/) override {}
};
