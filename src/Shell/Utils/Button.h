#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Controls/TapArea.h"
#include "Platform/Device/SoundSource.h"

/// What all the game's buttons share: a title, a click sound that follows the sound switch, and a ButtonFace, which
/// dips under the finger and fades while the button is not interactable.
class Button : public TapArea {
    Q_OBJECT
    QML_ELEMENT
    /// Also the accessible name, so a button that shows only an icon needs one too.
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY titleChanged)
    /// Gives a fixed title, by its key in the language files.
    Q_PROPERTY(QString key MEMBER key_)

public:
    explicit Button(QQuickItem* parent = nullptr);

    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    void SetActive(bool active) { setVisible(active); }

    /// A tap from a screen reader.
    Q_INVOKABLE void Activate();

    SCENE_OPTIONAL_REF(Picture, bkgImage);

Q_SIGNALS:
    void titleChanged();

protected:
    void componentComplete() override;

private:
    void PlayClick();

    /// Empty for a button whose screen answers it with a sound of its own.
    SCENE_VALUE(QString, clickSound) = "tab";
    SoundSource sound_;
    QString title_;
    QString key_;
};
