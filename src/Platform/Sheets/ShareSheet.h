#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Sheets/Sheet.h"

/// Shows a text, with or without a picture, for the player to copy or save.
class ShareSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Show(const QString& text, const QImage& picture = {});

    Q_INVOKABLE void SelectCopyText();
    Q_INVOKABLE void SelectCopyPicture();
    /// Saves "Image.png" among the user's pictures; "Image 2.png" and so on rather than replace one.
    Q_INVOKABLE void SelectSavePicture();

private:
    SCENE_REF(Label, messageLabel);
    SCENE_REF(Label, statusLabel);
    SCENE_REF(Picture, preview);
    QImage picture_;
};
