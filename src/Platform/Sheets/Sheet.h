#pragma once

#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Sheets/SheetStyle.h"

/// What a phone would put over the game. It covers every scene, and the back key closes it.
class Sheet : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(SheetTexts texts READ Texts CONSTANT)
    Q_PROPERTY(SheetColors colors READ Colors CONSTANT)

public:
    /// What is assigned to these holds for the sheets opened afterwards.
    static SheetTexts& Texts();
    static SheetColors& Colors();

    Q_INVOKABLE void Close();

protected:
    /// Opens the QML file of that name.
    template <typename T>
    static T* Open(const QString& view)
    {
        return static_cast<T*>(Open(view, T::staticMetaObject));
    }

    /// Once, as it begins to close.
    virtual void OnClose() {}

    void OnFirstStart() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QQuickItem* Open(const QString& view, const QMetaObject& type);

    SCENE_REF(Animator, animator);
    bool isClosing_ = false;
};
